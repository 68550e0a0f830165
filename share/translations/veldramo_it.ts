<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>A&amp;pri un file di testo…</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>Sal&amp;va in un file…</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>Rilascia un file alla volta: è stato rilasciato %Ln file e non ne è stato aperto nessuno.</numerusform>
            <numerusform>Rilascia un file alla volta: sono stati rilasciati %Ln file e non ne è stato aperto nessuno.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>Apri un file di testo come testo in chiaro</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>Apri un file di testo come testo cifrato</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>Salva il testo in chiaro, non cifrato</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>Salva il testo cifrato</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>testo-in-chiaro.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>testo-cifrato.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>%1 non è stato aperto: è una cartella, non un file.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>%1 non è stato aperto: %2.</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>Il testo in chiaro è stato salvato così com’è in %1, non cifrato: chi può leggere il file può leggere il messaggio.</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>Il testo cifrato è stato salvato in %1.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>%1 non è stato salvato: %2. Il file che c’era è rimasto com’era.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 non è stato salvato: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>%1 non è stato aperto: non è un file normale ma un dispositivo, una FIFO o un socket, che una casella di testo non legge.</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>Altri potevano leggere %1; ora puoi leggerlo solo tu.</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>La chiave non viene mai letta da un file né salvata in un file, dove sopravvivrebbe alla finestra: digitala o incollala.</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>Testi e testi cifrati (*.txt *.cyphertext);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>%1 non è stato aperto: %2. Salvalo come UTF-8 e aprilo di nuovo.</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Il blocco maiuscole è attivo</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la quota del disco è esaurita</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>il file system è di sola lettura</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>file o cartella inesistente</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>errore di input/output sul dispositivo</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>il file supererebbe la dimensione consentita dal file system</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>nessun programma lo sta leggendo</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>il programma che lo leggeva è terminato</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>è stato sostituito da un altro tipo di file durante la scrittura</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>era chiuso all’avvio del programma</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln interruzione di riga</numerusform>
            <numerusform>%Ln interruzioni di riga</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln tabulazione</numerusform>
            <numerusform>%Ln tabulazioni</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>%Ln lettera accentata o speciale</numerusform>
            <numerusform>%Ln lettere accentate o speciali</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>%Ln lettera di un’altra scrittura</numerusform>
            <numerusform>%Ln lettere di altre scritture</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>%Ln virgoletta</numerusform>
            <numerusform>%Ln virgolette</numerusform>
        </translation>
        <extra-page>quotationMark</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln dash(es)</source>
        <translation>
            <numerusform>%Ln trattino</numerusform>
            <numerusform>%Ln trattini</numerusform>
        </translation>
        <extra-page>dash</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln special space(s)</source>
        <translation>
            <numerusform>%Ln spazio speciale</numerusform>
            <numerusform>%Ln spazi speciali</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%Ln parentesi graffa, barra verticale o tilde</numerusform>
            <numerusform>%Ln parentesi graffe, barre verticali o tilde</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>%Ln segno di punteggiatura</numerusform>
            <numerusform>%Ln segni di punteggiatura</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>%Ln carattere invisibile</numerusform>
            <numerusform>%Ln caratteri invisibili</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>%Ln simbolo o emoji</numerusform>
            <numerusform>%Ln simboli o emoji</numerusform>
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
            <numerusform>e %Ln altro</numerusform>
            <numerusform>e altri %Ln</numerusform>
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
        <translation>in un istante</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>in circa %Ln secondo</numerusform>
            <numerusform>in circa %Ln secondi</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>in circa %Ln minuto</numerusform>
            <numerusform>in circa %Ln minuti</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>in circa %Ln ora</numerusform>
            <numerusform>in circa %Ln ore</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>in circa %Ln giorno</numerusform>
            <numerusform>in circa %Ln giorni</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>in circa %Ln mese</numerusform>
            <numerusform>in circa %Ln mesi</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>in circa %Ln anno</numerusform>
            <numerusform>in circa %Ln anni</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>%Ln virgoletta, trattino o puntini di sospensione tipografici letti come ciò che sostituivano</numerusform>
            <numerusform>%Ln virgolette, trattini o puntini di sospensione tipografici letti come ciò che sostituivano</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>%Ln punto in cui sono andati persi dei caratteri, indicato con %1</numerusform>
            <numerusform>%Ln punti in cui sono andati persi dei caratteri, indicati con %1</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>%Ln carattere aggiunto omesso</numerusform>
            <numerusform>%Ln caratteri aggiunti omessi</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>%Ln carattere modificato, indicato con %1</numerusform>
            <numerusform>%Ln caratteri modificati, indicati con %1</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>%Ln spazio assorbito da un a capo, ripristinato</numerusform>
            <numerusform>%Ln spazi assorbiti dagli a capo, ripristinati</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>%Ln spazio tagliato, ripristinato</numerusform>
            <numerusform>%Ln spazi tagliati, ripristinati</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>%Ln segno di citazione di risposta omesso</numerusform>
            <numerusform>%Ln segni di citazione di risposta omessi</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>Non è stato cifrato nulla: la chiave è vuota. Senza chiave, chiunque abbia questo programma può leggere il messaggio. Digita prima una chiave.</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>Non è stato cifrato nulla: nessuno dei caratteri della chiave è tra quelli usati dal cifrario (le lettere dalla A alla z senza accenti, le cifre, lo spazio e la punteggiatura comune), quindi la chiave non avrebbe alcun effetto e chiunque abbia questo programma potrebbe leggere il messaggio.</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>La chiave è vuota: decifrato come se non ci fosse alcuna chiave.</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Nessuno dei caratteri della chiave è tra quelli usati dal cifrario: decifrato come se non ci fosse alcuna chiave.</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%Ln dei caratteri della chiave non è tra quelli usati dal cifrario; la chiave funziona come se non ci fosse.</numerusform>
            <numerusform>%Ln dei caratteri della chiave non sono tra quelli usati dal cifrario; la chiave funziona come se non ci fossero.</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>Questa chiave ha già cifrato un altro messaggio. Chi possiede entrambi i testi cifrati può leggere entrambi i messaggi. Usa ogni chiave per un solo messaggio: variala in un modo noto a entrambe le parti, per esempio aggiungendo la data o un numero di messaggio.</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>Oppure spunta «Sigilla» prima di «Cifra»: un messaggio sigillato ha un flusso di chiave tutto suo, così una chiave può servire per molti messaggi.</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>Chi possiede il testo cifrato potrebbe indovinare questa chiave %1. Una chiave più lunga, fatta di varie parole scollegate tra loro, è molto più difficile da indovinare.</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>%Ln carattere omesso, che non arriverà all’altro capo: %1.</numerusform>
            <numerusform>%Ln caratteri omessi, che non arriveranno all’altro capo: %1.</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>%Ln carattere che nessun testo cifrato contiene: %1. È stato omesso, e il resto si legge come testo.</numerusform>
            <numerusform>%Ln caratteri che nessun testo cifrato contiene: %1. Sono stati omessi, e il resto si legge come testo.</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%Ln carattere che nessun testo cifrato contiene: %1. Da quel punto in poi, il testo è probabilmente alterato; richiedi di nuovo il testo cifrato.</numerusform>
            <numerusform>%Ln caratteri che nessun testo cifrato contiene: %1. Dal primo di essi in poi, il testo è probabilmente alterato; richiedi di nuovo il testo cifrato.</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>Il testo cifrato è stato modificato lungo il percorso ed è stato riparato in %Ln punto: %1. Ctrl+Z nel testo in chiaro restituisce la decifratura non riparata.</numerusform>
            <numerusform>Il testo cifrato è stato modificato lungo il percorso ed è stato riparato in %Ln punti: %1. Ctrl+Z nel testo in chiaro restituisce la decifratura non riparata.</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>Tratti del testo in chiaro che non si leggono come testo (%Ln) sono evidenziati nel testo cifrato: non sono il messaggio come è stato inviato. Richiedi di nuovo il testo cifrato dalla sua riga %1.</numerusform>
            <numerusform>Tratti del testo in chiaro che non si leggono come testo (%Ln) sono evidenziati nel testo cifrato: non sono il messaggio come è stato inviato. Richiedi di nuovo il testo cifrato dalla sua riga %1.</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>In punti la cui posizione non è certa (%Ln) un carattere è andato perso o è stato aggiunto: i caratteri lì possono essere sbagliati.</numerusform>
            <numerusform>In punti la cui posizione non è certa (%Ln) un carattere è andato perso o è stato aggiunto: i caratteri lì possono essere sbagliati.</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>Il risultato non si legge come testo: molto probabilmente la chiave non è quella del mittente, oppure il testo cifrato non è destinato a essa.</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>Sigillato, e il controllo del sigillo torna: questo è esattamente il messaggio sigillato con questa chiave.</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>Il controllo del sigillo torna per il messaggio riparato: è esattamente il messaggio che è stato sigillato.</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>Il controllo del sigillo non torna: il messaggio è stato cambiato lungo la strada, oppure la chiave non è quella del mittente. Si legge come testo, quindi molto probabilmente è stato cambiato: non fidartene e chiedi che te lo rimandino.</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>Il controllo del sigillo non torna: il messaggio è stato cambiato lungo la strada, oppure la chiave non è quella del mittente. Non si legge come testo, quindi molto probabilmente la chiave non è quella del mittente.</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>Manca l&apos;ultima riga del sigillo, il suo controllo: il messaggio è decifrato, ma nulla conferma che sia integro.</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>Sembra un messaggio sigillato a cui manca la prima riga: senza l&apos;indicatore su quella riga non si può decifrare.</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>Non c’era niente da cifrare nella casella del testo in chiaro.</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>Non c’era niente da decifrare nella casella del testo cifrato.</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>Ctrl+Z nella casella del testo in chiaro riporta ciò che conteneva.</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>Ctrl+Z nella casella del testo cifrato riporta ciò che conteneva.</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>Ciò che conteneva la casella del testo in chiaro sembra un testo cifrato: forse è stato incollato nella casella sbagliata.</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>Il blocco maiuscole è attivo: una chiave digitata in maiuscolo è un’altra chiave.</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Cifrato, %Ln carattere</numerusform>
            <numerusform>Cifrato, %Ln caratteri</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Decifrato, %Ln carattere</numerusform>
            <numerusform>Decifrato, %Ln caratteri</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>Chiave visibile</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>Chiave nascosta</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>Primo carattere omesso: %1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>Primo carattere che nessun testo cifrato contiene: %1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>Primo punto riparato: %1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>%Ln carattere sostituito con la sua forma semplice: %1.</numerusform>
            <numerusform>%Ln caratteri sostituiti con le loro forme semplici: %1.</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>supera %1 MiB, il massimo che questo programma accetta</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>contiene caratteri NUL, quindi non è un file di testo (oppure è UTF-16 senza marcatore dell’ordine dei byte)</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>non è né in UTF-8 né in UTF-16 con il marcatore dell’ordine dei byte</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>il suo UTF-16 è danneggiato, troncato a metà di un carattere</translation>
        <extra-page>-</extra-page>
    </message>
