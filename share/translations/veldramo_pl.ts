<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>&amp;Otwórz plik tekstowy…</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>Zapis&amp;z do pliku…</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>Upuszczaj po jednym pliku: upuszczono %Ln plik i żaden nie został otwarty.</numerusform>
            <numerusform>Upuszczaj po jednym pliku: upuszczono %Ln pliki i żaden nie został otwarty.</numerusform>
            <numerusform>Upuszczaj po jednym pliku: upuszczono %Ln plików i żaden nie został otwarty.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>Otwórz plik tekstowy jako tekst jawny</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>Otwórz plik tekstowy jako szyfrogram</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>Zapisz tekst jawny bez szyfrowania</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>Zapisz szyfrogram</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>tekst-jawny.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>szyfrogram.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>Nie otwarto %1: to folder, nie plik.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>Nie otwarto %1: %2.</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>Tekst jawny zapisano w %1 bez zmian i bez szyfrowania: każdy, kto może odczytać plik, może przeczytać wiadomość.</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>Szyfrogram zapisano w %1.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>Nie zapisano %1: %2. Plik, który tam był, pozostał bez zmian.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>Nie zapisano %1: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>Nie otwarto %1: to nie zwykły plik, lecz urządzenie, FIFO lub gniazdo, których pole tekstowe nie czyta.</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>Inni mogli wcześniej czytać %1; teraz możesz go czytać tylko ty.</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>Klucz nigdy nie jest odczytywany z pliku ani w nim zapisywany, bo przetrwałby tam zamknięcie okna: wpisz go albo wklej.</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>Teksty i szyfrogramy (*.txt *.cyphertext);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>Nie otwarto %1: %2. Zapisz go jako UTF-8 i otwórz ponownie.</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock jest włączony</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>limit miejsca na dysku został wyczerpany</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>system plików jest tylko do odczytu</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>nie ma takiego pliku ani folderu</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>część ścieżki nie jest folderem</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>błąd wejścia/wyjścia na urządzeniu</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>plik byłby większy, niż pozwala system plików</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>żaden program z niego nie czyta</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>program, który z niego czytał, zakończył działanie</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>podczas zapisu zastąpiono go plikiem innego rodzaju</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>był zamknięty, gdy program się uruchomił</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln podział wiersza</numerusform>
            <numerusform>%Ln podziały wiersza</numerusform>
            <numerusform>%Ln podziałów wiersza</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln tabulator</numerusform>
            <numerusform>%Ln tabulatory</numerusform>
            <numerusform>%Ln tabulatorów</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>%Ln litera ze znakiem diakrytycznym lub specjalna</numerusform>
            <numerusform>%Ln litery ze znakami diakrytycznymi lub specjalne</numerusform>
            <numerusform>%Ln liter ze znakami diakrytycznymi lub specjalnych</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>%Ln litera innego pisma</numerusform>
            <numerusform>%Ln litery innych pism</numerusform>
            <numerusform>%Ln liter innych pism</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>%Ln cudzysłów</numerusform>
            <numerusform>%Ln cudzysłowy</numerusform>
            <numerusform>%Ln cudzysłowów</numerusform>
        </translation>
        <extra-page>quotationMark</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln dash(es)</source>
        <translation>
            <numerusform>%Ln myślnik</numerusform>
            <numerusform>%Ln myślniki</numerusform>
            <numerusform>%Ln myślników</numerusform>
        </translation>
        <extra-page>dash</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln special space(s)</source>
        <translation>
            <numerusform>%Ln specjalna spacja</numerusform>
            <numerusform>%Ln specjalne spacje</numerusform>
            <numerusform>%Ln specjalnych spacji</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%Ln nawias klamrowy, kreska pionowa lub tylda</numerusform>
            <numerusform>%Ln nawiasy klamrowe, kreski pionowe lub tyldy</numerusform>
            <numerusform>%Ln nawiasów klamrowych, kresek pionowych lub tyld</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>%Ln znak interpunkcyjny</numerusform>
            <numerusform>%Ln znaki interpunkcyjne</numerusform>
            <numerusform>%Ln znaków interpunkcyjnych</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>%Ln niewidoczny znak</numerusform>
            <numerusform>%Ln niewidoczne znaki</numerusform>
            <numerusform>%Ln niewidocznych znaków</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>%Ln symbol lub emoji</numerusform>
            <numerusform>%Ln symbole lub emoji</numerusform>
            <numerusform>%Ln symboli lub emoji</numerusform>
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
            <numerusform>i %Ln inny</numerusform>
            <numerusform>i %Ln inne</numerusform>
            <numerusform>i %Ln innych</numerusform>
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
        <translation>w jednej chwili</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>w mniej więcej %Ln sekundę</numerusform>
            <numerusform>w mniej więcej %Ln sekundy</numerusform>
            <numerusform>w mniej więcej %Ln sekund</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>w mniej więcej %Ln minutę</numerusform>
            <numerusform>w mniej więcej %Ln minuty</numerusform>
            <numerusform>w mniej więcej %Ln minut</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>w mniej więcej %Ln godzinę</numerusform>
            <numerusform>w mniej więcej %Ln godziny</numerusform>
            <numerusform>w mniej więcej %Ln godzin</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>w mniej więcej %Ln dzień</numerusform>
            <numerusform>w mniej więcej %Ln dni</numerusform>
            <numerusform>w mniej więcej %Ln dni</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>w mniej więcej %Ln miesiąc</numerusform>
            <numerusform>w mniej więcej %Ln miesiące</numerusform>
            <numerusform>w mniej więcej %Ln miesięcy</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>w mniej więcej %Ln rok</numerusform>
            <numerusform>w mniej więcej %Ln lata</numerusform>
            <numerusform>w mniej więcej %Ln lat</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>%Ln typograficzny cudzysłów, myślnik lub wielokropek odczytany jako to, co zastąpił</numerusform>
            <numerusform>%Ln typograficzne cudzysłowy, myślniki lub wielokropki odczytane jako to, co zastąpiły</numerusform>
            <numerusform>%Ln typograficznych cudzysłowów, myślników lub wielokropków odczytanych jako to, co zastąpiły</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>%Ln miejsce, w którym zginęły znaki, oznaczone jako %1</numerusform>
            <numerusform>%Ln miejsca, w których zginęły znaki, oznaczone jako %1</numerusform>
            <numerusform>%Ln miejsc, w których zginęły znaki, oznaczonych jako %1</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>pominięto %Ln dodany znak</numerusform>
            <numerusform>pominięto %Ln dodane znaki</numerusform>
            <numerusform>pominięto %Ln dodanych znaków</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>%Ln zmieniony znak, oznaczony jako %1</numerusform>
            <numerusform>%Ln zmienione znaki, oznaczone jako %1</numerusform>
            <numerusform>%Ln zmienionych znaków, oznaczonych jako %1</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>przywrócono %Ln spację zjedzoną przez podział wiersza</numerusform>
            <numerusform>przywrócono %Ln spacje zjedzone przez podziały wierszy</numerusform>
            <numerusform>przywrócono %Ln spacji zjedzonych przez podziały wierszy</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>przywrócono %Ln obciętą spację</numerusform>
            <numerusform>przywrócono %Ln obcięte spacje</numerusform>
            <numerusform>przywrócono %Ln obciętych spacji</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>pominięto %Ln znak cytatu odpowiedzi</numerusform>
            <numerusform>pominięto %Ln znaki cytatu odpowiedzi</numerusform>
            <numerusform>pominięto %Ln znaków cytatu odpowiedzi</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>Nic nie zostało zaszyfrowane: klucz jest pusty. Bez klucza każdy, kto ma ten program, może odczytać wiadomość. Najpierw wpisz klucz.</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>Nic nie zostało zaszyfrowane: żaden ze znaków klucza nie należy do tych, których używa szyfr (litery od A do z bez znaków diakrytycznych, cyfry, spacja i zwykłe znaki interpunkcyjne), więc klucz nie miałby żadnego wpływu i każdy, kto ma ten program, mógłby odczytać wiadomość.</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>Klucz jest pusty: odszyfrowano tak, jakby klucza nie było.</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Żaden ze znaków klucza nie należy do tych, których używa szyfr: odszyfrowano tak, jakby klucza nie było.</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%Ln znak klucza nie należy do tych, których używa szyfr; klucz działa tak, jakby go nie było.</numerusform>
            <numerusform>%Ln znaki klucza nie należą do tych, których używa szyfr; klucz działa tak, jakby ich nie było.</numerusform>
            <numerusform>%Ln znaków klucza nie należy do tych, których używa szyfr; klucz działa tak, jakby ich nie było.</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>Ten klucz zaszyfrował już inną wiadomość. Każdy, kto ma oba szyfrogramy, może odczytać obie wiadomości. Używaj klucza tylko do jednej wiadomości: zmieniaj go w sposób znany obu stronom, na przykład dodając datę lub numer wiadomości.</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>Albo zaznacz „Zapieczętuj” przed „Zaszyfruj”: zapieczętowana wiadomość ma własny strumień klucza, więc jeden klucz może służyć wielu wiadomościom.</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>Każdy, kto ma szyfrogram, mógłby odgadnąć ten klucz %1. Dłuższy klucz z kilku niezwiązanych ze sobą słów jest znacznie trudniejszy do odgadnięcia.</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>Pominięto %Ln znak, który nie dotrze na drugą stronę: %1.</numerusform>
            <numerusform>Pominięto %Ln znaki, które nie dotrą na drugą stronę: %1.</numerusform>
            <numerusform>Pominięto %Ln znaków, które nie dotrą na drugą stronę: %1.</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>%Ln znak, którego nie zawiera żaden szyfrogram: %1. Został pominięty, a reszta czyta się jak tekst.</numerusform>
            <numerusform>%Ln znaki, których nie zawiera żaden szyfrogram: %1. Zostały pominięte, a reszta czyta się jak tekst.</numerusform>
            <numerusform>%Ln znaków, których nie zawiera żaden szyfrogram: %1. Zostały pominięte, a reszta czyta się jak tekst.</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%Ln znak, którego nie zawiera żaden szyfrogram: %1. Od tego miejsca tekst jest prawdopodobnie zniekształcony; poproś o ponowne przesłanie szyfrogramu.</numerusform>
            <numerusform>%Ln znaki, których nie zawiera żaden szyfrogram: %1. Od pierwszego z nich tekst jest prawdopodobnie zniekształcony; poproś o ponowne przesłanie szyfrogramu.</numerusform>
            <numerusform>%Ln znaków, których nie zawiera żaden szyfrogram: %1. Od pierwszego z nich tekst jest prawdopodobnie zniekształcony; poproś o ponowne przesłanie szyfrogramu.</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>Szyfrogram został po drodze zmieniony i naprawiony w %Ln miejscu: %1. Ctrl+Z w tekście jawnym przywraca odszyfrowanie bez naprawy.</numerusform>
            <numerusform>Szyfrogram został po drodze zmieniony i naprawiony w %Ln miejscach: %1. Ctrl+Z w tekście jawnym przywraca odszyfrowanie bez naprawy.</numerusform>
            <numerusform>Szyfrogram został po drodze zmieniony i naprawiony w %Ln miejscach: %1. Ctrl+Z w tekście jawnym przywraca odszyfrowanie bez naprawy.</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>Fragmenty tekstu jawnego, które nie czytają się jak tekst (%Ln), są wyróżnione w szyfrogramie: to nie jest wiadomość w wysłanej postaci. Poproś o szyfrogram ponownie od jego wiersza %1.</numerusform>
            <numerusform>Fragmenty tekstu jawnego, które nie czytają się jak tekst (%Ln), są wyróżnione w szyfrogramie: to nie jest wiadomość w wysłanej postaci. Poproś o szyfrogram ponownie od jego wiersza %1.</numerusform>
            <numerusform>Fragmenty tekstu jawnego, które nie czytają się jak tekst (%Ln), są wyróżnione w szyfrogramie: to nie jest wiadomość w wysłanej postaci. Poproś o szyfrogram ponownie od jego wiersza %1.</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>W miejscach o niepewnym położeniu (%Ln) zgubiono lub dodano znak: znaki w tych miejscach mogą być błędne.</numerusform>
            <numerusform>W miejscach o niepewnym położeniu (%Ln) zgubiono lub dodano znak: znaki w tych miejscach mogą być błędne.</numerusform>
            <numerusform>W miejscach o niepewnym położeniu (%Ln) zgubiono lub dodano znak: znaki w tych miejscach mogą być błędne.</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>Wynik nie wygląda na tekst: najpewniej klucz nie jest kluczem nadawcy albo szyfrogram nie jest przeznaczony dla tego klucza.</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>Zapieczętowana, a kod kontrolny pieczęci się zgadza: to dokładnie ta wiadomość, którą zapieczętowano tym kluczem.</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>Kod kontrolny pieczęci zgadza się dla naprawionej wiadomości: to dokładnie ta wiadomość, którą zapieczętowano.</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>Kod kontrolny pieczęci się nie zgadza: wiadomość zmieniono po drodze albo klucz nie jest kluczem nadawcy. Wygląda na tekst, więc najpewniej ją zmieniono: nie ufaj jej i poproś o nią ponownie.</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>Kod kontrolny pieczęci się nie zgadza: wiadomość zmieniono po drodze albo klucz nie jest kluczem nadawcy. Nie wygląda na tekst, więc najpewniej klucz nie jest kluczem nadawcy.</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>Brakuje ostatniego wiersza pieczęci, jej kodu kontrolnego: wiadomość jest odszyfrowana, ale nic nie potwierdza, że jest cała.</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>To wygląda na zapieczętowaną wiadomość bez pierwszego wiersza: bez wskaźnika z tego wiersza nie da się jej odszyfrować.</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>W polu tekstu jawnego nie było nic do zaszyfrowania.</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>W polu szyfrogramu nie było nic do odszyfrowania.</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>Ctrl+Z w polu tekstu jawnego przywraca to, co w nim było.</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>Ctrl+Z w polu szyfrogramu przywraca to, co w nim było.</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>To, co było w polu tekstu jawnego, wygląda na szyfrogram: być może wklejono go do niewłaściwego pola.</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>Caps Lock jest włączony: klucz wpisany wielkimi literami to inny klucz.</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Zaszyfrowano, %Ln znak</numerusform>
            <numerusform>Zaszyfrowano, %Ln znaki</numerusform>
            <numerusform>Zaszyfrowano, %Ln znaków</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Odszyfrowano, %Ln znak</numerusform>
            <numerusform>Odszyfrowano, %Ln znaki</numerusform>
            <numerusform>Odszyfrowano, %Ln znaków</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>Klucz widoczny</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>Klucz ukryty</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>Pierwszy pominięty znak: %1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>Pierwszy znak, którego nie zawiera żaden szyfrogram: %1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>Pierwsze naprawione miejsce: %1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>%Ln znak zastąpiono prostą formą: %1.</numerusform>
            <numerusform>%Ln znaki zastąpiono prostymi formami: %1.</numerusform>
            <numerusform>%Ln znaków zastąpiono prostymi formami: %1.</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>jest większy niż %1 MiB, najwięcej, ile przyjmuje ten program</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>zawiera znaki NUL, więc nie jest plikiem tekstowym (albo jest w UTF-16 bez znacznika kolejności bajtów)</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>nie jest ani w UTF-8, ani w UTF-16 ze znacznikiem kolejności bajtów</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>jego UTF-16 jest uszkodzony, ucięty w połowie znaku</translation>
        <extra-page>-</extra-page>
    </message>
