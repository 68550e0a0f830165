<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>Открыть &amp;текстовый файл…</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>Сохранить в &amp;файл…</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>Перетаскивайте по одному файлу: перетащен %Ln файл, ни один не открыт.</numerusform>
            <numerusform>Перетаскивайте по одному файлу: перетащено %Ln файла, ни один не открыт.</numerusform>
            <numerusform>Перетаскивайте по одному файлу: перетащено %Ln файлов, ни один не открыт.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>Открыть текстовый файл как открытый текст</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>Открыть текстовый файл как шифртекст</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>Сохранить открытый текст без шифрования</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>Сохранить шифртекст</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>открытый-текст.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>шифртекст.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>%1 не открыт: это папка, а не файл.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>%1 не открыт: %2.</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>Открытый текст сохранён в %1 как есть, без шифрования: любой, кто может прочитать файл, может прочитать сообщение.</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>Шифртекст сохранён в %1.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>%1 не сохранён: %2. Прежний файл остался как был.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 не сохранён: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>%1 не открыт: это не обычный файл, а устройство, FIFO или сокет, которые текстовое поле не читает.</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>Раньше %1 могли читать другие; теперь его можете читать только вы.</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>Ключ никогда не читается из файла и не сохраняется в файл, где он пережил бы окно: введите его или вставьте.</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>Тексты и шифртексты (*.txt *.cyphertext);;Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>%1 не открыт: %2. Сохраните его в UTF-8 и откройте снова.</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Включён Caps Lock</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>на устройстве не осталось места</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>часть пути не является папкой</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>ошибка ввода-вывода на устройстве</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>файл оказался бы больше, чем допускает файловая система</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>его не читает ни одна программа</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>программа, которая его читала, завершилась</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>во время записи его заменили файлом другого вида</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>он был закрыт при запуске программы</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln перевод строки</numerusform>
            <numerusform>%Ln перевода строки</numerusform>
            <numerusform>%Ln переводов строки</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln табуляция</numerusform>
            <numerusform>%Ln табуляции</numerusform>
            <numerusform>%Ln табуляций</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>%Ln буква с диакритическим знаком или особая</numerusform>
            <numerusform>%Ln буквы с диакритическими знаками или особые</numerusform>
            <numerusform>%Ln букв с диакритическими знаками или особых</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>%Ln буква другой письменности</numerusform>
            <numerusform>%Ln буквы других письменностей</numerusform>
            <numerusform>%Ln букв других письменностей</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>%Ln кавычка</numerusform>
            <numerusform>%Ln кавычки</numerusform>
            <numerusform>%Ln кавычек</numerusform>
        </translation>
        <extra-page>quotationMark</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln dash(es)</source>
        <translation>
            <numerusform>%Ln тире</numerusform>
            <numerusform>%Ln тире</numerusform>
            <numerusform>%Ln тире</numerusform>
        </translation>
        <extra-page>dash</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln special space(s)</source>
        <translation>
            <numerusform>%Ln особый пробел</numerusform>
            <numerusform>%Ln особых пробела</numerusform>
            <numerusform>%Ln особых пробелов</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%Ln фигурная скобка, вертикальная черта или тильда</numerusform>
            <numerusform>%Ln фигурные скобки, вертикальные черты или тильды</numerusform>
            <numerusform>%Ln фигурных скобок, вертикальных черт или тильд</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>%Ln знак препинания</numerusform>
            <numerusform>%Ln знака препинания</numerusform>
            <numerusform>%Ln знаков препинания</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>%Ln невидимый символ</numerusform>
            <numerusform>%Ln невидимых символа</numerusform>
            <numerusform>%Ln невидимых символов</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>%Ln символ или эмодзи</numerusform>
            <numerusform>%Ln символа или эмодзи</numerusform>
            <numerusform>%Ln символов или эмодзи</numerusform>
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
            <numerusform>и ещё %Ln</numerusform>
            <numerusform>и ещё %Ln</numerusform>
            <numerusform>и ещё %Ln</numerusform>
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
        <translation>мгновенно</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>примерно за %Ln секунду</numerusform>
            <numerusform>примерно за %Ln секунды</numerusform>
            <numerusform>примерно за %Ln секунд</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>примерно за %Ln минуту</numerusform>
            <numerusform>примерно за %Ln минуты</numerusform>
            <numerusform>примерно за %Ln минут</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>примерно за %Ln час</numerusform>
            <numerusform>примерно за %Ln часа</numerusform>
            <numerusform>примерно за %Ln часов</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>примерно за %Ln день</numerusform>
            <numerusform>примерно за %Ln дня</numerusform>
            <numerusform>примерно за %Ln дней</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>примерно за %Ln месяц</numerusform>
            <numerusform>примерно за %Ln месяца</numerusform>
            <numerusform>примерно за %Ln месяцев</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>примерно за %Ln год</numerusform>
            <numerusform>примерно за %Ln года</numerusform>
            <numerusform>примерно за %Ln лет</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>%Ln типографский знак (кавычка, тире или многоточие) прочитан как заменённый им символ</numerusform>
            <numerusform>%Ln типографских знака (кавычки, тире или многоточия) прочитаны как заменённые ими символы</numerusform>
            <numerusform>%Ln типографских знаков (кавычки, тире или многоточия) прочитаны как заменённые ими символы</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>%Ln место, где потерялись символы, отмечено знаком %1</numerusform>
            <numerusform>%Ln места, где потерялись символы, отмечены знаком %1</numerusform>
            <numerusform>%Ln мест, где потерялись символы, отмечены знаком %1</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>пропущен %Ln лишний символ</numerusform>
            <numerusform>пропущено %Ln лишних символа</numerusform>
            <numerusform>пропущено %Ln лишних символов</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>%Ln изменённый символ отмечен знаком %1</numerusform>
            <numerusform>%Ln изменённых символа отмечены знаком %1</numerusform>
            <numerusform>%Ln изменённых символов отмечены знаком %1</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>возвращён %Ln пробел, съеденный переводом строки</numerusform>
            <numerusform>возвращено %Ln пробела, съеденных переводами строк</numerusform>
            <numerusform>возвращено %Ln пробелов, съеденных переводами строк</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>возвращён %Ln обрезанный пробел</numerusform>
            <numerusform>возвращено %Ln обрезанных пробела</numerusform>
            <numerusform>возвращено %Ln обрезанных пробелов</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>пропущен %Ln знак цитирования ответа</numerusform>
            <numerusform>пропущено %Ln знака цитирования ответа</numerusform>
            <numerusform>пропущено %Ln знаков цитирования ответа</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>Ничего не зашифровано: ключ пуст. Без ключа любой, у кого есть эта программа, может прочитать сообщение. Сначала введите ключ.</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>Ничего не зашифровано: ни один из символов ключа не используется шифром (буквы от A до z без диакритических знаков, цифры, пробел и обычные знаки препинания), поэтому ключ ни на что бы не влиял и любой, у кого есть эта программа, мог бы прочитать сообщение.</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>Ключ пуст: расшифровано так, как будто ключа нет.</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Ни один из символов ключа не используется шифром: расшифровано так, как будто ключа нет.</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%Ln символ ключа не используется шифром; ключ работает так, как будто его нет.</numerusform>
            <numerusform>%Ln символа ключа не используются шифром; ключ работает так, как будто их нет.</numerusform>
            <numerusform>%Ln символов ключа не используются шифром; ключ работает так, как будто их нет.</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>Этим ключом уже зашифровано другое сообщение. Тот, у кого есть оба шифртекста, может прочитать оба сообщения. Используйте ключ только для одного сообщения: меняйте его способом, известным обеим сторонам, например добавляя дату или номер сообщения.</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>Или отметьте «Запечатать» перед «Зашифровать»: у запечатанного сообщения собственная гамма, так что один ключ может служить многим сообщениям.</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>Тот, у кого есть шифртекст, может подобрать этот ключ %1. Более длинный ключ из нескольких не связанных между собой слов подобрать гораздо труднее.</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>Пропущен %Ln символ, который не дойдёт до получателя: %1.</numerusform>
            <numerusform>Пропущено %Ln символа, которые не дойдут до получателя: %1.</numerusform>
            <numerusform>Пропущено %Ln символов, которые не дойдут до получателя: %1.</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>%Ln символ, которого не бывает в шифртексте: %1. Он пропущен, а остальное читается как текст.</numerusform>
            <numerusform>%Ln символа, которых не бывает в шифртексте: %1. Они пропущены, а остальное читается как текст.</numerusform>
            <numerusform>%Ln символов, которых не бывает в шифртексте: %1. Они пропущены, а остальное читается как текст.</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%Ln символ, которого не бывает в шифртексте: %1. Начиная с него, текст, вероятно, искажён; попросите прислать шифртекст ещё раз.</numerusform>
            <numerusform>%Ln символа, которых не бывает в шифртексте: %1. Начиная с первого из них, текст, вероятно, искажён; попросите прислать шифртекст ещё раз.</numerusform>
            <numerusform>%Ln символов, которых не бывает в шифртексте: %1. Начиная с первого из них, текст, вероятно, искажён; попросите прислать шифртекст ещё раз.</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>Шифртекст был изменён в пути и исправлен в %Ln месте: %1. Ctrl+Z в открытом тексте возвращает расшифровку без исправлений.</numerusform>
            <numerusform>Шифртекст был изменён в пути и исправлен в %Ln местах: %1. Ctrl+Z в открытом тексте возвращает расшифровку без исправлений.</numerusform>
            <numerusform>Шифртекст был изменён в пути и исправлен в %Ln местах: %1. Ctrl+Z в открытом тексте возвращает расшифровку без исправлений.</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>Участки открытого текста, которые не читаются как текст (%Ln), выделены в шифртексте: это не то сообщение, что было отправлено. Попросите шифртекст ещё раз, начиная с его строки %1.</numerusform>
            <numerusform>Участки открытого текста, которые не читаются как текст (%Ln), выделены в шифртексте: это не то сообщение, что было отправлено. Попросите шифртекст ещё раз, начиная с его строки %1.</numerusform>
            <numerusform>Участки открытого текста, которые не читаются как текст (%Ln), выделены в шифртексте: это не то сообщение, что было отправлено. Попросите шифртекст ещё раз, начиная с его строки %1.</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>В местах с неясным положением (%Ln) символ был потерян или добавлен: символы там могут быть неверными.</numerusform>
            <numerusform>В местах с неясным положением (%Ln) символ был потерян или добавлен: символы там могут быть неверными.</numerusform>
            <numerusform>В местах с неясным положением (%Ln) символ был потерян или добавлен: символы там могут быть неверными.</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>Результат не похож на текст: скорее всего, это не ключ отправителя или шифртекст предназначен не для него.</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>Запечатано, и контрольный код печати сходится: это в точности то сообщение, которое было запечатано этим ключом.</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>Контрольный код печати сходится для исправленного сообщения: это в точности то сообщение, которое было запечатано.</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>Контрольный код печати не сходится: сообщение изменили в пути, или ключ не ключ отправителя. Оно читается как текст, так что скорее всего его изменили: не доверяйте ему и попросите прислать его снова.</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>Контрольный код печати не сходится: сообщение изменили в пути, или ключ не ключ отправителя. Оно не читается как текст, так что скорее всего это не ключ отправителя.</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>Нет последней строки печати, её контрольного кода: сообщение расшифровано, но ничто не подтверждает, что оно целое.</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>Похоже на запечатанное сообщение без первой строки: без индикатора из этой строки его нельзя расшифровать.</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>В поле открытого текста нечего было зашифровать.</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>В поле шифртекста нечего было расшифровать.</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>Ctrl+Z в поле открытого текста возвращает то, что в нём было.</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>Ctrl+Z в поле шифртекста возвращает то, что в нём было.</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>То, что было в поле открытого текста, похоже на шифртекст: возможно, его вставили не в то поле.</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>Включён Caps Lock: ключ, набранный заглавными буквами, — это другой ключ.</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Зашифровано, %Ln символ</numerusform>
            <numerusform>Зашифровано, %Ln символа</numerusform>
            <numerusform>Зашифровано, %Ln символов</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Расшифровано, %Ln символ</numerusform>
            <numerusform>Расшифровано, %Ln символа</numerusform>
            <numerusform>Расшифровано, %Ln символов</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>Ключ показан</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>Ключ скрыт</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>Первый пропущенный символ: %1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>Первый символ, которого не бывает в шифртексте: %1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>Первое исправленное место: %1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>%Ln символ заменён простой формой: %1.</numerusform>
            <numerusform>%Ln символа заменены простыми формами: %1.</numerusform>
            <numerusform>%Ln символов заменены простыми формами: %1.</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>он больше %1 МиБ — это больше, чем принимает эта программа</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>в нём есть символы NUL, значит, это не текстовый файл (или UTF-16 без метки порядка байтов)</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>он не в UTF-8 и не в UTF-16 с меткой порядка байтов</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>его UTF-16 повреждён, обрезан посреди символа</translation>
        <extra-page>-</extra-page>
    </message>
