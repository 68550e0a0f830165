<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>Скрыть ключ</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Показать ключ</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>Снова скрывает ключ; %1 делает то же самое из любого места окна</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>Показывает ключ в читаемом виде; %1 делает то же самое из любого места окна</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>Ключ, показан</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Закрыть уведомление (Esc)</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Закрыть уведомление</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message numerus="yes">
        <source>%n line break(s)</source>
        <translation>
            <numerusform>%n перевод строки</numerusform>
            <numerusform>%n перевода строки</numerusform>
            <numerusform>%n переводов строки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tab(s)</source>
        <translation>
            <numerusform>%n табуляция</numerusform>
            <numerusform>%n табуляции</numerusform>
            <numerusform>%n табуляций</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) with accents</source>
        <translation>
            <numerusform>%n буква с диакритическим знаком</numerusform>
            <numerusform>%n буквы с диакритическими знаками</numerusform>
            <numerusform>%n букв с диакритическими знаками</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) of other scripts</source>
        <translation>
            <numerusform>%n буква другой письменности</numerusform>
            <numerusform>%n буквы других письменностей</numerusform>
            <numerusform>%n букв других письменностей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quotation mark(s)</source>
        <translation>
            <numerusform>%n кавычка</numerusform>
            <numerusform>%n кавычки</numerusform>
            <numerusform>%n кавычек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dash(es)</source>
        <translation>
            <numerusform>%n тире</numerusform>
            <numerusform>%n тире</numerusform>
            <numerusform>%n тире</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n special space(s)</source>
        <translation>
            <numerusform>%n особый пробел</numerusform>
            <numerusform>%n особых пробела</numerusform>
            <numerusform>%n особых пробелов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%n фигурная скобка, вертикальная черта или тильда</numerusform>
            <numerusform>%n фигурные скобки, вертикальные черты или тильды</numerusform>
            <numerusform>%n фигурных скобок, вертикальных черт или тильд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punctuation mark(s)</source>
        <translation>
            <numerusform>%n знак препинания</numerusform>
            <numerusform>%n знака препинания</numerusform>
            <numerusform>%n знаков препинания</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol(s) or emoji</source>
        <translation>
            <numerusform>%n символ или эмодзи</numerusform>
            <numerusform>%n символа или эмодзи</numerusform>
            <numerusform>%n символов или эмодзи</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n invisible character(s)</source>
        <translation>
            <numerusform>%n невидимый символ</numerusform>
            <numerusform>%n невидимых символа</numerusform>
            <numerusform>%n невидимых символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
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
        <translation>Ничего не зашифровано: ключ пуст. Без ключа любой, у кого есть эта программа, может прочитать сообщение. Сначала введите ключ.</translation>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>Ничего не зашифровано: ни один из символов ключа не используется шифром (буквы от A до z без диакритических знаков, цифры, пробел и обычные знаки препинания), поэтому ключ ни на что бы не влиял и любой, у кого есть эта программа, мог бы прочитать сообщение.</translation>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>Ключ пуст: расшифровано так, как будто ключа нет.</translation>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Ни один из символов ключа не используется шифром: расшифровано так, как будто ключа нет.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%n символ ключа не используется шифром; ключ работает так, как будто его нет.</numerusform>
            <numerusform>%n символа ключа не используются шифром; ключ работает так, как будто их нет.</numerusform>
            <numerusform>%n символов ключа не используются шифром; ключ работает так, как будто их нет.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>Пропущен %n символ, который не дойдёт до получателя: %1.</numerusform>
            <numerusform>Пропущено %n символа, которые не дойдут до получателя: %1.</numerusform>
            <numerusform>Пропущено %n символов, которые не дойдут до получателя: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%n символ, которого не бывает в шифртексте: %1. Начиная с него, текст, вероятно, искажён; попросите прислать шифртекст ещё раз.</numerusform>
            <numerusform>%n символа, которых не бывает в шифртексте: %1. Начиная с первого из них, текст, вероятно, искажён; попросите прислать шифртекст ещё раз.</numerusform>
            <numerusform>%n символов, которых не бывает в шифртексте: %1. Начиная с первого из них, текст, вероятно, искажён; попросите прислать шифртекст ещё раз.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Они выделены в поле; щёлкните здесь или нажмите %1, чтобы перейти к первому.</translation>
    </message>
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Ключ:</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation>&amp;Открытый текст:</translation>
    </message>
    <message>
        <source>&amp;Cyphertext:</source>
        <translation>&amp;Шифртекст:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Зашифровать</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Расшифровать</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>Veldramo – программа шифрования Solitaire</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>Открытый текст</translation>
    </message>
    <message>
        <source>Cyphertext</source>
        <translation>Шифртекст</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Зашифровать</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Расшифровать</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts typed text with a 93-card deck keystream cipher, in one window.
The standard Qt options, such as -platform NAME, are understood too.</source>
        <translation>Зашифровывает и расшифровывает набранный текст поточным шифром на основе колоды из 93 карт, в одном окне.
Стандартные параметры Qt, например -platform ИМЯ, тоже поддерживаются.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Показывает эту справку.</translation>
    </message>
</context>
</TS>