</context>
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
        <source>Key, %1</source>
        <translation>Klucz, %1</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Zamknij komunikat (Esc)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Są wyróżnione w polu; kliknij tutaj lub naciśnij %1, aby przejść do pierwszego.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln znak</numerusform>
            <numerusform>%Ln znaki</numerusform>
            <numerusform>%Ln znaków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>Z&amp;apieczętuj</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Zapieczętuj</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>Pieczętuje wiadomość: nowy wskaźnik daje jej własny strumień klucza, więc jeden klucz może służyć wielu wiadomościom, a kod kontrolny mówi po drugiej stronie, czy dotarła cała. Zwykły szyfr nadal ją odczyta, z kluczem, a po nim wskaźnikiem, jako kluczem.</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>Bez --encrypt i --decrypt otwiera swoje okno; wtedy rozumiane są zwykłe opcje Qt, takie jak -platform NAME.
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
        <translation>Szyfruje i odszyfrowuje tekst szyfrem strumieniowym opartym na talii 93 kart.
%1
Klucz pochodzi z --key-file, a w przeciwnym razie z monitu w terminalu, który nie pokazuje wpisywanych znaków (przy szyfrowaniu dwukrotnie); nigdy z wiersza poleceń. INPUT to tekst w UTF-8 (lub w UTF-16 ze znacznikiem kolejności bajtów) o rozmiarze do 16 MiB; bez niego lub z - czytane jest standardowe wejście. Jeden klucz służy do jednej wiadomości: dwie wiadomości zaszyfrowane tym samym kluczem można odczytać razem.

