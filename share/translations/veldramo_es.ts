<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>&amp;Abrir un archivo de texto…</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>&amp;Guardar en un archivo…</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>Suelte un solo archivo cada vez: se ha soltado %Ln archivo y no se ha abierto ninguno.</numerusform>
            <numerusform>Suelte un solo archivo cada vez: se han soltado %Ln archivos y no se ha abierto ninguno.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>Abrir un archivo de texto como texto en claro</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>Abrir un archivo de texto como texto cifrado</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>Guardar el texto en claro, sin cifrar</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>Guardar el texto cifrado</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>texto-en-claro.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>texto-cifrado.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>No se ha abierto %1: es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>No se ha abierto %1: %2.</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>El texto en claro se ha guardado tal cual en %1, sin cifrar: quien pueda leer el archivo puede leer el mensaje.</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>El texto cifrado se ha guardado en %1.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>No se ha guardado %1: %2. El archivo que había sigue como estaba.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>No se ha guardado %1: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>No se ha abierto %1: no es un archivo normal sino un dispositivo, un FIFO o un socket, que un cuadro de texto no lee.</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>Otros podían leer %1; ahora solo usted puede leerlo.</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>La clave nunca se lee de un archivo ni se guarda en uno, donde sobreviviría a la ventana: escríbala o péguela.</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>Textos y textos cifrados (*.txt *.cyphertext);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>No se ha abierto %1: %2. Guárdelo como UTF-8 y vuelva a abrirlo.</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Bloq Mayús está activado</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>no queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco se ha agotado</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>no existe ese archivo o carpeta</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>error de entrada/salida en el dispositivo</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>el archivo superaría el tamaño que permite el sistema de archivos</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>ningún programa lo está leyendo</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>el programa que lo leía ha terminado</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>se sustituyó por otro tipo de archivo mientras se escribía</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>estaba cerrada cuando se inició el programa</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln salto de línea</numerusform>
            <numerusform>%Ln saltos de línea</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln tabulación</numerusform>
            <numerusform>%Ln tabulaciones</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>%Ln letra con acento o especial</numerusform>
            <numerusform>%Ln letras con acento o especiales</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>%Ln letra de otra escritura</numerusform>
            <numerusform>%Ln letras de otras escrituras</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>%Ln comilla</numerusform>
            <numerusform>%Ln comillas</numerusform>
        </translation>
        <extra-page>quotationMark</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln dash(es)</source>
        <translation>
            <numerusform>%Ln guion</numerusform>
            <numerusform>%Ln guiones</numerusform>
        </translation>
        <extra-page>dash</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln special space(s)</source>
        <translation>
            <numerusform>%Ln espacio especial</numerusform>
            <numerusform>%Ln espacios especiales</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%Ln llave, barra vertical o virgulilla</numerusform>
            <numerusform>%Ln llaves, barras verticales o virgulillas</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>%Ln signo de puntuación</numerusform>
            <numerusform>%Ln signos de puntuación</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>%Ln carácter invisible</numerusform>
            <numerusform>%Ln caracteres invisibles</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>%Ln símbolo o emoji</numerusform>
            <numerusform>%Ln símbolos o emojis</numerusform>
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
            <numerusform>y %Ln más</numerusform>
            <numerusform>y %Ln más</numerusform>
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
        <translation>en un instante</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>en aproximadamente %Ln segundo</numerusform>
            <numerusform>en aproximadamente %Ln segundos</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>en aproximadamente %Ln minuto</numerusform>
            <numerusform>en aproximadamente %Ln minutos</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>en aproximadamente %Ln hora</numerusform>
            <numerusform>en aproximadamente %Ln horas</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>en aproximadamente %Ln día</numerusform>
            <numerusform>en aproximadamente %Ln días</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>en aproximadamente %Ln mes</numerusform>
            <numerusform>en aproximadamente %Ln meses</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>en aproximadamente %Ln año</numerusform>
            <numerusform>en aproximadamente %Ln años</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>%Ln comilla, guion o puntos suspensivos tipográficos leídos como lo que sustituían</numerusform>
            <numerusform>%Ln comillas, guiones o puntos suspensivos tipográficos leídos como lo que sustituían</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>%Ln lugar donde se perdieron caracteres, marcado con %1</numerusform>
            <numerusform>%Ln lugares donde se perdieron caracteres, marcados con %1</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>%Ln carácter añadido omitido</numerusform>
            <numerusform>%Ln caracteres añadidos omitidos</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>%Ln carácter cambiado, marcado con %1</numerusform>
            <numerusform>%Ln caracteres cambiados, marcados con %1</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>%Ln espacio que se comió un salto de línea, repuesto</numerusform>
            <numerusform>%Ln espacios que se comieron los saltos de línea, repuestos</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>%Ln espacio recortado, repuesto</numerusform>
            <numerusform>%Ln espacios recortados, repuestos</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>%Ln marca de cita de respuesta omitida</numerusform>
            <numerusform>%Ln marcas de cita de respuesta omitidas</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>No se ha cifrado nada: la clave está vacía. Sin clave, cualquiera que tenga este programa puede leer el mensaje. Escriba primero una clave.</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>No se ha cifrado nada: ninguno de los caracteres de la clave es de los que usa el cifrado (las letras de la A a la z sin acentos, las cifras, el espacio y los signos de puntuación habituales), así que la clave no tendría ningún efecto y cualquiera que tenga este programa podría leer el mensaje.</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>La clave está vacía: se ha descifrado como si no hubiera clave.</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Ninguno de los caracteres de la clave es de los que usa el cifrado: se ha descifrado como si no hubiera clave.</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%Ln de los caracteres de la clave no es de los que usa el cifrado; la clave funciona como si no estuviera.</numerusform>
            <numerusform>%Ln de los caracteres de la clave no son de los que usa el cifrado; la clave funciona como si no estuvieran.</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>Esta clave ya ha cifrado otro mensaje. Quien tenga ambos textos cifrados puede leer ambos mensajes. Use cada clave para un solo mensaje: varíela de una forma que ambas partes conozcan, por ejemplo añadiendo la fecha o un número de mensaje.</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>O marque «Sellar» antes de «Cifrar»: un mensaje sellado tiene un flujo de clave propio, de modo que una clave puede servir para muchos mensajes.</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>Quien tenga el texto cifrado podría adivinar esta clave %1. Una clave más larga, de varias palabras sin relación entre sí, es mucho más difícil de adivinar.</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>%Ln carácter omitido, que no llegará al otro extremo: %1.</numerusform>
            <numerusform>%Ln caracteres omitidos, que no llegarán al otro extremo: %1.</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>%Ln carácter que ningún texto cifrado contiene: %1. Se omitió, y el resto se lee como texto.</numerusform>
            <numerusform>%Ln caracteres que ningún texto cifrado contiene: %1. Se omitieron, y el resto se lee como texto.</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%Ln carácter que ningún texto cifrado contiene: %1. A partir de él, el texto probablemente esté alterado; pida de nuevo el texto cifrado.</numerusform>
            <numerusform>%Ln caracteres que ningún texto cifrado contiene: %1. A partir del primero de ellos, el texto probablemente esté alterado; pida de nuevo el texto cifrado.</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>El texto cifrado se modificó por el camino y se ha reparado en %Ln lugar: %1. Ctrl+Z en el texto en claro devuelve el descifrado sin reparar.</numerusform>
            <numerusform>El texto cifrado se modificó por el camino y se ha reparado en %Ln lugares: %1. Ctrl+Z en el texto en claro devuelve el descifrado sin reparar.</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>Tramos del texto en claro que no se leen como texto (%Ln) están resaltados en el texto cifrado: no son el mensaje tal como se envió. Pida de nuevo el texto cifrado desde su línea %1.</numerusform>
            <numerusform>Tramos del texto en claro que no se leen como texto (%Ln) están resaltados en el texto cifrado: no son el mensaje tal como se envió. Pida de nuevo el texto cifrado desde su línea %1.</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>En lugares cuya posición no es segura (%Ln) se perdió o se añadió un carácter: los caracteres de ahí pueden estar mal.</numerusform>
            <numerusform>En lugares cuya posición no es segura (%Ln) se perdió o se añadió un carácter: los caracteres de ahí pueden estar mal.</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>El resultado no se lee como texto: lo más probable es que la clave no sea la del remitente o que el texto cifrado no sea para ella.</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>Sellado, y la comprobación del sello es correcta: este es exactamente el mensaje que se selló con esta clave.</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>La comprobación del sello es correcta para el mensaje reparado: es exactamente el mensaje que se selló.</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>La comprobación del sello falla: el mensaje se cambió por el camino, o la clave no es la del remitente. Se lee como texto, así que lo más probable es que se haya cambiado: no confíe en él y pida que se lo envíen de nuevo.</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>La comprobación del sello falla: el mensaje se cambió por el camino, o la clave no es la del remitente. No se lee como texto, así que lo más probable es que la clave no sea la del remitente.</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>Falta la última línea del sello, su comprobación: el mensaje está descifrado, pero nada confirma que esté completo.</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>Esto parece un mensaje sellado al que le falta la primera línea: sin el indicador de esa línea no se puede descifrar.</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>No había nada que cifrar en el cuadro del texto en claro.</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>No había nada que descifrar en el cuadro del texto cifrado.</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>Ctrl+Z en el cuadro del texto en claro recupera lo que contenía.</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>Ctrl+Z en el cuadro del texto cifrado recupera lo que contenía.</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>Lo que contenía el cuadro del texto en claro parece un texto cifrado: quizá se pegó en el cuadro equivocado.</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>Bloq Mayús está activado: una clave escrita en mayúsculas es otra clave.</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Cifrado, %Ln carácter</numerusform>
            <numerusform>Cifrado, %Ln caracteres</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Descifrado, %Ln carácter</numerusform>
            <numerusform>Descifrado, %Ln caracteres</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>Clave visible</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>Clave oculta</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>Primer carácter omitido: %1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>Primer carácter que ningún texto cifrado contiene: %1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>Primer lugar reparado: %1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>%Ln carácter sustituido por su forma simple: %1.</numerusform>
            <numerusform>%Ln caracteres sustituidos por sus formas simples: %1.</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>ocupa más de %1 MiB, el máximo que admite este programa</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>contiene caracteres NUL, así que no es un archivo de texto (o es UTF-16 sin marca de orden de bytes)</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>no está ni en UTF-8 ni en UTF-16 con marca de orden de bytes</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>su UTF-16 está dañado, cortado a mitad de un carácter</translation>
        <extra-page>-</extra-page>
    </message>
