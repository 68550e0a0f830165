<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Hinweis schließen (Esc)</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Hinweis schließen</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message numerus="yes">
        <source>%n line break(s)</source>
        <translation>
            <numerusform>%n Zeilenumbruch</numerusform>
            <numerusform>%n Zeilenumbrüche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tab(s)</source>
        <translation>
            <numerusform>%n Tabulator</numerusform>
            <numerusform>%n Tabulatoren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) with accents</source>
        <translation>
            <numerusform>%n Buchstabe mit Akzent</numerusform>
            <numerusform>%n Buchstaben mit Akzenten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) of other scripts</source>
        <translation>
            <numerusform>%n Buchstabe einer anderen Schrift</numerusform>
            <numerusform>%n Buchstaben anderer Schriften</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quotation mark(s)</source>
        <translation>
            <numerusform>%n Anführungszeichen</numerusform>
            <numerusform>%n Anführungszeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dash(es)</source>
        <translation>
            <numerusform>%n Gedankenstrich</numerusform>
            <numerusform>%n Gedankenstriche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n special space(s)</source>
        <translation>
            <numerusform>%n besonderes Leerzeichen</numerusform>
            <numerusform>%n besondere Leerzeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%n geschweifte Klammer, senkrechter Strich oder Tilde</numerusform>
            <numerusform>%n geschweifte Klammern, senkrechte Striche oder Tilden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punctuation mark(s)</source>
        <translation>
            <numerusform>%n Satzzeichen</numerusform>
            <numerusform>%n Satzzeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol(s) or emoji</source>
        <translation>
            <numerusform>%n Symbol oder Emoji</numerusform>
            <numerusform>%n Symbole oder Emojis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n invisible character(s)</source>
        <translation>
            <numerusform>%n unsichtbares Zeichen</numerusform>
            <numerusform>%n unsichtbare Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>Nichts wurde verschlüsselt: Der Schlüssel ist leer. Ohne Schlüssel kann jeder, der dieses Programm hat, die Nachricht lesen. Geben Sie zuerst einen Schlüssel ein.</translation>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>Nichts wurde verschlüsselt: Keines der Zeichen des Schlüssels gehört zu denen, die die Chiffre verwendet (die Buchstaben A bis z ohne Akzente, die Ziffern, das Leerzeichen und die üblichen Satzzeichen). Der Schlüssel würde also nichts bewirken, und jeder, der dieses Programm hat, könnte die Nachricht lesen.</translation>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>Der Schlüssel ist leer: Es wurde entschlüsselt, als gäbe es keinen Schlüssel.</translation>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Keines der Zeichen des Schlüssels wird von der Chiffre verwendet: Es wurde entschlüsselt, als gäbe es keinen Schlüssel.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%n Zeichen des Schlüssels wird von der Chiffre nicht verwendet; der Schlüssel wirkt, als wäre es nicht da.</numerusform>
            <numerusform>%n Zeichen des Schlüssels werden von der Chiffre nicht verwendet; der Schlüssel wirkt, als wären sie nicht da.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>%n Zeichen weggelassen, das am anderen Ende nicht wieder ankommt: %1.</numerusform>
            <numerusform>%n Zeichen weggelassen, die am anderen Ende nicht wieder ankommen: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%n Zeichen, das in keinem Geheimtext vorkommt: %1. Ab dem ersten davon ist der Text wahrscheinlich verstümmelt; lassen Sie sich den Geheimtext noch einmal schicken.</numerusform>
            <numerusform>%n Zeichen, die in keinem Geheimtext vorkommen: %1. Ab dem ersten davon ist der Text wahrscheinlich verstümmelt; lassen Sie sich den Geheimtext noch einmal schicken.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Sie sind im Feld hervorgehoben; klicken Sie hier oder drücken Sie %1, um zum ersten zu gelangen.</translation>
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
</context>
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts typed text with a 93-card deck keystream cipher, in one window.
The standard Qt options, such as -platform NAME, are understood too.</source>
        <translation>Verschlüsselt und entschlüsselt getippten Text mit einer Schlüsselstrom-Chiffre aus einem Spiel von 93 Karten, in einem Fenster.
Die üblichen Qt-Optionen wie -platform NAME werden ebenfalls verstanden.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
</context>
</TS>