</context>
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>Nascondi la chiave</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Mostra la chiave</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>Nasconde di nuovo la chiave; %1 fa lo stesso da qualsiasi punto della finestra</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>Rende leggibile la chiave; %1 fa lo stesso da qualsiasi punto della finestra</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>Chiave, visibile</translation>
    </message>
    <message>
        <source>Key, %1</source>
        <translation>Chiave, %1</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Chiudi l’avviso (Esc)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Sono evidenziati nella casella; fai clic qui o premi %1 per andare al primo.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln carattere</numerusform>
            <numerusform>%Ln caratteri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>Si&amp;gilla</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Sigilla</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>Sigilla il messaggio: un indicatore nuovo gli dà un flusso di chiave tutto suo, così una chiave può servire per molti messaggi, e un controllo dice all&apos;altro capo se è arrivato integro. Il cifrario semplice lo legge ancora, con la chiave seguita dall&apos;indicatore come chiave.</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>Senza --encrypt né --decrypt apre la sua finestra; in tal caso si intendono le consuete opzioni di Qt, come -platform NAME.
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
        <translation>Cifra e decifra testo con un cifrario a flusso di chiave basato su un mazzo di 93 carte.
%1
La chiave viene da --key-file, altrimenti da una richiesta sul terminale che non mostra ciò che si digita (chiesta due volte per cifrare); mai dalla riga di comando. INPUT è testo UTF-8 (o UTF-16 con il suo marcatore dell’ordine dei byte) fino a 16 MiB; senza, o con -, si legge lo standard input. Una chiave vale per un solo messaggio: due messaggi con la stessa chiave possono essere letti insieme.