Kod wyjścia: 0 gotowe, 1 nie udało się odczytać wejścia lub nie jest ono tekstem albo nie udało się zapisać wyjścia, 2 brak użytecznego klucza lub niezrozumiałe argumenty, 3 odszyfrowano, ale tekst jawny w całości lub w części nie czyta się jak tekst (zapewne nie jest to klucz nadawcy albo uszkodzenia nie dało się naprawić); przy 1 i 2 nic nie jest zapisywane.

Przykłady:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>Szyfruje INPUT do szyfrogramu.</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>Odszyfrowuje INPUT, naprawiając to, co poczta i czat zrobiły po drodze z szyfrogramem.</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>Czyta klucz z FILE (jego jedyny końcowy podział wiersza nie należy do klucza).</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>Zapisuje wynik do FILE zamiast na standardowe wyjście, zastępując plik dopiero, gdy wszystko jest zapisane.</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>Z --decrypt: bez naprawy, odszyfrowanie znaków szyfrogramu takich, jakie są.</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>Z --encrypt: najpierw zapisuje litery ze znakami diakrytycznymi, litery innych pism i znaki typograficzne prostymi literami szyfru („Chère” jako „Chere”), aby nie zostały pominięte.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Pokazuje tę pomoc.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Pokazuje wersję.</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>Tekst do zaszyfrowania lub odszyfrowania.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standardowe wyjście</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>%1: nie można zapisać: to plik klucza</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1: nie można odczytać: %2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>nie można odczytać pliku klucza %1: %2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>Klucz: </translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>Klucz jeszcze raz: </translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>brak klucza: nie ma terminala, w którym można o niego zapytać; podaj go przez --key-file FILE</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>nie podano klucza</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>oba klucze się różnią; nic nie zaszyfrowano</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>wpisz wiadomość, a potem naciśnij Ctrl+Z i Enter w osobnym wierszu, aby ją zakończyć</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>wpisz wiadomość, a potem naciśnij Ctrl+D w osobnym wierszu, aby ją zakończyć</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>szyfrowanie… %1%</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>odszyfrowywanie… %1%</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1: nie można zapisać: %2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>inni mogli czytać %1; ponieważ zawiera tekst jawny, teraz może go czytać tylko właściciel</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>--encrypt i --decrypt wykluczają się wzajemnie</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>podaj --encrypt lub --decrypt</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>najwyżej jedno INPUT</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>--exact działa tylko z --decrypt</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>--replace działa tylko z --encrypt</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>--seal działa tylko z --encrypt: --decrypt sam rozpoznaje zapieczętowaną wiadomość</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (zobacz %2 --help)</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>nic nie zaszyfrowano: klucz jest pusty, a bez klucza każdy, kto ma ten program, może przeczytać wiadomość</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>nic nie zaszyfrowano: żaden ze znaków klucza nie należy do tych, których używa szyfr (litery od A do z bez znaków diakrytycznych, cyfry, spacja i zwykłe znaki interpunkcyjne), więc każdy, kto ma ten program, mógłby przeczytać wiadomość</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>ostrzeżenie: klucz jest pusty; odszyfrowano jak bez klucza</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>ostrzeżenie: żaden ze znaków klucza nie jest używany przez szyfr; odszyfrowano jak bez klucza</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>uwaga: %Ln znak klucza nie jest używany przez szyfr; klucz działa tak, jakby go nie było</numerusform>
            <numerusform>uwaga: %Ln znaki klucza nie są używane przez szyfr; klucz działa tak, jakby ich nie było</numerusform>
            <numerusform>uwaga: %Ln znaków klucza nie jest używanych przez szyfr; klucz działa tak, jakby ich nie było</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>ostrzeżenie: plik klucza %1 jest dostępny dla innych użytkowników (uprawnienia %2); zastrzeż go tylko dla siebie poleceniem: chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>ostrzeżenie: ktoś, kto ma szyfrogram, mógłby odgadnąć ten klucz %1; dłuższy klucz z kilku niezwiązanych ze sobą słów jest o wiele trudniejszy do odgadnięcia</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>uwaga: pominięto %Ln znak, który nie dotrze na drugą stronę: %1</numerusform>
            <numerusform>uwaga: pominięto %Ln znaki, które nie dotrą na drugą stronę: %1</numerusform>
            <numerusform>uwaga: pominięto %Ln znaków, które nie dotrą na drugą stronę: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>uwaga: %Ln znak, którego nie zawiera żaden szyfrogram: %1; pominięty, a reszta czyta się jak tekst</numerusform>
            <numerusform>uwaga: %Ln znaki, których nie zawiera żaden szyfrogram: %1; pominięte, a reszta czyta się jak tekst</numerusform>
            <numerusform>uwaga: %Ln znaków, których nie zawiera żaden szyfrogram: %1; pominięte, a reszta czyta się jak tekst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>ostrzeżenie: %Ln znak, którego nie zawiera żaden szyfrogram: %1; od pierwszego z nich tekst jest prawdopodobnie zniekształcony, więc poproś o ponowne przesłanie szyfrogramu</numerusform>
            <numerusform>ostrzeżenie: %Ln znaki, których nie zawiera żaden szyfrogram: %1; od pierwszego z nich tekst jest prawdopodobnie zniekształcony, więc poproś o ponowne przesłanie szyfrogramu</numerusform>
            <numerusform>ostrzeżenie: %Ln znaków, których nie zawiera żaden szyfrogram: %1; od pierwszego z nich tekst jest prawdopodobnie zniekształcony, więc poproś o ponowne przesłanie szyfrogramu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>uwaga: %Ln znak zapisano prostymi literami szyfru</numerusform>
            <numerusform>uwaga: %Ln znaki zapisano prostymi literami szyfru</numerusform>
            <numerusform>uwaga: %Ln znaków zapisano prostymi literami szyfru</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>wskazówka: --replace zapisuje litery ze znakami diakrytycznymi, litery innych pism i znaki typograficzne prostymi literami zamiast je pomijać</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>uwaga: szyfrogram został po drodze zmieniony i naprawiony w %Ln miejscu: %1; --exact daje odszyfrowanie bez naprawy</numerusform>
            <numerusform>uwaga: szyfrogram został po drodze zmieniony i naprawiony w %Ln miejscach: %1; --exact daje odszyfrowanie bez naprawy</numerusform>
            <numerusform>uwaga: szyfrogram został po drodze zmieniony i naprawiony w %Ln miejscach: %1; --exact daje odszyfrowanie bez naprawy</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>ostrzeżenie: tekst jawny nie czyta się jak tekst w niektórych fragmentach (%Ln), znaki %1: to nie jest wiadomość w wysłanej postaci; poproś o szyfrogram ponownie od jego wiersza %2</numerusform>
            <numerusform>ostrzeżenie: tekst jawny nie czyta się jak tekst w niektórych fragmentach (%Ln), znaki %1: to nie jest wiadomość w wysłanej postaci; poproś o szyfrogram ponownie od jego wiersza %2</numerusform>
            <numerusform>ostrzeżenie: tekst jawny nie czyta się jak tekst w niektórych fragmentach (%Ln), znaki %1: to nie jest wiadomość w wysłanej postaci; poproś o szyfrogram ponownie od jego wiersza %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>uwaga: miejsca tekstu jawnego mogą być błędne (%Ln), znaki %1: zgubiono tam lub dodano znak, a jego położenie jest niepewne</numerusform>
            <numerusform>uwaga: miejsca tekstu jawnego mogą być błędne (%Ln), znaki %1: zgubiono tam lub dodano znak, a jego położenie jest niepewne</numerusform>
            <numerusform>uwaga: miejsca tekstu jawnego mogą być błędne (%Ln), znaki %1: zgubiono tam lub dodano znak, a jego położenie jest niepewne</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>ostrzeżenie: tekst jawny wygląda jak przypadkowe znaki i żadna naprawa nie pomogła: najpewniej to nie jest klucz, którym zaszyfrowano wiadomość</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>ostrzeżenie: tekst jawny wygląda jak przypadkowe znaki: najpewniej to nie jest klucz, którym zaszyfrowano wiadomość, albo szyfrogram został po drodze zmieniony (pomiń --exact, aby go naprawić)</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>uwaga: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>With --encrypt: seals the message. A fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it: the key followed by the indicator, as the key of the lines between the first and the last.</source>
        <translation>Z --encrypt: pieczętuje wiadomość. Nowy wskaźnik daje jej własny strumień klucza, więc jeden klucz może służyć wielu wiadomościom, a kod kontrolny mówi po drugiej stronie, czy dotarła cała. Zwykły szyfr nadal ją odczyta: klucz, a po nim wskaźnik, jako klucz wierszy między pierwszym a ostatnim.</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>--decrypt sam rozpoznaje zapieczętowaną wiadomość. Kod wyjścia 3: jej kod kontrolny się nie zgadza albo brakuje jej pierwszego lub ostatniego wiersza; tekst jawny i tak zostaje zapisany.</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>uwaga: wejście nie zawiera nic do zaszyfrowania; szyfrogram jest pusty</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>uwaga: wejście nie zawiera nic do odszyfrowania; tekst jawny jest pusty</translation>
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
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>Zami&amp;eń i zaszyfruj ponownie</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>Prze&amp;nieś do szyfrogramu i odszyfruj</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>Są zaznaczone w polu; kliknij tutaj albo naciśnij tutaj Enter lub gdziekolwiek %1, aby przejść do pierwszego.</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>Ta strona nie szacuje, jak szybko można by odgadnąć klucz: użyj kilku niezwiązanych ze sobą słów.</translation>
    </message>
</context>
</TS>
