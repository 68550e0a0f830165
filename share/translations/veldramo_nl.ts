<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>&amp;Tekstbestand openen…</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>In bestand op&amp;slaan…</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>Zet één bestand tegelijk neer: er is %Ln bestand neergezet en er is niets geopend.</numerusform>
            <numerusform>Zet één bestand tegelijk neer: er zijn %Ln bestanden neergezet en er is niets geopend.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>Tekstbestand openen als klare tekst</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>Tekstbestand openen als cijfertekst</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>Klare tekst onversleuteld opslaan</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>Cijfertekst opslaan</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>klare-tekst.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>cijfertekst.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>%1 is niet geopend: het is een map, geen bestand.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>%1 is niet geopend: %2.</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>De klare tekst is zoals hij is, onversleuteld, opgeslagen in %1: wie het bestand kan lezen, kan het bericht lezen.</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>De cijfertekst is opgeslagen in %1.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>%1 is niet opgeslagen: %2. Het bestand dat er stond, is ongewijzigd.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 is niet opgeslagen: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>%1 is niet geopend: het is geen gewoon bestand maar een apparaat, een FIFO of een socket, en dat leest een tekstvak niet.</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>Anderen konden %1 eerder lezen; nu kunt alleen u het lezen.</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>De sleutel wordt nooit uit een bestand gelezen of in een bestand opgeslagen, waar hij het venster zou overleven: typ hem of plak hem.</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>Teksten en cijferteksten (*.txt *.cyphertext);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>%1 is niet geopend: %2. Sla het op als UTF-8 en open het opnieuw.</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock staat aan</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>geen ruimte meer over op het apparaat</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>het schijfquotum is op</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>het bestandssysteem is alleen-lezen</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>een deel van het pad is geen map</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>invoer-/uitvoerfout op het apparaat</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>het bestand zou groter worden dan het bestandssysteem toestaat</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>geen enkel programma leest eruit</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>het programma dat eruit las, is gestopt</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>het is tijdens het schrijven vervangen door een ander soort bestand</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>het was gesloten toen het programma startte</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln regeleinde</numerusform>
            <numerusform>%Ln regeleinden</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln tab</numerusform>
            <numerusform>%Ln tabs</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>%Ln letter met accent of bijzondere letter</numerusform>
            <numerusform>%Ln letters met accent of bijzondere letters</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>%Ln letter uit een ander schrift</numerusform>
            <numerusform>%Ln letters uit andere schriften</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>%Ln aanhalingsteken</numerusform>
            <numerusform>%Ln aanhalingstekens</numerusform>
        </translation>
        <extra-page>quotationMark</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln dash(es)</source>
        <translation>
            <numerusform>%Ln streepje</numerusform>
            <numerusform>%Ln streepjes</numerusform>
        </translation>
        <extra-page>dash</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln special space(s)</source>
        <translation>
            <numerusform>%Ln bijzondere spatie</numerusform>
            <numerusform>%Ln bijzondere spaties</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%Ln accolade, verticale streep of tilde</numerusform>
            <numerusform>%Ln accolades, verticale strepen of tildes</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>%Ln leesteken</numerusform>
            <numerusform>%Ln leestekens</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>%Ln onzichtbaar teken</numerusform>
            <numerusform>%Ln onzichtbare tekens</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>%Ln symbool of emoji</numerusform>
            <numerusform>%Ln symbolen of emoji’s</numerusform>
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
            <numerusform>en nog %Ln</numerusform>
            <numerusform>en nog %Ln</numerusform>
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
        <translation>in een oogwenk</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>in ongeveer %Ln seconde</numerusform>
            <numerusform>in ongeveer %Ln seconden</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>in ongeveer %Ln minuut</numerusform>
            <numerusform>in ongeveer %Ln minuten</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>in ongeveer %Ln uur</numerusform>
            <numerusform>in ongeveer %Ln uur</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>in ongeveer %Ln dag</numerusform>
            <numerusform>in ongeveer %Ln dagen</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>in ongeveer %Ln maand</numerusform>
            <numerusform>in ongeveer %Ln maanden</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>in ongeveer %Ln jaar</numerusform>
            <numerusform>in ongeveer %Ln jaar</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>%Ln typografisch aanhalingsteken, streepje of beletselteken gelezen als wat het verving</numerusform>
            <numerusform>%Ln typografische aanhalingstekens, streepjes of beletseltekens gelezen als wat ze vervingen</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>%Ln plek waar tekens verloren gingen, getoond als %1</numerusform>
            <numerusform>%Ln plekken waar tekens verloren gingen, getoond als %1</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>%Ln toegevoegd teken weggelaten</numerusform>
            <numerusform>%Ln toegevoegde tekens weggelaten</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>%Ln gewijzigd teken, getoond als %1</numerusform>
            <numerusform>%Ln gewijzigde tekens, getoond als %1</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>%Ln spatie die een regeleinde opslokte, teruggezet</numerusform>
            <numerusform>%Ln spaties die regeleinden opslokten, teruggezet</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>%Ln afgeknipte spatie teruggezet</numerusform>
            <numerusform>%Ln afgeknipte spaties teruggezet</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>%Ln citaatteken van een antwoord weggelaten</numerusform>
            <numerusform>%Ln citaattekens van een antwoord weggelaten</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>Er is niets versleuteld: de sleutel is leeg. Zonder sleutel kan iedereen met dit programma het bericht lezen. Typ eerst een sleutel.</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>Er is niets versleuteld: geen van de tekens van de sleutel wordt door de versleuteling gebruikt (de letters A tot z zonder accenten, de cijfers, de spatie en de gewone leestekens), dus de sleutel zou geen enkel effect hebben en iedereen met dit programma zou het bericht kunnen lezen.</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>De sleutel is leeg: ontsleuteld alsof er geen sleutel was.</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Geen van de tekens van de sleutel wordt door de versleuteling gebruikt: ontsleuteld alsof er geen sleutel was.</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%Ln van de tekens van de sleutel wordt niet door de versleuteling gebruikt; de sleutel werkt alsof dat teken er niet was.</numerusform>
            <numerusform>%Ln van de tekens van de sleutel worden niet door de versleuteling gebruikt; de sleutel werkt alsof ze er niet waren.</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>Deze sleutel heeft al een ander bericht versleuteld. Wie beide cijferteksten heeft, kan beide berichten lezen. Gebruik een sleutel voor één bericht: varieer hem op een manier die beide kanten kennen, bijvoorbeeld door de datum of een berichtnummer toe te voegen.</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>Of vink ‘Verzegelen’ aan voor ‘Versleutelen’: een verzegeld bericht heeft een eigen sleutelstroom, zodat één sleutel voor veel berichten kan dienen.</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>Wie de cijfertekst heeft, zou deze sleutel %1 kunnen raden. Een langere sleutel van meerdere losse woorden is veel moeilijker te raden.</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>%Ln teken weggelaten, dat aan de andere kant niet terugkomt: %1.</numerusform>
            <numerusform>%Ln tekens weggelaten, die aan de andere kant niet terugkomen: %1.</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>%Ln teken dat in geen enkele cijfertekst voorkomt: %1. Het is weggelaten, en de rest leest als tekst.</numerusform>
            <numerusform>%Ln tekens die in geen enkele cijfertekst voorkomen: %1. Ze zijn weggelaten, en de rest leest als tekst.</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%Ln teken dat in geen enkele cijfertekst voorkomt: %1. Vanaf dat teken is de tekst waarschijnlijk verminkt; vraag de cijfertekst opnieuw op.</numerusform>
            <numerusform>%Ln tekens die in geen enkele cijfertekst voorkomen: %1. Vanaf het eerste daarvan is de tekst waarschijnlijk verminkt; vraag de cijfertekst opnieuw op.</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>De cijfertekst is onderweg veranderd en op %Ln plek hersteld: %1. Ctrl+Z in de klare tekst geeft de ontsleuteling zonder herstel.</numerusform>
            <numerusform>De cijfertekst is onderweg veranderd en op %Ln plekken hersteld: %1. Ctrl+Z in de klare tekst geeft de ontsleuteling zonder herstel.</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>Stukken van de platte tekst die niet als tekst lezen (%Ln) zijn gemarkeerd in de cijfertekst: ze zijn niet het bericht zoals het verstuurd is. Vraag de cijfertekst opnieuw vanaf regel %1.</numerusform>
            <numerusform>Stukken van de platte tekst die niet als tekst lezen (%Ln) zijn gemarkeerd in de cijfertekst: ze zijn niet het bericht zoals het verstuurd is. Vraag de cijfertekst opnieuw vanaf regel %1.</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>Op plaatsen waarvan de positie niet zeker is (%Ln) ging een teken verloren of kwam er een bij: de tekens daar kunnen fout zijn.</numerusform>
            <numerusform>Op plaatsen waarvan de positie niet zeker is (%Ln) ging een teken verloren of kwam er een bij: de tekens daar kunnen fout zijn.</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>Het resultaat leest niet als tekst: waarschijnlijk is de sleutel niet die van de afzender, of is de cijfertekst er niet voor bedoeld.</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>Verzegeld, en de controle van het zegel klopt: dit is precies het bericht dat met deze sleutel is verzegeld.</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>De controle van het zegel klopt voor het herstelde bericht: het is precies het bericht dat is verzegeld.</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>De controle van het zegel klopt niet: het bericht is onderweg veranderd, of de sleutel is niet die van de afzender. Het leest als tekst, dus waarschijnlijk is het veranderd: vertrouw het niet en vraag het opnieuw op.</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>De controle van het zegel klopt niet: het bericht is onderweg veranderd, of de sleutel is niet die van de afzender. Het leest niet als tekst, dus waarschijnlijk is de sleutel niet die van de afzender.</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>De laatste regel van het zegel, de controle, ontbreekt: het bericht is ontsleuteld, maar niets bevestigt dat het compleet is.</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>Dit lijkt een verzegeld bericht waarvan de eerste regel ontbreekt: zonder de indicator op die regel kan het niet worden ontsleuteld.</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>Er was niets te versleutelen in het vak van de klare tekst.</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>Er was niets te ontsleutelen in het vak van de cijfertekst.</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>Ctrl+Z in het vak van de klare tekst brengt terug wat erin stond.</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>Ctrl+Z in het vak van de cijfertekst brengt terug wat erin stond.</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>Wat in het vak van de klare tekst stond, lijkt op een cijfertekst: misschien is die in het verkeerde vak geplakt.</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>Caps Lock staat aan: een sleutel die in hoofdletters is getypt, is een andere sleutel.</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Versleuteld, %Ln teken</numerusform>
            <numerusform>Versleuteld, %Ln tekens</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Ontsleuteld, %Ln teken</numerusform>
            <numerusform>Ontsleuteld, %Ln tekens</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>Sleutel zichtbaar</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>Sleutel verborgen</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>Eerste weggelaten teken: %1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>Eerste teken dat in geen enkele cijfertekst voorkomt: %1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>Eerste herstelde plek: %1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>%Ln teken vervangen door een eenvoudige vorm: %1.</numerusform>
            <numerusform>%Ln tekens vervangen door eenvoudige vormen: %1.</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>het is groter dan %1 MiB, het meeste dat dit programma aanneemt</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>het bevat NUL-tekens, dus het is geen tekstbestand (of het is UTF-16 zonder byte-order mark)</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>het is UTF-8 noch UTF-16 met byte-order mark</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>de UTF-16 is beschadigd, midden in een teken afgebroken</translation>
        <extra-page>-</extra-page>
    </message>
