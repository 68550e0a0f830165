<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
        <source>Key</source>
        <translation>密钥</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>关闭通知 (Esc)</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>关闭通知</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message numerus="yes">
        <source>%n line break(s)</source>
        <translation>
            <numerusform>%n 个换行符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tab(s)</source>
        <translation>
            <numerusform>%n 个制表符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) with accents</source>
        <translation>
            <numerusform>%n 个带重音符号的字母</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) of other scripts</source>
        <translation>
            <numerusform>%n 个其他文字的字母</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quotation mark(s)</source>
        <translation>
            <numerusform>%n 个引号</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dash(es)</source>
        <translation>
            <numerusform>%n 个破折号</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n special space(s)</source>
        <translation>
            <numerusform>%n 个特殊空格</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%n 个花括号、竖线或波浪号</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punctuation mark(s)</source>
        <translation>
            <numerusform>%n 个标点符号</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol(s) or emoji</source>
        <translation>
            <numerusform>%n 个符号或表情</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n invisible character(s)</source>
        <translation>
            <numerusform>%n 个不可见字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>另有 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>未加密任何内容：密钥为空。没有密钥，任何拥有本程序的人都能读取这条消息。请先输入密钥。</translation>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>未加密任何内容：密钥中没有一个字符是本密码使用的字符（不带重音符号的字母 A 到 z、数字、空格和常用标点），因此该密钥不起任何作用，任何拥有本程序的人都能读取这条消息。</translation>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>密钥为空：已按无密钥解密。</translation>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>密钥中没有一个字符是本密码使用的字符：已按无密钥解密。</translation>
    </message>
    <message numerus="yes">
        <source>%n of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>密钥中有 %n 个字符不是本密码使用的字符；密钥的作用如同这些字符不存在。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>已省略 %n 个字符，它们不会出现在对方那里：%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>有 %n 个字符不应出现在密文中：%1。从其中第一个字符起，文本很可能已损坏；请向对方重新索取密文。</numerusform>
        </translation>
    </message>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>它们已在文本框中突出显示；单击此处或按 %1 可转到第一个。</translation>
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
</context>
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts typed text with a 93-card deck keystream cipher, in one window.
The standard Qt options, such as -platform NAME, are understood too.</source>
        <translation>在一个窗口中，用基于 93 张牌的密钥流密码加密和解密输入的文本。
也支持 Qt 的标准选项，例如 -platform NAME。</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>显示此帮助。</translation>
    </message>
</context>
</TS>
