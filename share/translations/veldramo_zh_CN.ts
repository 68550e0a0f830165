<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>打开文本文件(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>保存到文件(&amp;S)…</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>请一次只拖放一个文件：拖放了 %Ln 个文件，一个也没有打开。</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>打开文本文件作为明文</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>打开文本文件作为密文</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>保存明文（不加密）</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>保存密文</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>明文.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>密文.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>未打开 %1：这是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>未打开 %1：%2。</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>明文已原样保存到 %1，未加密：能读取该文件的人都能读到这条消息。</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>密文已保存到 %1。</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>未保存 %1：%2。原来的文件保持不变。</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>未保存 %1：%2。</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>未打开 %1：它不是普通文件，而是设备、FIFO 或套接字，文本框不读取这类文件。</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>%1 此前其他人也能读取；现在只有您能读取。</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>密钥从不从文件读取，也不保存到文件中，否则它会在窗口关闭后仍然留存：请输入或粘贴密钥。</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>文本和密文 (*.txt *.cyphertext);;所有文件 (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>未打开 %1：%2。请将其另存为 UTF-8 后再打开。</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>大写锁定已打开</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>设备上没有剩余空间</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>磁盘配额已用完</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>文件系统是只读的</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>没有这个文件或文件夹</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>路径的一部分不是文件夹</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是文件夹</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>设备上发生输入/输出错误</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>文件将超过文件系统允许的大小</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>没有程序在读取它</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>读取它的程序已经结束</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>写入时它被换成了另一种文件</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>程序启动时它已被关闭</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln 个换行符</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln 个制表符</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>%Ln 个带重音符号的字母或特殊字母</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>%Ln 个其他文字的字母</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>%Ln 个引号</numerusform>
        </translation>
        <extra-page>quotationMark</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln dash(es)</source>
        <translation>
            <numerusform>%Ln 个破折号</numerusform>
        </translation>
        <extra-page>dash</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln special space(s)</source>
        <translation>
            <numerusform>%Ln 个特殊空格</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%Ln 个花括号、竖线或波浪号</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>%Ln 个标点符号</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>%Ln 个不可见字符</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>%Ln 个符号或表情</numerusform>
        </translation>
        <extra-page>symbol</extra-page>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
        <extra-page>joined</extra-page>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
        <extra-page>series</extra-page>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>另有 %Ln 个</numerusform>
        </translation>
        <extra-page>andMore</extra-page>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
        <extra-page>bracketed</extra-page>
    </message>
    <message>
        <source>in an instant</source>
        <translation>一瞬间就</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>大约 %Ln 秒内就</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>大约 %Ln 分钟内就</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>大约 %Ln 小时内就</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>大约 %Ln 天内就</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>大约 %Ln 个月内就</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>大约 %Ln 年内就</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>%Ln 个排版用的引号、破折号或省略号已按其所代替的字符读取</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>%Ln 处字符丢失，以 %1 标出</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>省略了 %Ln 个多出的字符</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>%Ln 个字符被改动，以 %1 标出</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>补回了 %Ln 个被换行吞掉的空格</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>补回了 %Ln 个被截掉的空格</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>省略了 %Ln 个回复引用符号</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>未加密任何内容：密钥为空。没有密钥，任何拥有本程序的人都能读取这条消息。请先输入密钥。</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>未加密任何内容：密钥中没有一个字符是本密码使用的字符（不带重音符号的字母 A 到 z、数字、空格和常用标点），因此该密钥不起任何作用，任何拥有本程序的人都能读取这条消息。</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>密钥为空：已按无密钥解密。</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>密钥中没有一个字符是本密码使用的字符：已按无密钥解密。</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>密钥中有 %Ln 个字符不是本密码使用的字符；密钥的作用如同这些字符不存在。</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>此密钥已经加密过另一条消息。同时持有两份密文的人可以读出这两条消息。一个密钥只用于一条消息：请按双方都知道的方式改变密钥，例如加上日期或消息编号。</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>或者在点“加密”之前勾选“密封”：密封的消息有专属的密钥流，因此一个密钥可以用于多条消息。</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>持有密文的人可能%1猜出这个密钥。由几个互不相关的词组成的更长密钥要难猜得多。</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>已省略 %Ln 个字符，它们不会出现在对方那里：%1。</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>有 %Ln 个字符不应出现在密文中：%1。它们已被省略，其余部分读起来是正常文本。</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>有 %Ln 个字符不应出现在密文中：%1。从其中第一个字符起，文本很可能已损坏；请向对方重新索取密文。</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>密文在传递途中被改动过，已修复 %Ln 处：%1。在明文中按 Ctrl+Z 可得到未修复的解密结果。</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>明文中有 %Ln 处读起来不像文本，已在密文中突出显示：它们不是发送时的消息。请对方从密文第 %1 行起重新发送。</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>有 %Ln 处丢失或多出了一个字符，但其位置不确定：那里的字符可能有误。</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>结果读起来不像文本：很可能密钥不是发送者的密钥，或者这份密文并不是用这个密钥加密的。</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>已密封，且封印的校验码相符：这正是用此密钥密封的那条消息。</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>修复后的消息与封印的校验码相符：这正是被密封的那条消息。</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>封印的校验码不符：消息在途中被改动过，或者密钥不是发送者的。它读起来像文本，所以很可能是被改动了：不要相信它，请对方重新发送。</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>封印的校验码不符：消息在途中被改动过，或者密钥不是发送者的。它读起来不像文本，所以很可能密钥不是发送者的。</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>封印的最后一行，即校验码，缺失了：消息已解密，但没有任何东西能确认它是完整的。</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>这看起来像一条缺了第一行的密封消息：没有那一行上的指示符就无法解密。</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>明文框中没有可加密的内容。</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>密文框中没有可解密的内容。</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>在明文框中按 Ctrl+Z 可恢复其原有内容。</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>在密文框中按 Ctrl+Z 可恢复其原有内容。</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>明文框中原有的内容看起来像密文：也许它被粘贴到了错误的框中。</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>Caps Lock 已打开：用大写字母输入的密钥是另一个密钥。</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>已加密，%Ln 个字符</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>已解密，%Ln 个字符</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>密钥已显示</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>密钥已隐藏</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>第一个被省略的字符：%1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>第一个不应出现在密文中的字符：%1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>第一个修复之处：%1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>已将 %Ln 个字符替换为简单形式：%1。</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>文件大于 %1 MiB，超出了本程序接受的上限</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>其中含有 NUL 字符，因此不是文本文件（或是不带字节顺序标记的 UTF-16）</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>它既不是 UTF-8，也不是带字节顺序标记的 UTF-16</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>其 UTF-16 已损坏，在字符中间被截断</translation>
        <extra-page>-</extra-page>
    </message>
</context>
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>隐藏密钥</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>显示密钥</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>再次隐藏密钥；在窗口中任何位置按 %1 均可执行相同操作</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>以可读形式显示密钥；在窗口中任何位置按 %1 均可执行相同操作</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>密钥（已显示）</translation>
    </message>
    <message>
        <source>Key, %1</source>
        <translation>密钥（%1）</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>关闭通知 (Esc)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>它们已在文本框中突出显示；单击此处或按 %1 可转到第一个。</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln 个字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation>参数：</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤消(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>密封(&amp;S)</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>密封</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>密封消息：新的指示符给它一条专属的密钥流，因此一个密钥可以用于多条消息，而校验码会在另一端说明它是否完整送达。普通的密码仍能读它，只需以密钥后接指示符作为密钥。</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>若既不指定 --encrypt 也不指定 --decrypt，则打开其窗口；此时也可使用 -platform NAME 等标准 Qt 选项。
</translation>
    </message>
    <message>
        <source>Encrypts and decrypts text with a 93-card deck keystream cipher.
%1
The key comes from --key-file, or else from a prompt on the terminal that does not echo (asked twice to encrypt); never from the command line. INPUT is UTF-8 text (or UTF-16 with its byte-order mark) of up to 16 MiB; without it, or with -, standard input is read. One key is for one message: two messages under one key can be read together.

Exit status: 0 done, 1 the input could not be read or is no text, or the output could not be written, 2 no usable key or arguments not understood, 3 decrypted, but some or all of the plaintext does not read as text (most likely not the sender&apos;s key, or damage that could not be mended); on 1 and 2 nothing is written.

Examples:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</source>
        <translation>用一种由 93 张牌的牌组生成密钥流的密码对文本进行加密和解密。
%1
密钥来自 --key-file，否则来自终端上不回显输入的提示（加密时询问两次）；绝不取自命令行。INPUT 是不超过 16 MiB 的 UTF-8 文本（或带字节顺序标记的 UTF-16）；省略它或使用 - 时读取标准输入。一个密钥只用于一条消息：用同一密钥加密的两条消息可以被合在一起读出。

退出状态：0 完成，1 无法读取输入或输入不是文本，或无法写入输出，2 没有可用的密钥或无法理解参数，3 已解密，但明文的全部或部分读起来不像文本（很可能不是发送者的密钥，或损坏无法修复）；出现 1 和 2 时不写出任何内容。

示例：
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>将 INPUT 加密为密文。</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>解密 INPUT，并修复邮件和聊天在传递途中对密文造成的改动。</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>从 FILE 读取密钥（末尾唯一的换行不属于密钥）。</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>将结果写入 FILE 而不是标准输出，全部写完后才替换该文件。</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>与 --decrypt 一起使用：不做修复，按密文字符原样解密。</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>与 --encrypt 一起使用：先用密码的简单字母改写带重音的字母、其他文字和排版符号（将“Chère”写作“Chere”），使它们不被省略。</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>要加密或解密的文本。</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>无法写入 %1：它是密钥文件</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>无法读取密钥文件 %1：%2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>密钥：</translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>再次输入密钥：</translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>没有密钥：没有可用于询问的终端；请用 --key-file FILE 提供</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>未输入密钥</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>两次输入的密钥不同；未加密任何内容</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>请输入消息，然后在单独一行按 Ctrl+Z 和 Enter 结束</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>请输入消息，然后在单独一行按 Ctrl+D 结束</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>正在加密… %1%</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>正在解密… %1%</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>%1 此前其他人也能读取；由于其中保存了明文，现在只有其所有者能读取</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>--encrypt 和 --decrypt 不能同时使用</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>请指定 --encrypt 或 --decrypt</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>最多只能有一个 INPUT</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>--exact 只能与 --decrypt 一起使用</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>--replace 只能与 --encrypt 一起使用</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>--seal 只能与 --encrypt 一起使用：--decrypt 会自行识别密封的消息</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1（参见 %2 --help）</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>未加密任何内容：密钥为空，没有密钥的话，任何拥有本程序的人都能读取消息</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>未加密任何内容：密钥中没有一个字符是本密码使用的字符（不带重音符号的字母 A 到 z、数字、空格和常用标点），因此任何拥有本程序的人都能读取消息</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>警告：密钥为空；已按无密钥解密</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>警告：密钥中没有一个字符是本密码使用的字符；已按无密钥解密</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>注意：密钥中有 %Ln 个字符不是密码所用的字符；密钥的作用就像这些字符不存在一样</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>警告：密钥文件 %1 对其他用户开放（权限 %2）；请用以下命令使其仅归你所有：chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>警告：持有密文的人可能%1猜出这个密钥；由几个互不相关的词组成的更长密钥要难猜得多</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>注意：已省略 %Ln 个字符，它们不会出现在对方那里：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>注意：%Ln 个任何密文中都不会出现的字符：%1；已省略，其余部分读起来是正常文本</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>警告：%Ln 个任何密文中都不会出现的字符：%1；从其中第一个起，文本很可能已被破坏，请对方重新发送密文</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>注意：%Ln 个字符已用密码的简单字母改写</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>提示：--replace 会用简单字母改写带重音的字母、其他文字和排版符号，而不是将它们省略</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>注意：密文在传递途中被改动过，已修复 %Ln 处：%1；--exact 给出原样的解密结果</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>警告：明文有 %Ln 处读起来不像文本（字符 %1）：它们不是发送时的消息，请对方从密文第 %2 行起重新发送</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>注意：明文有 %Ln 处可能有误（字符 %1）：那里丢失或多出了一个字符，其位置不确定</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>警告：明文看起来像随机字符，任何修复都无济于事：这很可能不是加密该消息所用的密钥</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>警告：明文看起来像随机字符：这很可能不是加密该消息所用的密钥，或者密文在传递途中被改动过（去掉 --exact 即可进行修复）</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>注意：%1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>With --encrypt: seals the message. A fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it: the key followed by the indicator, as the key of the lines between the first and the last.</source>
        <translation>与 --encrypt 一起使用：密封消息。新的指示符给它一条专属的密钥流，因此一个密钥可以用于多条消息，而校验码会在另一端说明它是否完整送达。普通的密码仍能读它：把密钥后接指示符，作为第一行和最后一行之间各行的密钥。</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>--decrypt 会自行识别密封的消息。退出状态 3：它的校验码不符，或者缺了第一行或最后一行；明文仍会照常写出。</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>注意：输入中没有可加密的内容；密文为空</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>注意：输入中没有可解密的内容；明文为空</translation>
    </message>
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>密钥(&amp;K)：</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation>明文(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Cyphertext:</source>
        <translation>密文(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>加密(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>解密(&amp;D)</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>Veldramo 纸牌加密程序</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>明文</translation>
    </message>
    <message>
        <source>Cyphertext</source>
        <translation>密文</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>解密</translation>
    </message>
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>替换后重新加密(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>移到密文框并解密(&amp;M)</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>它们已在文本框中标出；单击此处，或在此处按 Enter 或在任意位置按 %1，可转到第一个。</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>本页面不估算密钥多快会被猜出：请使用几个互不相关的词。</translation>
    </message>
</context>
</TS>
