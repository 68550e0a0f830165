<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
        <source>Key</source>
        <translation>Clave</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Cerrar el aviso (Esc)</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Cerrar el aviso</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message numerus="yes">
        <source>%n line break(s)</source>
        <translation>
            <numerusform>%n salto de línea</numerusform>
            <numerusform>%n saltos de línea</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tab(s)</source>
        <translation>
            <numerusform>%n tabulación</numerusform>
            <numerusform>%n tabulaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) with accents</source>
        <translation>
            <numerusform>%n letra con acento</numerusform>
            <numerusform>%n letras con acento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) of other scripts</source>
        <translation>
            <numerusform>%n letra de otra escritura</numerusform>
            <numerusform>%n letras de otras escrituras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quotation mark(s)</source>
        <translation>
            <numerusform>%n comilla</numerusform>
            <numerusform>%n comillas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dash(es)</source>
        <translation>
            <numerusform>%n guion</numerusform>
            <numerusform>%n guiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n special space(s)</source>
        <translation>
            <numerusform>%n espacio especial</numerusform>
            <numerusform>%n espacios especiales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%n llave, barra vertical o virgulilla</numerusform>
            <numerusform>%n llaves, barras verticales o virgulillas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punctuation mark(s)</source>
        <translation>
            <numerusform>%n signo de puntuación</numerusform>
            <numerusform>%n signos de puntuación</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol(s) or emoji</source>
        <translation>
            <numerusform>%n símbolo o emoji</numerusform>
            <numerusform>%n símbolos o emojis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n invisible character(s)</source>
        <translation>
            <numerusform>%n carácter invisible</numerusform>
            <numerusform>%n caracteres invisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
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
        <translation>No se ha cifrado nada: la clave está vacía. Sin clave, cualquiera que tenga este programa puede leer el mensaje. Escriba primero una clave.</translation>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>No se ha cifrado nada: ninguno de los caracteres de la clave es de los que usa el cifrado (las letras de la A a la z sin acentos, las cifras, el espacio y los signos de puntuación habituales), así que la clave no cifraría nada y cualquiera que tenga este programa podría leer el mensaje.</translation>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>La clave está vacía: se ha descifrado como si no hubiera clave.</translation>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Ninguno de los caracteres de la clave es de los que usa el cifrado: se ha descifrado como si no hubiera clave.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%n de los caracteres de la clave no es de los que usa el cifrado; la clave funciona como si no estuviera.</numerusform>
            <numerusform>%n de los caracteres de la clave no son de los que usa el cifrado; la clave funciona como si no estuvieran.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>%n carácter omitido, que no llegará al otro extremo: %1.</numerusform>
            <numerusform>%n caracteres omitidos, que no llegarán al otro extremo: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%n carácter que ningún texto cifrado contiene: %1. A partir de él, el texto probablemente esté alterado; pida de nuevo el texto cifrado.</numerusform>
            <numerusform>%n caracteres que ningún texto cifrado contiene: %1. A partir del primero de ellos, el texto probablemente esté alterado; pida de nuevo el texto cifrado.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Están resaltados en el cuadro; haga clic aquí o pulse %1 para ir al primero.</translation>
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
</context>
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts typed text with a 93-card deck keystream cipher, in one window.
The standard Qt options, such as -platform NAME, are understood too.</source>
        <translation>Cifra y descifra texto escrito con un cifrado de flujo basado en una baraja de 93 cartas, en una sola ventana.
También se admiten las opciones estándar de Qt, como -platform NOMBRE.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
</context>
</TS>