</context>
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>Sleutel verbergen</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Sleutel tonen</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>Verbergt de sleutel weer; %1 doet hetzelfde vanaf elke plek in het venster</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>Toont de sleutel leesbaar; %1 doet hetzelfde vanaf elke plek in het venster</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>Sleutel, zichtbaar</translation>
    </message>
    <message>
        <source>Key, %1</source>
        <translation>Sleutel, %1</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Melding sluiten (Esc)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Ze zijn gemarkeerd in het vak; klik hier of druk op %1 om naar het eerste te gaan.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln teken</numerusform>
            <numerusform>%Ln tekens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation>Argumenten:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>Ver&amp;zegelen</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Verzegelen</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>Verzegelt het bericht: een nieuwe indicator geeft het een eigen sleutelstroom, zodat één sleutel voor veel berichten kan dienen, en een controle laat aan de andere kant zien of het compleet is aangekomen. Het gewone cijfer leest het nog steeds, met de sleutel gevolgd door de indicator als sleutel.</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>Zonder --encrypt en zonder --decrypt opent het zijn venster; dan worden de gewone Qt-opties, zoals -platform NAME, begrepen.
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
        <translation>Versleutelt en ontsleutelt tekst met een sleutelstroomcijfer op basis van een spel van 93 kaarten.
