<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>テキストファイルを開く(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>ファイルに保存(&amp;S)…</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>ファイルは 1 つずつドロップしてください。%Ln 個のファイルがドロップされたため、どれも開いていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>テキストファイルを平文として開く</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>テキストファイルを暗号文として開く</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>平文を暗号化せずに保存</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>暗号文を保存</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>平文.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>暗号文.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>%1 を開けませんでした。ファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>%1 を開けませんでした：%2。</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>平文を暗号化せずにそのまま %1 に保存しました。このファイルを読める人は誰でもメッセージを読めます。</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>暗号文を %1 に保存しました。</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>%1 を保存できませんでした：%2。元のファイルはそのまま残っています。</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 を保存できませんでした：%2。</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>%1 を開けませんでした。通常のファイルではなく、デバイス、FIFO、ソケットのいずれかで、テキストボックスはこれらを読みません。</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>%1 はこれまで他の人も読めました。今はあなただけが読めます。</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>鍵はファイルから読み込まれることも、ファイルに保存されることもありません。ファイルに置くとウィンドウを閉じた後も残るためです。入力するか、貼り付けてください。</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>テキストと暗号文 (*.txt *.cyphertext);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>%1 を開けませんでした：%2。UTF-8 で保存してから開き直してください。</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock がオンです</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>デバイスに空き容量がありません</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>ディスククォータを使い切りました</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>ファイルシステムは読み取り専用です</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>そのようなファイルやフォルダーはありません</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>パスの一部がフォルダーではありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>デバイスで入出力エラーが発生しました</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>ファイルがファイルシステムの許す大きさを超えます</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>読み取っているプログラムがありません</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>読み取っていたプログラムが終了しました</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>書き込み中に別の種類のファイルに置き換えられました</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>プログラムの起動時に閉じられていました</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>改行 %Ln 個</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>タブ %Ln 個</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>アクセント付きの文字または特殊な文字 %Ln 個</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>ほかの文字体系の文字 %Ln 個</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>引用符 %Ln 個</numerusform>
        </translation>
        <extra-page>quotationMark</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln dash(es)</source>
        <translation>
            <numerusform>ダッシュ %Ln 個</numerusform>
        </translation>
        <extra-page>dash</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln special space(s)</source>
        <translation>
            <numerusform>特殊な空白 %Ln 個</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>波括弧・縦線・チルダ %Ln 個</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>句読点 %Ln 個</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>不可視文字 %Ln 個</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>記号・絵文字 %Ln 個</numerusform>
        </translation>
        <extra-page>symbol</extra-page>
    </message>
    <message>
        <source>; </source>
        <translation>、</translation>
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
            <numerusform>ほか %Ln 個</numerusform>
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
        <translation>一瞬で</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>約 %Ln 秒で</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>約 %Ln 分で</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>約 %Ln 時間で</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>約 %Ln 日で</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>約 %Ln か月で</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>約 %Ln 年で</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>元の文字として読み取った印刷用の引用符・ダッシュ・三点リーダー %Ln 個</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>文字が失われた箇所 %Ln か所（%1 で表示）</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>省いた余分な文字 %Ln 個</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>変わってしまった文字 %Ln 個（%1 で表示）</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>改行で失われて元に戻した空白 %Ln 個</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>切り詰められて元に戻した空白 %Ln 個</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>省いた返信の引用記号 %Ln 個</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>何も暗号化されていません。鍵が空です。鍵がなければ、このプログラムを持っている人なら誰でもメッセージを読めてしまいます。先に鍵を入力してください。</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>何も暗号化されていません。鍵のどの文字も、この暗号が使う文字（アクセントのない A から z までの文字、数字、空白、一般的な句読点）ではないため、鍵は何の働きもせず、このプログラムを持っている人なら誰でもメッセージを読めてしまいます。</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>鍵が空です。鍵なしとして復号しました。</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>鍵のどの文字も、この暗号が使う文字ではありません。鍵なしとして復号しました。</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>鍵のうち %Ln 文字は、この暗号が使わない文字です。鍵はそれらの文字がないものとして働きます。</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>この鍵はすでに別のメッセージを暗号化しています。両方の暗号文を持つ人は、両方のメッセージを読めてしまいます。1 つの鍵は 1 つのメッセージだけに使ってください。日付やメッセージ番号を加えるなど、双方が知っている方法で鍵を変えてください。</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>または「暗号化」の前に「封印」にチェックを入れてください。封印されたメッセージには専用の鍵ストリームがあるので、1 つの鍵を多くのメッセージに使えます。</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>暗号文を手にした人は、この鍵を%1推測できてしまうおそれがあります。互いに関係のない複数の単語からなる長い鍵は、はるかに推測されにくくなります。</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>%Ln 文字が省かれ、相手側には届きません：%1。</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>暗号文には含まれないはずの文字が %Ln 文字あります：%1。これらは省きましたが、残りは文章として読めます。</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>暗号文には含まれないはずの文字が %Ln 文字あります：%1。その最初の文字以降は文章が崩れている可能性が高いため、暗号文をもう一度送ってもらってください。</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>暗号文は途中で変更されていたため、%Ln か所を修復しました：%1。平文で Ctrl+Z を押すと、修復前の復号結果に戻ります。</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>平文のうちテキストとして読めない箇所（%Ln か所）を暗号文で強調表示しました。送られたとおりのメッセージではありません。暗号文をその %1 行目からもう一度送ってもらってください。</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>%Ln か所で文字が失われたか加えられましたが、その位置は確かではありません。そこの文字は誤っているかもしれません。</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>結果が文章として読めません。鍵が送信者のものではないか、暗号文がこの鍵で暗号化されたものではない可能性が高いです。</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>封印されていて、封印の検査値は一致します。これはこの鍵で封印されたメッセージそのものです。</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>修復したメッセージで封印の検査値が一致します。これは封印されたメッセージそのものです。</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>封印の検査値が一致しません。メッセージが途中で変えられたか、鍵が送信者のものではありません。文章として読めるので、変えられた可能性が高いです。信用せずに、もう一度送ってもらってください。</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>封印の検査値が一致しません。メッセージが途中で変えられたか、鍵が送信者のものではありません。文章として読めないので、鍵が送信者のものではない可能性が高いです。</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>封印の最後の行(検査値)がありません。メッセージは復号しましたが、欠けていないことを確かめるものがありません。</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>最初の行が欠けた封印メッセージのようです。その行のインジケーターがなければ復号できません。</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>平文の欄には暗号化するものがありませんでした。</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>暗号文の欄には復号するものがありませんでした。</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>平文の欄で Ctrl+Z を押すと、元の内容に戻ります。</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>暗号文の欄で Ctrl+Z を押すと、元の内容に戻ります。</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>平文の欄にあった内容は暗号文のようです。別の欄に貼り付けてしまったのかもしれません。</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>Caps Lock がオンです。大文字で入力した鍵は別の鍵になります。</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>暗号化しました（%Ln 文字）</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>復号しました（%Ln 文字）</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>鍵を表示しました</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>鍵を隠しました</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>最初に省かれた文字：%1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>暗号文には含まれないはずの最初の文字：%1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>最初に修復した箇所：%1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>%Ln 文字を簡単な形に置き換えました：%1。</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>%1 MiB を超えており、このプログラムが扱える上限を超えています</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>NUL 文字を含んでいるため、テキストファイルではありません（またはバイト順マークのない UTF-16 です）</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>UTF-8 でも、バイト順マーク付きの UTF-16 でもありません</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>UTF-16 が壊れており、文字の途中で切れています</translation>
        <extra-page>-</extra-page>
    </message>
</context>
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>鍵を隠す</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>鍵を表示</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>鍵を再び隠します。ウィンドウ内のどこからでも %1 で同じ操作ができます</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>鍵を読める形で表示します。ウィンドウ内のどこからでも %1 で同じ操作ができます</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>鍵（表示中）</translation>
    </message>
    <message>
        <source>Key, %1</source>
        <translation>鍵（%1）</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>通知を閉じる (Esc)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>該当する文字はボックス内で強調表示されています。ここをクリックするか %1 を押すと、最初の文字へ移動します。</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln 文字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation>引数：</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>封印(&amp;S)</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>封印</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>メッセージを封印します。新しいインジケーターがメッセージに専用の鍵ストリームを与えるので、1 つの鍵を多くのメッセージに使え、検査値が受け取った側で欠けずに届いたかを示します。普通の暗号でも、鍵の後ろにインジケーターを続けたものを鍵にすれば読めます。</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>--encrypt も --decrypt も指定しないとウィンドウを開きます。そのときは -platform NAME などの標準の Qt オプションも使えます。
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
        <translation>93 枚のカードの山札から鍵ストリームを作る暗号で、テキストを暗号化・復号します。
%1
鍵は --key-file から、指定がなければ入力を表示しない端末のプロンプトから読みます（暗号化では 2 回尋ねます）。コマンドラインからは決して受け取りません。INPUT は 16 MiB までの UTF-8 テキスト（またはバイト順マーク付きの UTF-16）です。省略するか - を指定すると標準入力を読みます。1 つの鍵は 1 つのメッセージ専用です。同じ鍵で暗号化した 2 つのメッセージは合わせて解読されるおそれがあります。

終了ステータス：0 完了、1 入力を読めなかったかテキストでない、または出力を書けなかった、2 使える鍵がないか引数を解釈できなかった、3 復号したが、平文の全部または一部が文章として読めない(送信者の鍵ではないか、修復できない損傷の可能性が高い)。1 と 2 のときは何も書き出しません。

例:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>INPUT を暗号化して暗号文にします。</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>INPUT を復号し、メールやチャットが途中で暗号文に加えた変化を修復します。</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>鍵を FILE から読みます（末尾の改行 1 つは鍵に含みません）。</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>結果を標準出力ではなく FILE に書き出します。すべて書き終えてから置き換えます。</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>--decrypt と一緒に：修復せず、暗号文の文字をそのまま復号します。</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>--encrypt と一緒に：アクセント付きの文字、ほかの文字体系、印刷用の記号を先に暗号の単純な文字で書き換え（「Chère」を「Chere」に）、省かれないようにします。</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>暗号化または復号するテキスト。</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>標準出力</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>%1 に書き込めません：鍵ファイルです</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読めません：%2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>鍵ファイル %1 を読めません：%2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>鍵：</translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>鍵（もう一度）：</translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>鍵がありません：尋ねるための端末がありません。--key-file FILE で指定してください</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>鍵が入力されていません</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>2 つの鍵が一致しません。何も暗号化していません</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>メッセージを入力し、最後に新しい行で Ctrl+Z と Enter を押して終えてください</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>メッセージを入力し、最後に新しい行で Ctrl+D を押して終えてください</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>暗号化しています… %1%</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>復号しています… %1%</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>%1 は他の人も読めました。平文を保存したため、今は所有者だけが読めます</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>--encrypt と --decrypt は同時に使えません</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>--encrypt か --decrypt を指定してください</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>INPUT は 1 つまでです</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>--exact は --decrypt とだけ使えます</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>--replace は --encrypt とだけ使えます</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>--seal は --encrypt とだけ使えます。封印されたメッセージは --decrypt がひとりでに見分けます</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1（%2 --help を参照）</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>何も暗号化されていません：鍵が空です。鍵がなければ、このプログラムを持つ誰でもメッセージを読めます</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>何も暗号化されていません：鍵のどの文字も、この暗号が使う文字（アクセントのない A から z までの文字、数字、空白、一般的な句読点）ではないため、このプログラムを持つ誰でもメッセージを読めてしまいます</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>警告：鍵が空です。鍵なしとして復号しました</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>警告：鍵のどの文字も、この暗号が使う文字ではありません。鍵なしとして復号しました</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>注意：鍵の文字のうち %Ln 文字は暗号で使わない文字です。鍵はその文字がないものとして働きます</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>警告：鍵ファイル %1 はほかのユーザーにも開かれています（権限 %2）。次のコマンドで自分だけのものにしてください：chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>警告：暗号文を手にした人は、この鍵を%1推測できてしまうおそれがあります。互いに関係のない複数の単語からなる長い鍵は、はるかに推測しにくくなります</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>注意：%Ln 文字が省かれ、相手側には届きません：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>注意：どの暗号文にも含まれない文字が %Ln 個あります：%1。省きましたが、残りは文章として読めます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>警告：どの暗号文にも含まれない文字が %Ln 個あります：%1。その最初の文字から先は文字化けしている可能性が高いため、暗号文をもう一度送ってもらってください</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>注意：%Ln 文字を暗号の単純な文字で書き換えました</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>ヒント：--replace を使うと、アクセント付きの文字、ほかの文字体系、印刷用の記号を省かずに単純な文字で書き換えます</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>注意：暗号文は途中で変更されていたため、%Ln か所を修復しました：%1。--exact を付けると修復前の復号結果になります</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1〜%2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>警告：平文の %Ln か所がテキストとして読めません（文字 %1）。送られたとおりのメッセージではないので、暗号文をその %2 行目からもう一度送ってもらってください</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>注意：平文の %Ln か所が誤っているかもしれません（文字 %1）。そこで文字が失われたか加えられ、その位置は確かではありません</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>警告：平文がでたらめな文字の並びに見え、修復しても直りませんでした。メッセージを暗号化した鍵とは違う鍵である可能性が高いです</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>警告：平文がでたらめな文字の並びに見えます。メッセージを暗号化した鍵とは違う鍵であるか、暗号文が途中で変更された可能性が高いです（修復するには --exact を外してください）</translation>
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
        <translation>--encrypt と共に: メッセージを封印します。新しいインジケーターがメッセージに専用の鍵ストリームを与えるので、1 つの鍵を多くのメッセージに使え、検査値が受け取った側で欠けずに届いたかを示します。普通の暗号でも読めます。鍵の後ろにインジケーターを続けたものを、最初と最後の行の間の行の鍵にします。</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>封印されたメッセージは --decrypt がひとりでに見分けます。終了ステータス 3: 検査値が一致しないか、最初か最後の行がありません。それでも平文は書き出されます。</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>注意：入力に暗号化するものがありません。暗号文は空です</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>注意：入力に復号するものがありません。平文は空です</translation>
    </message>
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>鍵(&amp;K)：</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation>平文(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Cyphertext:</source>
        <translation>暗号文(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>暗号化(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>復号(&amp;D)</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>Veldramo ソリティア暗号プログラム</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>平文</translation>
    </message>
    <message>
        <source>Cyphertext</source>
        <translation>暗号文</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>復号</translation>
    </message>
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>置き換えて再び暗号化(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>暗号文の欄に移して復号(&amp;M)</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>該当する文字はボックス内で印が付いています。ここをクリックするか、ここで Enter、またはどこでも %1 を押すと、最初の文字へ移動します。</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>このページは、鍵がどれほど早く推測されうるかを見積もりません。互いに関係のない複数の単語を使ってください。</translation>
    </message>
</context>
</TS>
