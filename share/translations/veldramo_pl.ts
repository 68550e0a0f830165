<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>Ukryj klucz</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Pokaż klucz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>Ponownie ukrywa klucz; %1 robi to samo z dowolnego miejsca w oknie</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>Pokazuje klucz czytelnie; %1 robi to samo z dowolnego miejsca w oknie</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>Klucz, widoczny</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Zamknij komunikat (Esc)</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Zamknij komunikat</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message numerus="yes">
        <source>%n line break(s)</source>
        <translation>
            <numerusform>%n podział wiersza</numerusform>
            <numerusform>%n podziały wiersza</numerusform>
            <numerusform>%n podziałów wiersza</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tab(s)</source>
        <translation>
            <numerusform>%n tabulator</numerusform>
            <numerusform>%n tabulatory</numerusform>
            <numerusform>%n tabulatorów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) with accents</source>
        <translation>
            <numerusform>%n litera ze znakiem diakrytycznym</numerusform>
            <numerusform>%n litery ze znakami diakrytycznymi</numerusform>
            <numerusform>%n liter ze znakami diakrytycznymi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) of other scripts</source>
        <translation>
            <numerusform>%n litera innego pisma</numerusform>
            <numerusform>%n litery innych pism</numerusform>
            <numerusform>%n liter innych pism</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quotation mark(s)</source>
        <translation>
            <numerusform>%n cudzysłów</numerusform>
            <numerusform>%n cudzysłowy</numerusform>
            <numerusform>%n cudzysłowów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dash(es)</source>
        <translation>
            <numerusform>%n myślnik</numerusform>
            <numerusform>%n myślniki</numerusform>
            <numerusform>%n myślników</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n special space(s)</source>
        <translation>
            <numerusform>%n specjalna spacja</numerusform>
            <numerusform>%n specjalne spacje</numerusform>
            <numerusform>%n specjalnych spacji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%n nawias klamrowy, kreska pionowa lub tylda</numerusform>
            <numerusform>%n nawiasy klamrowe, kreski pionowe lub tyldy</numerusform>
            <numerusform>%n nawiasów klamrowych, kresek pionowych lub tyld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punctuation mark(s)</source>
        <translation>
            <numerusform>%n znak interpunkcyjny</numerusform>
            <numerusform>%n znaki interpunkcyjne</numerusform>
            <numerusform>%n znaków interpunkcyjnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol(s) or emoji</source>
        <translation>
            <numerusform>%n symbol lub emoji</numerusform>
            <numerusform>%n symbole lub emoji</numerusform>
            <numerusform>%n symboli lub emoji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n invisible character(s)</source>
        <translation>
            <numerusform>%n niewidoczny znak</numerusform>
            <numerusform>%n niewidoczne znaki</numerusform>
            <numerusform>%n niewidocznych znaków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i %n inny</numerusform>
            <numerusform>i %n inne</numerusform>
            <numerusform>i %n innych</numerusform>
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
        <translation>Nic nie zostało zaszyfrowane: klucz jest pusty. Bez klucza każdy, kto ma ten program, może odczytać wiadomość. Najpierw wpisz klucz.</translation>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>Nic nie zostało zaszyfrowane: żaden ze znaków klucza nie należy do tych, których używa szyfr (litery od A do z bez znaków diakrytycznych, cyfry, spacja i zwykłe znaki interpunkcyjne), więc klucz niczego by nie szyfrował i każdy, kto ma ten program, mógłby odczytać wiadomość.</translation>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>Klucz jest pusty: odszyfrowano tak, jakby klucza nie było.</translation>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Żaden ze znaków klucza nie należy do tych, których używa szyfr: odszyfrowano tak, jakby klucza nie było.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%n znak klucza nie należy do tych, których używa szyfr; klucz działa tak, jakby go nie było.</numerusform>
            <numerusform>%n znaki klucza nie należą do tych, których używa szyfr; klucz działa tak, jakby ich nie było.</numerusform>
            <numerusform>%n znaków klucza nie należy do tych, których używa szyfr; klucz działa tak, jakby ich nie było.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>Pominięto %n znak, który nie dotrze na drugą stronę: %1.</numerusform>
            <numerusform>Pominięto %n znaki, które nie dotrą na drugą stronę: %1.</numerusform>
            <numerusform>Pominięto %n znaków, które nie dotrą na drugą stronę: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%n znak, którego nie zawiera żaden szyfrogram: %1. Od tego miejsca tekst jest prawdopodobnie zniekształcony; poproś o ponowne przesłanie szyfrogramu.</numerusform>
            <numerusform>%n znaki, których nie zawiera żaden szyfrogram: %1. Od pierwszego z nich tekst jest prawdopodobnie zniekształcony; poproś o ponowne przesłanie szyfrogramu.</numerusform>
            <numerusform>%n znaków, których nie zawiera żaden szyfrogram: %1. Od pierwszego z nich tekst jest prawdopodobnie zniekształcony; poproś o ponowne przesłanie szyfrogramu.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Są wyróżnione w polu; kliknij tutaj lub naciśnij %1, aby przejść do pierwszego.</translation>
    </message>
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Klucz:</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation>&amp;Tekst jawny:</translation>
    </message>
    <message>
        <source>&amp;Cyphertext:</source>
        <translation>&amp;Szyfrogram:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Zaszyfruj</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Odszyfruj</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>Veldramo – program szyfrujący Solitaire</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>Tekst jawny</translation>
    </message>
    <message>
        <source>Cyphertext</source>
        <translation>Szyfrogram</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Zaszyfruj</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Odszyfruj</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts typed text with a 93-card deck keystream cipher, in one window.
The standard Qt options, such as -platform NAME, are understood too.</source>
        <translation>Szyfruje i odszyfrowuje wpisany tekst szyfrem strumieniowym opartym na talii 93 kart, w jednym oknie.
Rozpoznawane są też standardowe opcje Qt, takie jak -platform NAZWA.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
</context>
</TS>
