<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>&amp;Abrir um arquivo de texto…</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>Sal&amp;var em um arquivo…</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>Solte um arquivo por vez: %Ln arquivo foi solto e nenhum foi aberto.</numerusform>
            <numerusform>Solte um arquivo por vez: %Ln arquivos foram soltos e nenhum foi aberto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>Abrir um arquivo de texto como texto claro</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>Abrir um arquivo de texto como texto cifrado</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>Salvar o texto claro, sem cifrar</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>Salvar o texto cifrado</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>texto-claro.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>texto-cifrado.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>%1 não foi aberto: é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>%1 não foi aberto: %2.</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>O texto claro foi salvo como está em %1, sem cifrar: quem puder ler o arquivo pode ler a mensagem.</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>O texto cifrado foi salvo em %1.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>%1 não foi salvo: %2. O arquivo que estava lá continua como estava.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 não foi salvo: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>%1 não foi aberto: não é um arquivo comum, mas um dispositivo, um FIFO ou um soquete, que uma caixa de texto não lê.</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>Outras pessoas podiam ler %1; agora só você pode lê-lo.</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>A chave nunca é lida de um arquivo nem salva em um, onde sobreviveria à janela: digite-a ou cole-a.</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>Textos e textos cifrados (*.txt *.cyphertext);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>%1 não foi aberto: %2. Salve-o como UTF-8 e abra-o de novo.</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock está ativado</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>não há espaço livre no dispositivo</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>a cota de disco se esgotou</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>o sistema de arquivos é somente leitura</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>erro de entrada/saída no dispositivo</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>o arquivo ficaria maior do que o sistema de arquivos permite</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>nenhum programa está lendo dele</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>o programa que lia dele terminou</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>foi substituído por outro tipo de arquivo durante a gravação</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>estava fechada quando o programa começou</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln quebra de linha</numerusform>
            <numerusform>%Ln quebras de linha</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln tabulação</numerusform>
            <numerusform>%Ln tabulações</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>%Ln letra acentuada ou especial</numerusform>
            <numerusform>%Ln letras acentuadas ou especiais</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>%Ln letra de outra escrita</numerusform>
            <numerusform>%Ln letras de outras escritas</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>%Ln aspa</numerusform>
            <numerusform>%Ln aspas</numerusform>
        </translation>
        <extra-page>quotationMark</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln dash(es)</source>
        <translation>
            <numerusform>%Ln travessão</numerusform>
            <numerusform>%Ln travessões</numerusform>
        </translation>
        <extra-page>dash</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln special space(s)</source>
        <translation>
            <numerusform>%Ln espaço especial</numerusform>
            <numerusform>%Ln espaços especiais</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%Ln sinal de chaves, barra vertical ou til</numerusform>
            <numerusform>%Ln sinais de chaves, barras verticais ou tis</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>%Ln sinal de pontuação</numerusform>
            <numerusform>%Ln sinais de pontuação</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>%Ln caractere invisível</numerusform>
            <numerusform>%Ln caracteres invisíveis</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>%Ln símbolo ou emoji</numerusform>
            <numerusform>%Ln símbolos ou emojis</numerusform>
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
            <numerusform>e mais %Ln</numerusform>
            <numerusform>e mais %Ln</numerusform>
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
        <translation>num instante</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>em cerca de %Ln segundo</numerusform>
            <numerusform>em cerca de %Ln segundos</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>em cerca de %Ln minuto</numerusform>
            <numerusform>em cerca de %Ln minutos</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>em cerca de %Ln hora</numerusform>
            <numerusform>em cerca de %Ln horas</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>em cerca de %Ln dia</numerusform>
            <numerusform>em cerca de %Ln dias</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>em cerca de %Ln mês</numerusform>
            <numerusform>em cerca de %Ln meses</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>em cerca de %Ln ano</numerusform>
            <numerusform>em cerca de %Ln anos</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>%Ln aspa, travessão ou reticências tipográficos lidos como o que substituíam</numerusform>
            <numerusform>%Ln aspas, travessões ou reticências tipográficos lidos como o que substituíam</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>%Ln lugar onde caracteres se perderam, marcado com %1</numerusform>
            <numerusform>%Ln lugares onde caracteres se perderam, marcados com %1</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>%Ln caractere acrescentado omitido</numerusform>
            <numerusform>%Ln caracteres acrescentados omitidos</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>%Ln caractere alterado, marcado com %1</numerusform>
            <numerusform>%Ln caracteres alterados, marcados com %1</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>%Ln espaço engolido por uma quebra de linha, reposto</numerusform>
            <numerusform>%Ln espaços engolidos por quebras de linha, repostos</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>%Ln espaço cortado, reposto</numerusform>
            <numerusform>%Ln espaços cortados, repostos</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>%Ln marca de citação de resposta omitida</numerusform>
            <numerusform>%Ln marcas de citação de resposta omitidas</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>Nada foi cifrado: a chave está vazia. Sem chave, qualquer pessoa com este programa pode ler a mensagem. Digite uma chave primeiro.</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>Nada foi cifrado: nenhum dos caracteres da chave é dos que a cifra usa (as letras de A a z sem acentos, os dígitos, o espaço e a pontuação comum), então a chave não teria efeito algum e qualquer pessoa com este programa poderia ler a mensagem.</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>A chave está vazia: decifrado como se não houvesse chave.</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Nenhum dos caracteres da chave é dos que a cifra usa: decifrado como se não houvesse chave.</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%Ln dos caracteres da chave não é dos que a cifra usa; a chave funciona como se ele não estivesse lá.</numerusform>
            <numerusform>%Ln dos caracteres da chave não são dos que a cifra usa; a chave funciona como se eles não estivessem lá.</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>Esta chave já cifrou outra mensagem. Quem tiver os dois textos cifrados pode ler as duas mensagens. Use cada chave para uma única mensagem: varie-a de um jeito que os dois lados conheçam, por exemplo acrescentando a data ou um número de mensagem.</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>Ou marque “Selar” antes de “Cifrar”: uma mensagem selada tem um fluxo de chave próprio, de modo que uma chave pode servir para muitas mensagens.</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>Quem tiver o texto cifrado poderia adivinhar esta chave %1. Uma chave mais longa, de várias palavras sem relação entre si, é muito mais difícil de adivinhar.</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>%Ln caractere omitido, que não chegará ao outro lado: %1.</numerusform>
            <numerusform>%Ln caracteres omitidos, que não chegarão ao outro lado: %1.</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>%Ln caractere que nenhum texto cifrado contém: %1. Ele foi omitido, e o resto se lê como texto.</numerusform>
            <numerusform>%Ln caracteres que nenhum texto cifrado contém: %1. Eles foram omitidos, e o resto se lê como texto.</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%Ln caractere que nenhum texto cifrado contém: %1. A partir dele, o texto provavelmente está corrompido; peça o texto cifrado de novo.</numerusform>
            <numerusform>%Ln caracteres que nenhum texto cifrado contém: %1. A partir do primeiro deles, o texto provavelmente está corrompido; peça o texto cifrado de novo.</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>O texto cifrado foi alterado no caminho e reparado em %Ln lugar: %1. Ctrl+Z no texto claro devolve a decifração sem reparo.</numerusform>
            <numerusform>O texto cifrado foi alterado no caminho e reparado em %Ln lugares: %1. Ctrl+Z no texto claro devolve a decifração sem reparo.</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>Trechos do texto claro que não se leem como texto (%Ln) estão destacados no texto cifrado: não são a mensagem como foi enviada. Peça o texto cifrado de novo a partir da linha %1.</numerusform>
            <numerusform>Trechos do texto claro que não se leem como texto (%Ln) estão destacados no texto cifrado: não são a mensagem como foi enviada. Peça o texto cifrado de novo a partir da linha %1.</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>Em lugares cuja posição não é certa (%Ln) um caractere se perdeu ou foi acrescentado: os caracteres ali podem estar errados.</numerusform>
            <numerusform>Em lugares cuja posição não é certa (%Ln) um caractere se perdeu ou foi acrescentado: os caracteres ali podem estar errados.</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>O resultado não se lê como texto: provavelmente a chave não é a do remetente, ou o texto cifrado não é destinado a ela.</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>Selada, e a verificação do selo confere: esta é exatamente a mensagem que foi selada com esta chave.</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>A verificação do selo confere para a mensagem reparada: ela é exatamente a mensagem que foi selada.</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>A verificação do selo não confere: a mensagem foi alterada no caminho, ou a chave não é a do remetente. Ela se lê como texto, então o mais provável é que tenha sido alterada: não confie nela e peça que a enviem de novo.</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>A verificação do selo não confere: a mensagem foi alterada no caminho, ou a chave não é a do remetente. Ela não se lê como texto, então o mais provável é que a chave não seja a do remetente.</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>Falta a última linha do selo, a sua verificação: a mensagem foi decifrada, mas nada confirma que ela está inteira.</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>Isto parece uma mensagem selada sem a primeira linha: sem o indicador dessa linha, ela não pode ser decifrada.</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>Não havia nada para cifrar na caixa do texto claro.</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>Não havia nada para decifrar na caixa do texto cifrado.</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>Ctrl+Z na caixa do texto claro traz de volta o que ela continha.</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>Ctrl+Z na caixa do texto cifrado traz de volta o que ela continha.</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>O que a caixa do texto claro continha parece um texto cifrado: talvez tenha sido colado na caixa errada.</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>O Caps Lock está ativado: uma chave digitada em maiúsculas é outra chave.</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Cifrado, %Ln caractere</numerusform>
            <numerusform>Cifrado, %Ln caracteres</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Decifrado, %Ln caractere</numerusform>
            <numerusform>Decifrado, %Ln caracteres</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>Chave visível</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>Chave oculta</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>Primeiro caractere omitido: %1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>Primeiro caractere que nenhum texto cifrado contém: %1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>Primeiro ponto reparado: %1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>%Ln caractere substituído pela sua forma simples: %1.</numerusform>
            <numerusform>%Ln caracteres substituídos pelas suas formas simples: %1.</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>tem mais de %1 MiB, o máximo que este programa aceita</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>contém caracteres NUL, então não é um arquivo de texto (ou é UTF-16 sem marca de ordem de bytes)</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>não está em UTF-8 nem em UTF-16 com marca de ordem de bytes</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>seu UTF-16 está corrompido, cortado no meio de um caractere</translation>
        <extra-page>-</extra-page>
    </message>
