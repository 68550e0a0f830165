<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>Textdatei ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>In Datei &amp;speichern …</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>Bitte nur eine Datei auf einmal ablegen: %Ln Datei wurde abgelegt, keine geöffnet.</numerusform>
            <numerusform>Bitte nur eine Datei auf einmal ablegen: %Ln Dateien wurden abgelegt, keine wurde geöffnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>Textdatei als Klartext öffnen</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>Textdatei als Geheimtext öffnen</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>Klartext unverschlüsselt speichern</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>Geheimtext speichern</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>klartext.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>geheimtext.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>%1 wurde nicht geöffnet: Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>%1 wurde nicht geöffnet: %2.</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>Der Klartext wurde so, wie er ist, unverschlüsselt in %1 gespeichert: Wer die Datei lesen kann, kann die Nachricht lesen.</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>Der Geheimtext wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>%1 wurde nicht gespeichert: %2. Die Datei, die dort war, ist unverändert.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 wurde nicht gespeichert: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>%1 wurde nicht geöffnet: Es ist keine reguläre Datei, sondern ein Gerät, ein FIFO oder ein Socket, und so etwas liest ein Feld nicht.</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>Andere konnten %1 bisher lesen; jetzt können nur Sie die Datei lesen.</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>Der Schlüssel wird nie aus einer Datei gelesen oder in einer gespeichert, wo er das Fenster überdauern würde: Tippen Sie ihn ein oder fügen Sie ihn ein.</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>Texte und Geheimtexte (*.txt *.cyphertext);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>%1 wurde nicht geöffnet: %2. Speichern Sie sie als UTF-8 und öffnen Sie sie erneut.</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Die Feststelltaste ist aktiv</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>auf dem Gerät ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>keine solche Datei und kein solcher Ordner</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>Ein-/Ausgabefehler auf dem Gerät</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>die Datei wäre größer, als das Dateisystem erlaubt</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>kein Programm liest daraus</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>das Programm, das daraus las, hat sich beendet</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>sie wurde während des Schreibens durch eine andere Art von Datei ersetzt</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>sie war beim Start des Programms geschlossen</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln Zeilenumbruch</numerusform>
            <numerusform>%Ln Zeilenumbrüche</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln Tabulator</numerusform>
            <numerusform>%Ln Tabulatoren</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>%Ln Buchstabe mit Akzent oder Sonderbuchstabe</numerusform>
            <numerusform>%Ln Buchstaben mit Akzent oder Sonderbuchstaben</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>%Ln Buchstabe einer anderen Schrift</numerusform>
            <numerusform>%Ln Buchstaben anderer Schriften</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>%Ln Anführungszeichen</numerusform>
            <numerusform>%Ln Anführungszeichen</numerusform>
        </translation>
        <extra-page>quotationMark</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln dash(es)</source>
        <translation>
            <numerusform>%Ln Gedankenstrich</numerusform>
            <numerusform>%Ln Gedankenstriche</numerusform>
        </translation>
        <extra-page>dash</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln special space(s)</source>
        <translation>
            <numerusform>%Ln besonderes Leerzeichen</numerusform>
            <numerusform>%Ln besondere Leerzeichen</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%Ln geschweifte Klammer, senkrechter Strich oder Tilde</numerusform>
            <numerusform>%Ln geschweifte Klammern, senkrechte Striche oder Tilden</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>%Ln Satzzeichen</numerusform>
            <numerusform>%Ln Satzzeichen</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>%Ln unsichtbares Zeichen</numerusform>
            <numerusform>%Ln unsichtbare Zeichen</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>%Ln Symbol oder Emoji</numerusform>
            <numerusform>%Ln Symbole oder Emojis</numerusform>
        </translation>
        <extra-page>symbol</extra-page>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
        <extra-page>joined</extra-page>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
        <extra-page>series</extra-page>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>und %Ln weiteres</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
        <extra-page>andMore</extra-page>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
        <extra-page>bracketed</extra-page>
    </message>
    <message>
        <source>in an instant</source>
        <translation>im Nu</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>in etwa %Ln Sekunde</numerusform>
            <numerusform>in etwa %Ln Sekunden</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>in etwa %Ln Minute</numerusform>
            <numerusform>in etwa %Ln Minuten</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>in etwa %Ln Stunde</numerusform>
            <numerusform>in etwa %Ln Stunden</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>in etwa %Ln Tag</numerusform>
            <numerusform>in etwa %Ln Tagen</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>in etwa %Ln Monat</numerusform>
            <numerusform>in etwa %Ln Monaten</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>in etwa %Ln Jahr</numerusform>
            <numerusform>in etwa %Ln Jahren</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>%Ln typografisches Anführungszeichen, Strich oder Auslassungszeichen als das gelesen, was es ersetzte</numerusform>
            <numerusform>%Ln typografische Anführungszeichen, Striche oder Auslassungszeichen als das gelesen, was sie ersetzten</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>%Ln Stelle, an der Zeichen verloren gingen, gezeigt als %1</numerusform>
            <numerusform>%Ln Stellen, an denen Zeichen verloren gingen, gezeigt als %1</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>%Ln hinzugekommenes Zeichen weggelassen</numerusform>
            <numerusform>%Ln hinzugekommene Zeichen weggelassen</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>%Ln verändertes Zeichen, gezeigt als %1</numerusform>
            <numerusform>%Ln veränderte Zeichen, gezeigt als %1</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>%Ln von einem Zeilenumbruch verschlucktes Leerzeichen wieder eingefügt</numerusform>
            <numerusform>%Ln von Zeilenumbrüchen verschluckte Leerzeichen wieder eingefügt</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>%Ln abgeschnittenes Leerzeichen wieder eingefügt</numerusform>
            <numerusform>%Ln abgeschnittene Leerzeichen wieder eingefügt</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>%Ln Zitatzeichen einer Antwort weggelassen</numerusform>
            <numerusform>%Ln Zitatzeichen einer Antwort weggelassen</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>Nichts wurde verschlüsselt: Der Schlüssel ist leer. Ohne Schlüssel kann jeder, der dieses Programm hat, die Nachricht lesen. Geben Sie zuerst einen Schlüssel ein.</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>Nichts wurde verschlüsselt: Keines der Zeichen des Schlüssels gehört zu denen, die die Chiffre verwendet (die Buchstaben A bis z ohne Akzente, die Ziffern, das Leerzeichen und die üblichen Satzzeichen). Der Schlüssel würde also nichts bewirken, und jeder, der dieses Programm hat, könnte die Nachricht lesen.</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>Der Schlüssel ist leer: Es wurde entschlüsselt, als gäbe es keinen Schlüssel.</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Keines der Zeichen des Schlüssels wird von der Chiffre verwendet: Es wurde entschlüsselt, als gäbe es keinen Schlüssel.</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%Ln Zeichen des Schlüssels wird von der Chiffre nicht verwendet; der Schlüssel wirkt, als wäre es nicht da.</numerusform>
            <numerusform>%Ln Zeichen des Schlüssels werden von der Chiffre nicht verwendet; der Schlüssel wirkt, als wären sie nicht da.</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>Dieser Schlüssel hat schon eine andere Nachricht verschlüsselt. Wer beide Geheimtexte hat, kann beide Nachrichten lesen. Verwenden Sie einen Schlüssel nur für eine Nachricht: Verändern Sie ihn auf eine Weise, die beide Seiten kennen, etwa durch das Datum oder eine Nachrichtennummer.</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>Oder kreuzen Sie vor „Verschlüsseln“ „Versiegeln“ an: Eine versiegelte Nachricht hat einen eigenen Schlüsselstrom, sodass ein Schlüssel für viele Nachrichten dienen kann.</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>Wer den Geheimtext hat, könnte diesen Schlüssel %1 erraten. Ein längerer Schlüssel aus mehreren Wörtern ohne Zusammenhang ist weit schwerer zu erraten.</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>%Ln Zeichen weggelassen, das am anderen Ende nicht wieder ankommt: %1.</numerusform>
            <numerusform>%Ln Zeichen weggelassen, die am anderen Ende nicht wieder ankommen: %1.</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>%Ln Zeichen, das in keinem Geheimtext vorkommt: %1. Es wurde weggelassen, und der Rest liest sich als Text.</numerusform>
            <numerusform>%Ln Zeichen, die in keinem Geheimtext vorkommen: %1. Sie wurden weggelassen, und der Rest liest sich als Text.</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%Ln Zeichen, das in keinem Geheimtext vorkommt: %1. Ab dem ersten davon ist der Text wahrscheinlich verstümmelt; lassen Sie sich den Geheimtext noch einmal schicken.</numerusform>
            <numerusform>%Ln Zeichen, die in keinem Geheimtext vorkommen: %1. Ab dem ersten davon ist der Text wahrscheinlich verstümmelt; lassen Sie sich den Geheimtext noch einmal schicken.</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>Der Geheimtext wurde unterwegs verändert und an %Ln Stelle ausgebessert: %1. Strg+Z im Klartext gibt die Entschlüsselung ohne Ausbesserung.</numerusform>
            <numerusform>Der Geheimtext wurde unterwegs verändert und an %Ln Stellen ausgebessert: %1. Strg+Z im Klartext gibt die Entschlüsselung ohne Ausbesserung.</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>Stellen im Klartext, die sich nicht als Text lesen (%Ln), sind im Geheimtext markiert: Sie sind nicht die Nachricht, wie sie gesendet wurde. Bitte den Geheimtext ab seiner Zeile %1 noch einmal anfordern.</numerusform>
            <numerusform>Stellen im Klartext, die sich nicht als Text lesen (%Ln), sind im Geheimtext markiert: Sie sind nicht die Nachricht, wie sie gesendet wurde. Bitte den Geheimtext ab seiner Zeile %1 noch einmal anfordern.</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>An Stellen, deren Lage nicht sicher ist (%Ln), ging ein Zeichen verloren oder kam hinzu: Die Zeichen dort können falsch sein.</numerusform>
            <numerusform>An Stellen, deren Lage nicht sicher ist (%Ln), ging ein Zeichen verloren oder kam hinzu: Die Zeichen dort können falsch sein.</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>Das Ergebnis liest sich nicht als Text: Wahrscheinlich ist der Schlüssel nicht der des Absenders, oder der Geheimtext ist nicht für ihn bestimmt.</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>Versiegelt, und der Prüfwert des Siegels stimmt: Dies ist genau die Nachricht, die mit diesem Schlüssel versiegelt wurde.</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>Der Prüfwert des Siegels stimmt für die ausgebesserte Nachricht: Sie ist genau die Nachricht, die versiegelt wurde.</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>Der Prüfwert des Siegels stimmt nicht: Die Nachricht wurde unterwegs verändert, oder der Schlüssel ist nicht der des Absenders. Sie liest sich als Text, also wurde sie höchstwahrscheinlich verändert: Trauen Sie ihr nicht, und lassen Sie sie sich noch einmal schicken.</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>Der Prüfwert des Siegels stimmt nicht: Die Nachricht wurde unterwegs verändert, oder der Schlüssel ist nicht der des Absenders. Sie liest sich nicht als Text, also ist höchstwahrscheinlich der Schlüssel nicht der des Absenders.</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>Die letzte Zeile des Siegels, sein Prüfwert, fehlt: Die Nachricht ist entschlüsselt, aber nichts bestätigt, dass sie vollständig ist.</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>Dies sieht aus wie eine versiegelte Nachricht, deren erste Zeile fehlt: Ohne den Indikator in dieser Zeile lässt sie sich nicht entschlüsseln.</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>Im Klartextfeld war nichts zu verschlüsseln.</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>Im Geheimtextfeld war nichts zu entschlüsseln.</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>Strg+Z im Klartextfeld bringt zurück, was darin stand.</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>Strg+Z im Geheimtextfeld bringt zurück, was darin stand.</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>Was im Klartextfeld stand, sieht wie ein Geheimtext aus: Vielleicht wurde er ins falsche Feld eingefügt.</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>Die Feststelltaste ist aktiv: Ein in Großbuchstaben getippter Schlüssel ist ein anderer Schlüssel.</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Verschlüsselt, %Ln Zeichen</numerusform>
            <numerusform>Verschlüsselt, %Ln Zeichen</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Entschlüsselt, %Ln Zeichen</numerusform>
            <numerusform>Entschlüsselt, %Ln Zeichen</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>Schlüssel sichtbar</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>Schlüssel verborgen</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>Erstes weggelassenes Zeichen: %1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>Erstes Zeichen, das in keinem Geheimtext vorkommt: %1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>Erste ausgebesserte Stelle: %1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>%Ln Zeichen durch eine einfache Form ersetzt: %1.</numerusform>
            <numerusform>%Ln Zeichen durch einfache Formen ersetzt: %1.</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>Die Datei ist größer als %1 MiB, das Höchste, was dieses Programm annimmt</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>Die Datei enthält NUL-Zeichen, ist also keine Textdatei (oder UTF-16 ohne Byte-Order-Mark)</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>Die Datei ist weder in UTF-8 noch in UTF-16 mit Byte-Order-Mark</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>Das UTF-16 der Datei ist beschädigt, mitten in einem Zeichen abgeschnitten</translation>
        <extra-page>-</extra-page>
    </message>