</context>
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>Ocultar la clave</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Mostrar la clave</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>Vuelve a ocultar la clave; %1 hace lo mismo desde cualquier lugar de la ventana</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>Muestra la clave a la vista; %1 hace lo mismo desde cualquier lugar de la ventana</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>Clave, visible</translation>
    </message>
    <message>
        <source>Key, %1</source>
        <translation>Clave, %1</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Cerrar el aviso (Esc)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Están resaltados en el cuadro; haga clic aquí o pulse %1 para ir al primero.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln carácter</numerusform>
            <numerusform>%Ln caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>&amp;Sellar</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Sellar</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>Sella el mensaje: un indicador nuevo le da un flujo de clave propio, de modo que una clave puede servir para muchos mensajes, y una comprobación indica en el otro extremo si llegó completo. El cifrado simple lo sigue leyendo, con la clave seguida del indicador como clave.</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>Sin --encrypt ni --decrypt abre su ventana; entonces se entienden las opciones habituales de Qt, como -platform NAME.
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
        <translation>Cifra y descifra texto con un cifrado de flujo de clave basado en una baraja de 93 cartas.
%1
La clave viene de --key-file o, si no, de una petición en el terminal que no muestra lo que se escribe (se pide dos veces al cifrar); nunca de la línea de órdenes. INPUT es texto UTF-8 (o UTF-16 con su marca de orden de bytes) de hasta 16 MiB; sin él, o con -, se lee la entrada estándar. Una clave es para un solo mensaje: dos mensajes con la misma clave pueden leerse juntos.