</context>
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
        <source>Key, %1</source>
        <translation>Chave, %1</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Fechar o aviso (Esc)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Eles estão destacados na caixa; clique aqui ou pressione %1 para ir ao primeiro.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln caractere</numerusform>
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
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>Se&amp;lar</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Selar</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>Sela a mensagem: um indicador novo dá a ela um fluxo de chave próprio, de modo que uma chave pode servir para muitas mensagens, e uma verificação diz do outro lado se ela chegou inteira. A cifra simples ainda a lê, com a chave seguida do indicador como chave.</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>Sem --encrypt nem --decrypt, ele abre sua janela; então as opções usuais do Qt, como -platform NAME, são entendidas.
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
        <translation>Cifra e decifra texto com uma cifra de fluxo de chave baseada em um baralho de 93 cartas.
%1
A chave vem de --key-file ou, senão, de uma solicitação no terminal que não mostra o que é digitado (pedida duas vezes para cifrar); nunca da linha de comando. INPUT é texto UTF-8 (ou UTF-16 com sua marca de ordem de bytes) de até 16 MiB; sem ele, ou com -, a entrada padrão é lida. Uma chave é para uma só mensagem: duas mensagens com a mesma chave podem ser lidas juntas.

Status de saída: 0 concluído, 1 a entrada não pôde ser lida ou não é texto, ou a saída não pôde ser gravada, 2 nenhuma chave utilizável ou argumentos não entendidos, 3 decifrado, mas o texto claro não se lê como texto, no todo ou em parte (provavelmente não é a chave do remetente, ou um dano que não pôde ser reparado); em 1 e 2 nada é gravado.