</context>
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>Schlüssel verbergen</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Schlüssel anzeigen</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>Verbirgt den Schlüssel wieder; %1 tut dasselbe von überall im Fenster</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>Zeigt den Schlüssel lesbar an; %1 tut dasselbe von überall im Fenster</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>Schlüssel, sichtbar</translation>
    </message>
    <message>
        <source>Key, %1</source>
        <translation>Schlüssel, %1</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Hinweis schließen (Esc)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Sie sind im Feld hervorgehoben; klicken Sie hier oder drücken Sie %1, um zum ersten zu gelangen.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln Zeichen</numerusform>
            <numerusform>%Ln Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>Vers&amp;iegeln</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Versiegeln</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>Versiegelt die Nachricht: Ein frischer Indikator gibt ihr einen eigenen Schlüsselstrom, sodass ein Schlüssel für viele Nachrichten dienen kann, und ein Prüfwert zeigt am anderen Ende, ob sie vollständig angekommen ist. Die einfache Chiffre liest sie weiterhin, mit dem Schlüssel, gefolgt vom Indikator, als Schlüssel.</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>Ohne --encrypt und ohne --decrypt öffnet es sein Fenster; dann werden die üblichen Qt-Optionen wie -platform NAME verstanden.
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
        <translation>Verschlüsselt und entschlüsselt Text mit einer Schlüsselstrom-Chiffre aus einem Spiel von 93 Karten.
