<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>Ocultar a chave</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Mostrar a chave</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>Oculta a chave de novo; %1 faz o mesmo de qualquer lugar da janela</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>Deixa a chave legível; %1 faz o mesmo de qualquer lugar da janela</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>Chave, visível</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Fechar o aviso (Esc)</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Fechar o aviso</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message numerus="yes">
        <source>%n line break(s)</source>
        <translation>
            <numerusform>%n quebra de linha</numerusform>
            <numerusform>%n quebras de linha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tab(s)</source>
        <translation>
            <numerusform>%n tabulação</numerusform>
            <numerusform>%n tabulações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) with accents</source>
        <translation>
            <numerusform>%n letra acentuada</numerusform>
            <numerusform>%n letras acentuadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) of other scripts</source>
        <translation>
            <numerusform>%n letra de outra escrita</numerusform>
            <numerusform>%n letras de outras escritas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quotation mark(s)</source>
        <translation>
            <numerusform>%n aspa</numerusform>
            <numerusform>%n aspas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dash(es)</source>
        <translation>
            <numerusform>%n travessão</numerusform>
            <numerusform>%n travessões</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n special space(s)</source>
        <translation>
            <numerusform>%n espaço especial</numerusform>
            <numerusform>%n espaços especiais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%n sinal de chaves, barra vertical ou til</numerusform>
            <numerusform>%n sinais de chaves, barras verticais ou tis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punctuation mark(s)</source>
        <translation>
            <numerusform>%n sinal de pontuação</numerusform>
            <numerusform>%n sinais de pontuação</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol(s) or emoji</source>
        <translation>
            <numerusform>%n símbolo ou emoji</numerusform>
            <numerusform>%n símbolos ou emojis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n invisible character(s)</source>
        <translation>
            <numerusform>%n caractere invisível</numerusform>
            <numerusform>%n caracteres invisíveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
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
        <translation>Nada foi cifrado: a chave está vazia. Sem chave, qualquer pessoa com este programa pode ler a mensagem. Digite uma chave primeiro.</translation>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>Nada foi cifrado: nenhum dos caracteres da chave é dos que a cifra usa (as letras de A a z sem acentos, os dígitos, o espaço e a pontuação comum), então a chave não cifraria nada e qualquer pessoa com este programa poderia ler a mensagem.</translation>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>A chave está vazia: decifrado como se não houvesse chave.</translation>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Nenhum dos caracteres da chave é dos que a cifra usa: decifrado como se não houvesse chave.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%n dos caracteres da chave não é dos que a cifra usa; a chave funciona como se ele não estivesse lá.</numerusform>
            <numerusform>%n dos caracteres da chave não são dos que a cifra usa; a chave funciona como se eles não estivessem lá.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>%n caractere omitido, que não chegará ao outro lado: %1.</numerusform>
            <numerusform>%n caracteres omitidos, que não chegarão ao outro lado: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%n caractere que nenhum texto cifrado contém: %1. A partir dele, o texto provavelmente está corrompido; peça o texto cifrado de novo.</numerusform>
            <numerusform>%n caracteres que nenhum texto cifrado contém: %1. A partir do primeiro deles, o texto provavelmente está corrompido; peça o texto cifrado de novo.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Eles estão destacados na caixa; clique aqui ou pressione %1 para ir ao primeiro.</translation>
    </message>
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>C&amp;have:</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation>&amp;Texto claro:</translation>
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
        <translation>&amp;Decifrar</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>Veldramo – programa de criptografia Solitaire</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>Texto claro</translation>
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
        <translation>Decifrar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts typed text with a 93-card deck keystream cipher, in one window.
The standard Qt options, such as -platform NAME, are understood too.</source>
        <translation>Cifra e decifra texto digitado com uma cifra de fluxo baseada em um baralho de 93 cartas, em uma única janela.
As opções padrão do Qt, como -platform NOME, também são aceitas.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Exibe esta ajuda.</translation>
    </message>
</context>
</TS>