Exemplos:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>Cifra INPUT em um texto cifrado.</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>Decifra INPUT, reparando o que o e-mail e o chat fizeram com o texto cifrado no caminho.</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>Lê a chave de FILE (sua única quebra de linha final não faz parte da chave).</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>Grava o resultado em FILE em vez da saída padrão, substituindo-o só depois que tudo estiver gravado.</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>Com --decrypt: sem reparo, a decifração dos caracteres do texto cifrado como estão.</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>Com --encrypt: escreve antes as letras com acento, as de outras escritas e os sinais tipográficos com as letras simples da cifra (“Chère” como “Chere”), para que não sejam omitidos.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>O texto a cifrar ou decifrar.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>a entrada padrão</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>a saída padrão</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>não é possível gravar %1: é o arquivo de chave</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>não é possível ler o arquivo de chave %1: %2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>Chave: </translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>Chave de novo: </translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>sem chave: não há terminal em que pedi-la; informe-a com --key-file FILE</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>nenhuma chave informada</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>as duas chaves são diferentes; nada foi cifrado</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>digite a mensagem e depois Ctrl+Z e Enter numa linha própria para terminá-la</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>digite a mensagem e depois Ctrl+D numa linha própria para terminá-la</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>cifrando… %1%</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>decifrando… %1%</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>outras pessoas podiam ler %1; como ele contém o texto claro, agora só o dono pode lê-lo</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>--encrypt e --decrypt se excluem</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>informe --encrypt ou --decrypt</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>no máximo um INPUT</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>--exact só vale com --decrypt</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>--replace só vale com --encrypt</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>--seal só vale com --encrypt: o --decrypt reconhece sozinho uma mensagem selada</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (veja %2 --help)</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>nada foi cifrado: a chave está vazia, e sem chave qualquer pessoa com este programa pode ler a mensagem</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>nada foi cifrado: nenhum dos caracteres da chave é dos que a cifra usa (as letras de A a z sem acentos, os algarismos, o espaço e a pontuação comum), então qualquer pessoa com este programa poderia ler a mensagem</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>aviso: a chave está vazia; decifrado como se não houvesse chave</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>aviso: nenhum dos caracteres da chave é dos que a cifra usa; decifrado como se não houvesse chave</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>nota: %Ln dos caracteres da chave não é dos que a cifra usa; a chave funciona como se ele não estivesse lá</numerusform>
            <numerusform>nota: %Ln dos caracteres da chave não são dos que a cifra usa; a chave funciona como se eles não estivessem lá</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>aviso: o arquivo de chave %1 está aberto a outros usuários (permissões %2); deixe-o só para você com: chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>aviso: quem tiver o texto cifrado poderia adivinhar esta chave %1; uma chave mais longa, de várias palavras sem relação entre si, é muito mais difícil de adivinhar</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>nota: %Ln caractere omitido, que não chegará ao outro lado: %1</numerusform>
            <numerusform>nota: %Ln caracteres omitidos, que não chegarão ao outro lado: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>nota: %Ln caractere que nenhum texto cifrado contém: %1; omitido, e o resto se lê como texto</numerusform>
            <numerusform>nota: %Ln caracteres que nenhum texto cifrado contém: %1; omitidos, e o resto se lê como texto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>aviso: %Ln caractere que nenhum texto cifrado contém: %1; a partir dele, o texto provavelmente está corrompido, então peça o texto cifrado de novo</numerusform>
            <numerusform>aviso: %Ln caracteres que nenhum texto cifrado contém: %1; a partir do primeiro deles, o texto provavelmente está corrompido, então peça o texto cifrado de novo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>nota: %Ln caractere escrito com as letras simples da cifra</numerusform>
            <numerusform>nota: %Ln caracteres escritos com as letras simples da cifra</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>dica: --replace escreve as letras com acento, as de outras escritas e os sinais tipográficos com letras simples em vez de omiti-los</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>nota: o texto cifrado foi alterado no caminho e reparado em %Ln lugar: %1; --exact dá a decifração como está</numerusform>
            <numerusform>nota: o texto cifrado foi alterado no caminho e reparado em %Ln lugares: %1; --exact dá a decifração como está</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>aviso: o texto claro não se lê como texto em alguns trechos (%Ln), caracteres %1: não são a mensagem como foi enviada; peça o texto cifrado de novo a partir da linha %2</numerusform>
            <numerusform>aviso: o texto claro não se lê como texto em alguns trechos (%Ln), caracteres %1: não são a mensagem como foi enviada; peça o texto cifrado de novo a partir da linha %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>nota: lugares do texto claro que podem estar errados (%Ln), caracteres %1: ali um caractere se perdeu ou foi acrescentado e sua posição não é certa</numerusform>
            <numerusform>nota: lugares do texto claro que podem estar errados (%Ln), caracteres %1: ali um caractere se perdeu ou foi acrescentado e sua posição não é certa</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>aviso: o texto claro parece uma sequência de caracteres aleatórios, e nenhum reparo ajudou: o mais provável é que esta não seja a chave com que a mensagem foi cifrada</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>aviso: o texto claro parece uma sequência de caracteres aleatórios: o mais provável é que esta não seja a chave com que a mensagem foi cifrada, ou que o texto cifrado tenha sido alterado no caminho (omita --exact para que seja reparado)</translation>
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
        <translation>Com --encrypt: sela a mensagem. Um indicador novo dá a ela um fluxo de chave próprio, de modo que uma chave pode servir para muitas mensagens, e uma verificação diz do outro lado se ela chegou inteira. A cifra simples ainda a lê: a chave seguida do indicador, como chave das linhas entre a primeira e a última.</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>O --decrypt reconhece sozinho uma mensagem selada. Código de saída 3: a verificação dela não confere, ou falta a primeira ou a última linha; o texto claro é escrito mesmo assim.</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>nota: a entrada não contém nada para cifrar; o texto cifrado está vazio</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>nota: a entrada não contém nada para decifrar; o texto claro está vazio</translation>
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
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>&amp;Substituir e cifrar de novo</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>&amp;Movê-lo para o texto cifrado e decifrar</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>Eles estão marcados na caixa; clique aqui, ou pressione Enter aqui ou %1 em qualquer lugar, para ir ao primeiro.</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>Esta página não estima em quanto tempo uma chave poderia ser adivinhada: use várias palavras sem relação entre si.</translation>
    </message>
</context>
</TS>