</context>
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
        <source>Key, %1</source>
        <translation>Ключ, %1</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Закрыть уведомление (Esc)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Они выделены в поле; щёлкните здесь или нажмите %1, чтобы перейти к первому.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пуст</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln символ</numerusform>
            <numerusform>%Ln символа</numerusform>
            <numerusform>%Ln символов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation>Аргументы:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>За&amp;печатать</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Запечатать</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>Запечатывает сообщение: новый индикатор даёт ему собственную гамму, так что один ключ может служить многим сообщениям, а контрольный код покажет на другой стороне, дошло ли оно целым. Простой шифр по-прежнему его читает, если ключом взять ключ, за которым следует индикатор.</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>Без --encrypt и --decrypt открывает своё окно; тогда понимаются обычные параметры Qt, например -platform NAME.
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
        <translation>Шифрует и расшифровывает текст поточным шифром, гамма которого берётся из колоды в 93 карты.
%1
Ключ берётся из --key-file, а иначе запрашивается на терминале без отображения ввода (при шифровании дважды); никогда из командной строки. INPUT — текст в UTF-8 (или в UTF-16 с меткой порядка байтов) размером до 16 МиБ; без него или с - читается стандартный ввод. Один ключ — для одного сообщения: два сообщения под одним ключом можно прочитать вместе.