Stato di uscita: 0 fatto, 1 non è stato possibile leggere l’input o non è testo, o scrivere l’output, 2 nessuna chiave utilizzabile o argomenti non compresi, 3 decifrato, ma il testo in chiaro non si legge come testo, in tutto o in parte (probabilmente non è la chiave del mittente, o un danno che non si è potuto riparare); con 1 e 2 non viene scritto nulla.

Esempi:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>Cifra INPUT in un testo cifrato.</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>Decifra INPUT, riparando ciò che posta e chat hanno fatto al testo cifrato lungo il percorso.</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>Legge la chiave da FILE (il suo unico a capo finale non fa parte della chiave).</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>Scrive il risultato in FILE invece che sullo standard output, sostituendolo solo quando tutto è scritto.</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>Con --decrypt: nessuna riparazione, la decifratura dei caratteri del testo cifrato così come sono.</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>Con --encrypt: scrive prima le lettere accentate, le altre scritture e i segni tipografici con le lettere semplici del cifrario («Chère» come «Chere»), così che non vengano omessi.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>Il testo da cifrare o decifrare.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>lo standard input</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>lo standard output</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>impossibile scrivere %1: è il file della chiave</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>impossibile leggere il file della chiave %1: %2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>Chiave: </translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>Di nuovo la chiave: </translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>nessuna chiave: non c’è un terminale su cui chiederla; indicala con --key-file FILE</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>nessuna chiave inserita</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>le due chiavi sono diverse; non è stato cifrato nulla</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>digita il messaggio, poi Ctrl+Z e Invio su una riga a sé per terminarlo</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>digita il messaggio, poi Ctrl+D su una riga a sé per terminarlo</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>cifratura in corso… %1%</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>decifratura in corso… %1%</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>altri potevano leggere %1; poiché contiene il testo in chiaro, ora può leggerlo solo il suo proprietario</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>--encrypt e --decrypt si escludono a vicenda</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>indica --encrypt o --decrypt</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>al massimo un INPUT</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>--exact va solo con --decrypt</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>--replace va solo con --encrypt</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>--seal va solo con --encrypt: --decrypt riconosce da sé un messaggio sigillato</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (vedi %2 --help)</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>non è stato cifrato nulla: la chiave è vuota, e senza chiave chiunque abbia questo programma può leggere il messaggio</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>non è stato cifrato nulla: nessuno dei caratteri della chiave è tra quelli usati dal cifrario (le lettere dalla A alla z senza accenti, le cifre, lo spazio e la punteggiatura comune), quindi chiunque abbia questo programma potrebbe leggere il messaggio</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>avviso: la chiave è vuota; decifrato come senza chiave</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>avviso: nessuno dei caratteri della chiave è tra quelli usati dal cifrario; decifrato come senza chiave</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>nota: %Ln dei caratteri della chiave non è tra quelli usati dal cifrario; la chiave funziona come se non ci fosse</numerusform>
            <numerusform>nota: %Ln dei caratteri della chiave non sono tra quelli usati dal cifrario; la chiave funziona come se non ci fossero</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>avviso: il file della chiave %1 è accessibile ad altri utenti (permessi %2); rendilo solo tuo con: chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>avviso: chi ha il testo cifrato potrebbe indovinare questa chiave %1; una chiave più lunga, fatta di più parole senza legame tra loro, è molto più difficile da indovinare</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>nota: %Ln carattere omesso, che non arriverà all’altro capo: %1</numerusform>
            <numerusform>nota: %Ln caratteri omessi, che non arriveranno all’altro capo: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>nota: %Ln carattere che nessun testo cifrato contiene: %1; omesso, e il resto si legge come testo</numerusform>
            <numerusform>nota: %Ln caratteri che nessun testo cifrato contiene: %1; omessi, e il resto si legge come testo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>avviso: %Ln carattere che nessun testo cifrato contiene: %1; da lì in poi il testo è probabilmente alterato, quindi fatti rimandare il testo cifrato</numerusform>
            <numerusform>avviso: %Ln caratteri che nessun testo cifrato contiene: %1; dal primo di essi in poi il testo è probabilmente alterato, quindi fatti rimandare il testo cifrato</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>nota: %Ln carattere scritto con le lettere semplici del cifrario</numerusform>
            <numerusform>nota: %Ln caratteri scritti con le lettere semplici del cifrario</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>suggerimento: --replace scrive le lettere accentate, le altre scritture e i segni tipografici con lettere semplici invece di ometterli</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>nota: il testo cifrato è stato modificato lungo il percorso ed è stato riparato in %Ln punto: %1; --exact dà la decifratura così com’è</numerusform>
            <numerusform>nota: il testo cifrato è stato modificato lungo il percorso ed è stato riparato in %Ln punti: %1; --exact dà la decifratura così com’è</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>avviso: il testo in chiaro non si legge come testo in alcuni tratti (%Ln), caratteri %1: non sono il messaggio come è stato inviato; richiedi di nuovo il testo cifrato dalla sua riga %2</numerusform>
            <numerusform>avviso: il testo in chiaro non si legge come testo in alcuni tratti (%Ln), caratteri %1: non sono il messaggio come è stato inviato; richiedi di nuovo il testo cifrato dalla sua riga %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>nota: punti del testo in chiaro che possono essere sbagliati (%Ln), caratteri %1: lì un carattere è andato perso o è stato aggiunto e la sua posizione non è certa</numerusform>
            <numerusform>nota: punti del testo in chiaro che possono essere sbagliati (%Ln), caratteri %1: lì un carattere è andato perso o è stato aggiunto e la sua posizione non è certa</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>avviso: il testo in chiaro sembra una sequenza di caratteri casuali, e nessuna riparazione è servita: molto probabilmente questa non è la chiave con cui il messaggio è stato cifrato</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>avviso: il testo in chiaro sembra una sequenza di caratteri casuali: molto probabilmente questa non è la chiave con cui il messaggio è stato cifrato, oppure il testo cifrato è stato modificato lungo il percorso (ometti --exact per farlo riparare)</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avviso: %1</translation>
    </message>
    <message>
        <source>With --encrypt: seals the message. A fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it: the key followed by the indicator, as the key of the lines between the first and the last.</source>
        <translation>Con --encrypt: sigilla il messaggio. Un indicatore nuovo gli dà un flusso di chiave tutto suo, così una chiave può servire per molti messaggi, e un controllo dice all&apos;altro capo se è arrivato integro. Il cifrario semplice lo legge ancora: la chiave seguita dall&apos;indicatore, come chiave delle righe tra la prima e l&apos;ultima.</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>--decrypt riconosce da sé un messaggio sigillato. Stato di uscita 3: il suo controllo non torna, oppure manca la sua prima o ultima riga; il testo in chiaro viene scritto comunque.</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>nota: l’input non contiene nulla da cifrare; il testo cifrato è vuoto</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>nota: l’input non contiene nulla da decifrare; il testo in chiaro è vuoto</translation>
    </message>
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>C&amp;hiave:</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation>&amp;Testo in chiaro:</translation>
    </message>
    <message>
        <source>&amp;Cyphertext:</source>
        <translation>Testo ci&amp;frato:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Cifra</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Decifra</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>Veldramo – programma di cifratura Solitaire</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>Testo in chiaro</translation>
    </message>
    <message>
        <source>Cyphertext</source>
        <translation>Testo cifrato</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Decifra</translation>
    </message>
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>&amp;Sostituisci e cifra di nuovo</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>Sposta&amp;lo nel testo cifrato e decifra</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>Sono segnati nella casella; fai clic qui, oppure premi Invio qui o %1 ovunque, per andare al primo.</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>Questa pagina non stima in quanto tempo una chiave potrebbe essere indovinata: usa più parole senza legami tra loro.</translation>
    </message>
</context>
</TS>