%1
Der Schlüssel kommt aus --key-file oder sonst aus einer Abfrage am Terminal, die die Eingabe nicht anzeigt (beim Verschlüsseln zweimal gefragt); nie von der Befehlszeile. INPUT ist UTF-8-Text (oder UTF-16 mit Byte-Order-Mark) von bis zu 16 MiB; ohne INPUT oder mit - wird die Standardeingabe gelesen. Ein Schlüssel ist für eine Nachricht: Zwei Nachrichten unter einem Schlüssel lassen sich zusammen lesen.

Exit-Status: 0 erledigt, 1 die Eingabe war nicht lesbar oder ist kein Text, oder die Ausgabe ließ sich nicht schreiben, 2 kein brauchbarer Schlüssel oder Argumente nicht verstanden, 3 entschlüsselt, aber der Klartext liest sich ganz oder teilweise nicht als Text (wohl nicht der Schlüssel des Absenders, oder ein Schaden, der sich nicht ausbessern ließ); bei 1 und 2 wird nichts geschrieben.

Beispiele:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>Verschlüsselt INPUT zu einem Geheimtext.</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>Entschlüsselt INPUT und bessert aus, was E-Mail und Chat unterwegs am Geheimtext verändert haben.</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>Liest den Schlüssel aus FILE (ein einzelner Zeilenumbruch am Ende gehört nicht zum Schlüssel).</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>Schreibt das Ergebnis nach FILE statt in die Standardausgabe und ersetzt die Datei erst, wenn alles geschrieben ist.</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>Mit --decrypt: keine Ausbesserung, die Entschlüsselung der Zeichen des Geheimtexts, wie sie sind.</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>Mit --encrypt: schreibt Buchstaben mit Akzenten, andere Schriften und typografische Zeichen zuerst in den einfachen Buchstaben der Chiffre („Chère“ als „Chere“), damit sie nicht weggelassen werden.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>Der Text, der ver- oder entschlüsselt werden soll.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>%1 kann nicht geschrieben werden: Es ist die Schlüsseldatei</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>die Schlüsseldatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>Schlüssel: </translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>Schlüssel noch einmal: </translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>kein Schlüssel: Es gibt kein Terminal, an dem er abgefragt werden kann; geben Sie ihn mit --key-file FILE an</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>kein Schlüssel eingegeben</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>die beiden Schlüssel sind verschieden; nichts verschlüsselt</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>geben Sie die Nachricht ein und beenden Sie sie mit Strg+Z und Eingabe in einer eigenen Zeile</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>geben Sie die Nachricht ein und beenden Sie sie mit Strg+D in einer eigenen Zeile</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>Verschlüsseln… %1&#xa0;%</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>Entschlüsseln… %1&#xa0;%</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>%1 war für andere lesbar; da die Datei nun den Klartext enthält, kann nur noch ihr Eigentümer sie lesen</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>--encrypt und --decrypt schließen einander aus</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>geben Sie --encrypt oder --decrypt an</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>höchstens ein INPUT</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>--exact gibt es nur mit --decrypt</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>--replace gibt es nur mit --encrypt</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>--seal gibt es nur mit --encrypt: Eine versiegelte Nachricht erkennt --decrypt von selbst</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (siehe %2 --help)</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>nichts verschlüsselt: Der Schlüssel ist leer, und ohne Schlüssel kann jeder, der dieses Programm hat, die Nachricht lesen</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>nichts verschlüsselt: Keines der Zeichen des Schlüssels gehört zu denen, die die Chiffre verwendet (die Buchstaben A bis z ohne Akzente, die Ziffern, das Leerzeichen und die üblichen Satzzeichen), also könnte jeder, der dieses Programm hat, die Nachricht lesen</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>Warnung: Der Schlüssel ist leer; es wurde entschlüsselt, als gäbe es keinen Schlüssel</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>Warnung: Keines der Zeichen des Schlüssels wird von der Chiffre verwendet; es wurde entschlüsselt, als gäbe es keinen Schlüssel</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>Hinweis: %Ln Zeichen des Schlüssels wird von der Chiffre nicht verwendet; der Schlüssel wirkt, als wäre es nicht da</numerusform>
            <numerusform>Hinweis: %Ln Zeichen des Schlüssels werden von der Chiffre nicht verwendet; der Schlüssel wirkt, als wären sie nicht da</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>Warnung: Die Schlüsseldatei %1 ist für andere Benutzer zugänglich (Rechte %2); machen Sie sie allein zu Ihrer mit: chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>Warnung: Wer den Geheimtext hat, könnte diesen Schlüssel %1 erraten; ein längerer Schlüssel aus mehreren Wörtern ohne Zusammenhang ist weit schwerer zu erraten</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>Hinweis: %Ln Zeichen weggelassen, das am anderen Ende nicht wieder ankommt: %1</numerusform>
            <numerusform>Hinweis: %Ln Zeichen weggelassen, die am anderen Ende nicht wieder ankommen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>Hinweis: %Ln Zeichen, das in keinem Geheimtext vorkommt: %1; weggelassen, und der Rest liest sich als Text</numerusform>
            <numerusform>Hinweis: %Ln Zeichen, die in keinem Geheimtext vorkommen: %1; weggelassen, und der Rest liest sich als Text</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>Warnung: %Ln Zeichen, das in keinem Geheimtext vorkommt: %1; ab dem ersten davon ist der Text wahrscheinlich verstümmelt, lassen Sie sich den Geheimtext also noch einmal schicken</numerusform>
            <numerusform>Warnung: %Ln Zeichen, die in keinem Geheimtext vorkommen: %1; ab dem ersten davon ist der Text wahrscheinlich verstümmelt, lassen Sie sich den Geheimtext also noch einmal schicken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>Hinweis: %Ln Zeichen in den einfachen Buchstaben der Chiffre geschrieben</numerusform>
            <numerusform>Hinweis: %Ln Zeichen in den einfachen Buchstaben der Chiffre geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>Tipp: --replace schreibt Buchstaben mit Akzenten, andere Schriften und typografische Zeichen in einfachen Buchstaben, statt sie wegzulassen</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>Hinweis: Der Geheimtext wurde unterwegs verändert und an %Ln Stelle ausgebessert: %1; --exact gibt die Entschlüsselung, wie sie ist</numerusform>
            <numerusform>Hinweis: Der Geheimtext wurde unterwegs verändert und an %Ln Stellen ausgebessert: %1; --exact gibt die Entschlüsselung, wie sie ist</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>Warnung: Der Klartext liest sich an Stellen nicht als Text (%Ln), Zeichen %1: Sie sind nicht die Nachricht, wie sie gesendet wurde; bitte den Geheimtext ab seiner Zeile %2 noch einmal anfordern</numerusform>
            <numerusform>Warnung: Der Klartext liest sich an Stellen nicht als Text (%Ln), Zeichen %1: Sie sind nicht die Nachricht, wie sie gesendet wurde; bitte den Geheimtext ab seiner Zeile %2 noch einmal anfordern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>Hinweis: Stellen im Klartext können falsch sein (%Ln), Zeichen %1: Dort ging ein Zeichen verloren oder kam hinzu, und seine Lage ist nicht sicher</numerusform>
            <numerusform>Hinweis: Stellen im Klartext können falsch sein (%Ln), Zeichen %1: Dort ging ein Zeichen verloren oder kam hinzu, und seine Lage ist nicht sicher</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>Warnung: Der Klartext liest sich wie zufällige Zeichen, und keine Ausbesserung half: Höchstwahrscheinlich ist dies nicht der Schlüssel, mit dem die Nachricht verschlüsselt wurde</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>Warnung: Der Klartext liest sich wie zufällige Zeichen: Höchstwahrscheinlich ist dies nicht der Schlüssel, mit dem die Nachricht verschlüsselt wurde, oder der Geheimtext wurde unterwegs verändert (lassen Sie --exact weg, damit er ausgebessert wird)</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>With --encrypt: seals the message. A fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it: the key followed by the indicator, as the key of the lines between the first and the last.</source>
        <translation>Mit --encrypt: versiegelt die Nachricht. Ein frischer Indikator gibt ihr einen eigenen Schlüsselstrom, sodass ein Schlüssel für viele Nachrichten dienen kann, und ein Prüfwert zeigt am anderen Ende, ob sie vollständig angekommen ist. Die einfache Chiffre liest sie weiterhin: der Schlüssel, gefolgt vom Indikator, als Schlüssel der Zeilen zwischen der ersten und der letzten.</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>Eine versiegelte Nachricht erkennt --decrypt von selbst. Exit-Status 3: Ihr Prüfwert stimmt nicht, oder ihre erste oder letzte Zeile fehlt; der Klartext wird trotzdem geschrieben.</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>Hinweis: Die Eingabe enthält nichts zu verschlüsseln; der Geheimtext ist leer</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>Hinweis: Die Eingabe enthält nichts zu entschlüsseln; der Klartext ist leer</translation>
    </message>
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Schlüssel:</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation>&amp;Klartext:</translation>
    </message>
    <message>
        <source>&amp;Cyphertext:</source>
        <translation>&amp;Geheimtext:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Verschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Entschlüsseln</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>Veldramo – Solitaire-Verschlüsselungsprogramm</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <source>Cyphertext</source>
        <translation>Geheimtext</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>E&amp;rsetzen und erneut verschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>&amp;Zum Geheimtext verschieben und entschlüsseln</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>Sie sind im Feld markiert; klicken Sie hier, oder drücken Sie hier die Eingabetaste oder überall %1, um zum ersten zu gelangen.</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>Diese Seite schätzt nicht, wie schnell ein Schlüssel erraten werden könnte: Verwenden Sie mehrere Wörter, die nichts miteinander zu tun haben.</translation>
    </message>
</context>
</TS>