Estado de salida: 0 hecho, 1 no se pudo leer la entrada o no es texto, o no se pudo escribir la salida, 2 ninguna clave utilizable o argumentos no entendidos, 3 descifrado, pero el texto en claro no se lee como texto, en todo o en parte (probablemente no es la clave del remitente, o un daño que no se pudo reparar); con 1 y 2 no se escribe nada.

Ejemplos:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>Cifra INPUT en un texto cifrado.</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>Descifra INPUT y repara lo que el correo y el chat le hicieron al texto cifrado por el camino.</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>Lee la clave de FILE (su único salto de línea final no forma parte de la clave).</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>Escribe el resultado en FILE en vez de en la salida estándar, y solo lo reemplaza cuando todo está escrito.</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>Con --decrypt: sin reparar, el descifrado de los caracteres del texto cifrado tal como están.</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>Con --encrypt: escribe primero las letras con acento, las de otras escrituras y los signos tipográficos con las letras simples del cifrado («Chère» como «Chere»), para que no se omitan.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>El texto que se va a cifrar o descifrar.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>no se puede escribir %1: es el archivo de clave</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>no se puede leer el archivo de clave %1: %2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>Clave: </translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>Clave otra vez: </translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>no hay clave: no hay ningún terminal en el que pedirla; indíquela con --key-file FILE</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>no se ha dado ninguna clave</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>las dos claves no coinciden; no se ha cifrado nada</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>escriba el mensaje y luego Ctrl+Z e Intro en una línea aparte para terminarlo</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>escriba el mensaje y luego Ctrl+D en una línea aparte para terminarlo</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>cifrando… %1&#xa0;%</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>descifrando… %1&#xa0;%</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>otros podían leer %1; al contener el texto en claro, ahora solo su propietario puede leerlo</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>--encrypt y --decrypt se excluyen mutuamente</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>indique --encrypt o --decrypt</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>como mucho un INPUT</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>--exact solo va con --decrypt</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>--replace solo va con --encrypt</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>--seal solo va con --encrypt: --decrypt reconoce por sí solo un mensaje sellado</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (véase %2 --help)</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>no se ha cifrado nada: la clave está vacía, y sin clave cualquiera que tenga este programa puede leer el mensaje</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>no se ha cifrado nada: ninguno de los caracteres de la clave es de los que usa el cifrado (las letras de la A a la z sin acentos, las cifras, el espacio y los signos de puntuación habituales), así que cualquiera que tenga este programa podría leer el mensaje</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>aviso: la clave está vacía; se ha descifrado como si no hubiera clave</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>aviso: ninguno de los caracteres de la clave es de los que usa el cifrado; se ha descifrado como si no hubiera clave</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>nota: %Ln de los caracteres de la clave no es de los que usa el cifrado; la clave funciona como si no estuviera</numerusform>
            <numerusform>nota: %Ln de los caracteres de la clave no son de los que usa el cifrado; la clave funciona como si no estuvieran</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>aviso: el archivo de clave %1 está abierto a otros usuarios (permisos %2); hágalo solo suyo con: chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>aviso: quien tenga el texto cifrado podría adivinar esta clave %1; una clave más larga, de varias palabras sin relación entre sí, es mucho más difícil de adivinar</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>nota: %Ln carácter omitido, que no llegará al otro extremo: %1</numerusform>
            <numerusform>nota: %Ln caracteres omitidos, que no llegarán al otro extremo: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>nota: %Ln carácter que ningún texto cifrado contiene: %1; omitido, y el resto se lee como texto</numerusform>
            <numerusform>nota: %Ln caracteres que ningún texto cifrado contiene: %1; omitidos, y el resto se lee como texto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>aviso: %Ln carácter que ningún texto cifrado contiene: %1; a partir de él, el texto probablemente esté alterado, así que pida de nuevo el texto cifrado</numerusform>
            <numerusform>aviso: %Ln caracteres que ningún texto cifrado contiene: %1; a partir del primero de ellos, el texto probablemente esté alterado, así que pida de nuevo el texto cifrado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>nota: %Ln carácter escrito con las letras simples del cifrado</numerusform>
            <numerusform>nota: %Ln caracteres escritos con las letras simples del cifrado</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>consejo: --replace escribe las letras con acento, las de otras escrituras y los signos tipográficos con letras simples en lugar de omitirlos</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>nota: el texto cifrado se modificó por el camino y se ha reparado en %Ln lugar: %1; --exact da el descifrado tal como está</numerusform>
            <numerusform>nota: el texto cifrado se modificó por el camino y se ha reparado en %Ln lugares: %1; --exact da el descifrado tal como está</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>aviso: el texto en claro no se lee como texto en algunos tramos (%Ln), caracteres %1: no son el mensaje tal como se envió; pida de nuevo el texto cifrado desde su línea %2</numerusform>
            <numerusform>aviso: el texto en claro no se lee como texto en algunos tramos (%Ln), caracteres %1: no son el mensaje tal como se envió; pida de nuevo el texto cifrado desde su línea %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>nota: lugares del texto en claro que pueden estar mal (%Ln), caracteres %1: ahí se perdió o se añadió un carácter y su posición no es segura</numerusform>
            <numerusform>nota: lugares del texto en claro que pueden estar mal (%Ln), caracteres %1: ahí se perdió o se añadió un carácter y su posición no es segura</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>aviso: el texto en claro parece una serie de caracteres al azar, y ninguna reparación lo ha arreglado: lo más probable es que esta no sea la clave con la que se cifró el mensaje</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>aviso: el texto en claro parece una serie de caracteres al azar: lo más probable es que esta no sea la clave con la que se cifró el mensaje, o que el texto cifrado se modificara por el camino (omita --exact para que se repare)</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>With --encrypt: seals the message. A fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it: the key followed by the indicator, as the key of the lines between the first and the last.</source>
        <translation>Con --encrypt: sella el mensaje. Un indicador nuevo le da un flujo de clave propio, de modo que una clave puede servir para muchos mensajes, y una comprobación indica en el otro extremo si llegó completo. El cifrado simple lo sigue leyendo: la clave seguida del indicador, como clave de las líneas entre la primera y la última.</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>--decrypt reconoce por sí solo un mensaje sellado. Código de salida 3: su comprobación falla, o falta su primera o su última línea; el texto en claro se escribe de todos modos.</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>nota: la entrada no contiene nada que cifrar; el texto cifrado está vacío</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>nota: la entrada no contiene nada que descifrar; el texto en claro está vacío</translation>
    </message>
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>C&amp;lave:</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation>&amp;Texto en claro:</translation>
    </message>
    <message>
        <source>&amp;Cyphertext:</source>
        <translation>Texto ci&amp;frado:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Cifrar</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Descifrar</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>Veldramo – programa de cifrado Solitaire</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>Texto en claro</translation>
    </message>
    <message>
        <source>Cyphertext</source>
        <translation>Texto cifrado</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Descifrar</translation>
    </message>
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>&amp;Reemplazar y cifrar de nuevo</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>&amp;Moverlo al texto cifrado y descifrar</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>Están marcados en el cuadro; haga clic aquí, o pulse Intro aquí o %1 en cualquier lugar, para ir al primero.</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>Esta página no estima en cuánto tiempo podría adivinarse una clave: use varias palabras sin relación entre sí.</translation>
    </message>
</context>
</TS>