Код возврата: 0 готово, 1 ввод не удалось прочитать или это не текст, или не удалось записать вывод, 2 нет пригодного ключа или аргументы не поняты, 3 расшифровано, но открытый текст целиком или частично не читается как текст (скорее всего, это не ключ отправителя или повреждение, которое не удалось исправить); при 1 и 2 ничего не записывается.

Примеры:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>Зашифровывает INPUT в шифртекст.</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>Расшифровывает INPUT, исправляя то, что почта и чат сделали с шифртекстом в пути.</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>Читает ключ из FILE (единственный перевод строки в конце не входит в ключ).</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>Записывает результат в FILE вместо стандартного вывода, заменяя файл только после того, как всё записано.</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>С --decrypt: без исправлений, расшифровка символов шифртекста как они есть.</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>С --encrypt: сначала записывает буквы с диакритическими знаками, буквы других письменностей и типографские знаки простыми буквами шифра («Chère» как «Chere»), чтобы они не были пропущены.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Показывает версию.</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>Текст, который нужно зашифровать или расшифровать.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>не удаётся записать %1: это файл ключа</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>не удаётся прочитать файл ключа %1: %2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>Ключ: </translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>Ключ ещё раз: </translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>нет ключа: нет терминала, на котором его можно запросить; укажите его с --key-file FILE</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>ключ не введён</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>два ключа различаются; ничего не зашифровано</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>введите сообщение, затем нажмите Ctrl+Z и Enter в начале новой строки, чтобы завершить его</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>введите сообщение, затем нажмите Ctrl+D в начале новой строки, чтобы завершить его</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>шифрование… %1&#xa0;%</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>расшифровывание… %1&#xa0;%</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>%1 могли читать другие; теперь, когда в нём открытый текст, его может читать только владелец</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>--encrypt и --decrypt исключают друг друга</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>укажите --encrypt или --decrypt</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>не больше одного INPUT</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>--exact допустим только с --decrypt</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>--replace допустим только с --encrypt</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>--seal допустим только с --encrypt: запечатанное сообщение --decrypt распознаёт сам</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (см. %2 --help)</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>ничего не зашифровано: ключ пуст, а без ключа любой, у кого есть эта программа, может прочитать сообщение</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>ничего не зашифровано: ни один символ ключа не входит в число тех, что использует шифр (буквы от A до z без диакритических знаков, цифры, пробел и обычные знаки препинания), так что любой, у кого есть эта программа, смог бы прочитать сообщение</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>предупреждение: ключ пуст; расшифровано как без ключа</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>предупреждение: ни один символ ключа не используется шифром; расшифровано как без ключа</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>примечание: %Ln символ ключа не используется шифром; ключ работает так, будто его нет</numerusform>
            <numerusform>примечание: %Ln символа ключа не используются шифром; ключ работает так, будто их нет</numerusform>
            <numerusform>примечание: %Ln символов ключа не используются шифром; ключ работает так, будто их нет</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>предупреждение: файл ключа %1 доступен другим пользователям (права %2); сделайте его только своим: chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>предупреждение: тот, у кого есть шифртекст, мог бы подобрать этот ключ %1; более длинный ключ из нескольких не связанных между собой слов подобрать гораздо труднее</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>примечание: пропущен %Ln символ, который не дойдёт до получателя: %1</numerusform>
            <numerusform>примечание: пропущено %Ln символа, которые не дойдут до получателя: %1</numerusform>
            <numerusform>примечание: пропущено %Ln символов, которые не дойдут до получателя: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>примечание: %Ln символ, которого не бывает в шифртексте: %1; пропущен, а остальное читается как текст</numerusform>
            <numerusform>примечание: %Ln символа, которых не бывает в шифртексте: %1; пропущены, а остальное читается как текст</numerusform>
            <numerusform>примечание: %Ln символов, которых не бывает в шифртексте: %1; пропущены, а остальное читается как текст</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>предупреждение: %Ln символ, которого не бывает в шифртексте: %1; начиная с первого из них текст, вероятно, искажён, так что попросите прислать шифртекст ещё раз</numerusform>
            <numerusform>предупреждение: %Ln символа, которых не бывает в шифртексте: %1; начиная с первого из них текст, вероятно, искажён, так что попросите прислать шифртекст ещё раз</numerusform>
            <numerusform>предупреждение: %Ln символов, которых не бывает в шифртексте: %1; начиная с первого из них текст, вероятно, искажён, так что попросите прислать шифртекст ещё раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>примечание: %Ln символ записан простыми буквами шифра</numerusform>
            <numerusform>примечание: %Ln символа записаны простыми буквами шифра</numerusform>
            <numerusform>примечание: %Ln символов записаны простыми буквами шифра</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>подсказка: --replace записывает буквы с диакритическими знаками, буквы других письменностей и типографские знаки простыми буквами, а не пропускает их</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>примечание: шифртекст был изменён в пути и исправлен в %Ln месте: %1; --exact даёт расшифровку как она есть</numerusform>
            <numerusform>примечание: шифртекст был изменён в пути и исправлен в %Ln местах: %1; --exact даёт расшифровку как она есть</numerusform>
            <numerusform>примечание: шифртекст был изменён в пути и исправлен в %Ln местах: %1; --exact даёт расшифровку как она есть</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>предупреждение: открытый текст не читается как текст на некоторых участках (%Ln), символы %1: это не то сообщение, что было отправлено; попросите шифртекст ещё раз, начиная с его строки %2</numerusform>
            <numerusform>предупреждение: открытый текст не читается как текст на некоторых участках (%Ln), символы %1: это не то сообщение, что было отправлено; попросите шифртекст ещё раз, начиная с его строки %2</numerusform>
            <numerusform>предупреждение: открытый текст не читается как текст на некоторых участках (%Ln), символы %1: это не то сообщение, что было отправлено; попросите шифртекст ещё раз, начиная с его строки %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>примечание: места открытого текста могут быть неверными (%Ln), символы %1: там был потерян или добавлен символ, и его положение неясно</numerusform>
            <numerusform>примечание: места открытого текста могут быть неверными (%Ln), символы %1: там был потерян или добавлен символ, и его положение неясно</numerusform>
            <numerusform>примечание: места открытого текста могут быть неверными (%Ln), символы %1: там был потерян или добавлен символ, и его положение неясно</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>предупреждение: открытый текст выглядит как случайные символы, и никакие исправления не помогли: скорее всего, это не тот ключ, которым было зашифровано сообщение</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>предупреждение: открытый текст выглядит как случайные символы: скорее всего, это не тот ключ, которым было зашифровано сообщение, или шифртекст был изменён в пути (уберите --exact, чтобы его исправить)</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>примечание: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <source>With --encrypt: seals the message. A fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it: the key followed by the indicator, as the key of the lines between the first and the last.</source>
        <translation>С --encrypt: запечатывает сообщение. Новый индикатор даёт ему собственную гамму, так что один ключ может служить многим сообщениям, а контрольный код покажет на другой стороне, дошло ли оно целым. Простой шифр по-прежнему его читает: ключ, за которым следует индикатор, как ключ строк между первой и последней.</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>Запечатанное сообщение --decrypt распознаёт сам. Код выхода 3: его контрольный код не сходится или нет его первой или последней строки; открытый текст всё равно записывается.</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>примечание: во входных данных нечего зашифровать; шифртекст пуст</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>примечание: во входных данных нечего расшифровать; открытый текст пуст</translation>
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
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>За&amp;менить и зашифровать снова</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>Пере&amp;нести в шифртекст и расшифровать</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>Они отмечены в поле; щёлкните здесь или нажмите Enter здесь либо %1 в любом месте, чтобы перейти к первому.</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>Эта страница не оценивает, как скоро можно подобрать ключ: используйте несколько не связанных между собой слов.</translation>
    </message>
</context>
</TS>