%1
De sleutel komt uit --key-file, of anders uit een vraag op de terminal die de invoer niet toont (twee keer gevraagd bij versleutelen); nooit van de opdrachtregel. INPUT is UTF-8-tekst (of UTF-16 met byte-order mark) van hoogstens 16 MiB; zonder INPUT, of met -, wordt de standaardinvoer gelezen. Eén sleutel is voor één bericht: twee berichten onder dezelfde sleutel zijn samen te lezen.

Afsluitstatus: 0 klaar, 1 de invoer kon niet gelezen worden of is geen tekst, of de uitvoer kon niet geschreven worden, 2 geen bruikbare sleutel of argumenten niet begrepen, 3 ontsleuteld, maar de klare tekst leest geheel of gedeeltelijk niet als tekst (waarschijnlijk niet de sleutel van de afzender, of schade die niet hersteld kon worden); bij 1 en 2 wordt niets geschreven.

Voorbeelden:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>Versleutelt INPUT tot een cijfertekst.</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>Ontsleutelt INPUT en herstelt wat e-mail en chat onderweg met de cijfertekst hebben gedaan.</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>Leest de sleutel uit FILE (het ene regeleinde aan het eind hoort niet bij de sleutel).</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>Schrijft het resultaat naar FILE in plaats van naar de standaarduitvoer, en vervangt het pas als alles geschreven is.</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>Met --decrypt: geen herstel, de ontsleuteling van de tekens van de cijfertekst zoals ze zijn.</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>Met --encrypt: schrijft letters met accenten, andere schriften en typografische tekens eerst in de eenvoudige letters van het cijfer (‘Chère’ als ‘Chere’), zodat ze niet worden weggelaten.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Toont de versie.</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>De tekst die versleuteld of ontsleuteld moet worden.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standaardinvoer</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standaarduitvoer</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>kan %1 niet schrijven: het is het sleutelbestand</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>kan het sleutelbestand %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>Sleutel: </translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>Sleutel nogmaals: </translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>geen sleutel: er is geen terminal om erom te vragen; geef hem met --key-file FILE</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>geen sleutel opgegeven</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>de twee sleutels verschillen; niets versleuteld</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>typ het bericht en sluit het af met Ctrl+Z en Enter op een eigen regel</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>typ het bericht en sluit het af met Ctrl+D op een eigen regel</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>versleutelen… %1%</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>ontsleutelen… %1%</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>anderen konden %1 lezen; nu het de klare tekst bevat, kan alleen de eigenaar het nog lezen</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>--encrypt en --decrypt sluiten elkaar uit</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>geef --encrypt of --decrypt op</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>hoogstens één INPUT</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>--exact hoort alleen bij --decrypt</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>--replace hoort alleen bij --encrypt</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>--seal hoort alleen bij --encrypt: --decrypt herkent een verzegeld bericht vanzelf</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (zie %2 --help)</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>niets versleuteld: de sleutel is leeg, en zonder sleutel kan iedereen met dit programma het bericht lezen</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>niets versleuteld: geen van de tekens van de sleutel hoort bij de tekens die het cijfer gebruikt (de letters A tot z zonder accenten, de cijfers, de spatie en de gewone leestekens), dus iedereen met dit programma zou het bericht kunnen lezen</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>waarschuwing: de sleutel is leeg; ontsleuteld alsof er geen sleutel was</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>waarschuwing: geen van de tekens van de sleutel wordt door het cijfer gebruikt; ontsleuteld alsof er geen sleutel was</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>opmerking: %Ln teken van de sleutel wordt niet door het cijfer gebruikt; de sleutel werkt alsof het er niet was</numerusform>
            <numerusform>opmerking: %Ln tekens van de sleutel worden niet door het cijfer gebruikt; de sleutel werkt alsof ze er niet waren</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>waarschuwing: het sleutelbestand %1 is toegankelijk voor andere gebruikers (rechten %2); maak het alleen van u met: chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>waarschuwing: wie de cijfertekst heeft, zou deze sleutel %1 kunnen raden; een langere sleutel van meerdere losse woorden is veel moeilijker te raden</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>opmerking: %Ln teken weggelaten, dat aan de andere kant niet terugkomt: %1</numerusform>
            <numerusform>opmerking: %Ln tekens weggelaten, die aan de andere kant niet terugkomen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>opmerking: %Ln teken dat geen cijfertekst bevat: %1; weggelaten, en de rest leest als tekst</numerusform>
            <numerusform>opmerking: %Ln tekens die geen cijfertekst bevat: %1; weggelaten, en de rest leest als tekst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>waarschuwing: %Ln teken dat geen cijfertekst bevat: %1; vanaf het eerste ervan is de tekst waarschijnlijk verminkt, vraag de cijfertekst dus opnieuw</numerusform>
            <numerusform>waarschuwing: %Ln tekens die geen cijfertekst bevat: %1; vanaf het eerste ervan is de tekst waarschijnlijk verminkt, vraag de cijfertekst dus opnieuw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>opmerking: %Ln teken in de eenvoudige letters van het cijfer geschreven</numerusform>
            <numerusform>opmerking: %Ln tekens in de eenvoudige letters van het cijfer geschreven</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>tip: --replace schrijft letters met accenten, andere schriften en typografische tekens in eenvoudige letters in plaats van ze weg te laten</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>opmerking: de cijfertekst is onderweg veranderd en op %Ln plek hersteld: %1; --exact geeft de ontsleuteling zoals ze is</numerusform>
            <numerusform>opmerking: de cijfertekst is onderweg veranderd en op %Ln plekken hersteld: %1; --exact geeft de ontsleuteling zoals ze is</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>waarschuwing: de platte tekst leest op sommige stukken niet als tekst (%Ln), tekens %1: ze zijn niet het bericht zoals het verstuurd is; vraag de cijfertekst opnieuw vanaf regel %2</numerusform>
            <numerusform>waarschuwing: de platte tekst leest op sommige stukken niet als tekst (%Ln), tekens %1: ze zijn niet het bericht zoals het verstuurd is; vraag de cijfertekst opnieuw vanaf regel %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>opmerking: plaatsen in de platte tekst kunnen fout zijn (%Ln), tekens %1: daar ging een teken verloren of kwam er een bij, en de positie ervan is niet zeker</numerusform>
            <numerusform>opmerking: plaatsen in de platte tekst kunnen fout zijn (%Ln), tekens %1: daar ging een teken verloren of kwam er een bij, en de positie ervan is niet zeker</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>waarschuwing: de klare tekst leest als willekeurige tekens, en geen herstel hielp: waarschijnlijk is dit niet de sleutel waarmee het bericht is versleuteld</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>waarschuwing: de klare tekst leest als willekeurige tekens: waarschijnlijk is dit niet de sleutel waarmee het bericht is versleuteld, of de cijfertekst is onderweg veranderd (laat --exact weg om hem te laten herstellen)</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>opmerking: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>waarschuwing: %1</translation>
    </message>
    <message>
        <source>With --encrypt: seals the message. A fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it: the key followed by the indicator, as the key of the lines between the first and the last.</source>
        <translation>Met --encrypt: verzegelt het bericht. Een nieuwe indicator geeft het een eigen sleutelstroom, zodat één sleutel voor veel berichten kan dienen, en een controle laat aan de andere kant zien of het compleet is aangekomen. Het gewone cijfer leest het nog steeds: de sleutel gevolgd door de indicator, als sleutel van de regels tussen de eerste en de laatste.</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>--decrypt herkent een verzegeld bericht vanzelf. Afsluitstatus 3: de controle klopt niet, of de eerste of laatste regel ontbreekt; de klare tekst wordt toch geschreven.</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>opmerking: de invoer bevat niets om te versleutelen; de cijfertekst is leeg</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>opmerking: de invoer bevat niets om te ontsleutelen; de klare tekst is leeg</translation>
    </message>
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Sleutel:</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation>&amp;Klare tekst:</translation>
    </message>
    <message>
        <source>&amp;Cyphertext:</source>
        <translation>&amp;Cijfertekst:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Versleutelen</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Ontsleutelen</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>Veldramo – Solitaire-versleutelingsprogramma</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>Klare tekst</translation>
    </message>
    <message>
        <source>Cyphertext</source>
        <translation>Cijfertekst</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Versleutelen</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Ontsleutelen</translation>
    </message>
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>Ve&amp;rvangen en opnieuw versleutelen</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>Naar de cijfertekst ver&amp;plaatsen en ontsleutelen</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>Ze zijn gemarkeerd in het vak; klik hier, of druk hier op Enter of ergens op %1, om naar het eerste te gaan.</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>Deze pagina schat niet in hoe snel een sleutel geraden zou kunnen worden: gebruik meerdere woorden die niets met elkaar te maken hebben.</translation>
    </message>
</context>
</TS>
