<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>Відкрити &amp;текстовий файл…</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>Зберегти у &amp;файл…</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>Перетягуйте по одному файлу: перетягнуто %Ln файл, жоден не відкрито.</numerusform>
            <numerusform>Перетягуйте по одному файлу: перетягнуто %Ln файли, жоден не відкрито.</numerusform>
            <numerusform>Перетягуйте по одному файлу: перетягнуто %Ln файлів, жоден не відкрито.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>Відкрити текстовий файл як відкритий текст</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>Відкрити текстовий файл як шифротекст</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>Зберегти відкритий текст без шифрування</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>Зберегти шифротекст</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>відкритий-текст.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>шифротекст.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>%1 не відкрито: це тека, а не файл.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>%1 не відкрито: %2.</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>Відкритий текст збережено в %1 як є, без шифрування: будь-хто, хто може прочитати файл, може прочитати повідомлення.</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>Шифротекст збережено в %1.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>%1 не збережено: %2. Попередній файл лишився таким, як був.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 не збережено: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>%1 не відкрито: це не звичайний файл, а пристрій, FIFO або сокет, яких текстове поле не читає.</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>Раніше %1 могли читати інші; тепер його можете читати лише ви.</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>Ключ ніколи не читається з файлу й не зберігається у файл, де він пережив би вікно: введіть його або вставте.</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>Тексти й шифротексти (*.txt *.cyphertext);;Усі файли (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>%1 не відкрито: %2. Збережіть його в UTF-8 і відкрийте знову.</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Увімкнено Caps Lock</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>на пристрої не залишилося місця</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>дискову квоту вичерпано</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ заборонено</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>файлова система доступна лише для читання</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>немає такого файлу чи теки</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>частина шляху не є текою</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>помилка введення-виведення на пристрої</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>файл був би більшим, ніж дозволяє файлова система</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>його не читає жодна програма</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>програма, яка його читала, завершилася</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>під час запису його замінили файлом іншого виду</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>його було закрито під час запуску програми</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln розрив рядка</numerusform>
            <numerusform>%Ln розриви рядка</numerusform>
            <numerusform>%Ln розривів рядка</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln табуляція</numerusform>
            <numerusform>%Ln табуляції</numerusform>
            <numerusform>%Ln табуляцій</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>%Ln літера з діакритичним знаком або особлива</numerusform>
            <numerusform>%Ln літери з діакритичними знаками або особливі</numerusform>
            <numerusform>%Ln літер з діакритичними знаками або особливих</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>%Ln літера іншої писемності</numerusform>
            <numerusform>%Ln літери інших писемностей</numerusform>
            <numerusform>%Ln літер інших писемностей</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>%Ln лапка</numerusform>
            <numerusform>%Ln лапки</numerusform>
            <numerusform>%Ln лапок</numerusform>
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
            <numerusform>%Ln особливий пробіл</numerusform>
            <numerusform>%Ln особливі пробіли</numerusform>
            <numerusform>%Ln особливих пробілів</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%Ln фігурна дужка, вертикальна риска або тильда</numerusform>
            <numerusform>%Ln фігурні дужки, вертикальні риски або тильди</numerusform>
            <numerusform>%Ln фігурних дужок, вертикальних рисок або тильд</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>%Ln розділовий знак</numerusform>
            <numerusform>%Ln розділові знаки</numerusform>
            <numerusform>%Ln розділових знаків</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>%Ln невидимий символ</numerusform>
            <numerusform>%Ln невидимі символи</numerusform>
            <numerusform>%Ln невидимих символів</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>%Ln символ або емодзі</numerusform>
            <numerusform>%Ln символи або емодзі</numerusform>
            <numerusform>%Ln символів або емодзі</numerusform>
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
            <numerusform>і ще %Ln</numerusform>
            <numerusform>і ще %Ln</numerusform>
            <numerusform>і ще %Ln</numerusform>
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
        <translation>миттєво</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>приблизно за %Ln секунду</numerusform>
            <numerusform>приблизно за %Ln секунди</numerusform>
            <numerusform>приблизно за %Ln секунд</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>приблизно за %Ln хвилину</numerusform>
            <numerusform>приблизно за %Ln хвилини</numerusform>
            <numerusform>приблизно за %Ln хвилин</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>приблизно за %Ln годину</numerusform>
            <numerusform>приблизно за %Ln години</numerusform>
            <numerusform>приблизно за %Ln годин</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>приблизно за %Ln день</numerusform>
            <numerusform>приблизно за %Ln дні</numerusform>
            <numerusform>приблизно за %Ln днів</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>приблизно за %Ln місяць</numerusform>
            <numerusform>приблизно за %Ln місяці</numerusform>
            <numerusform>приблизно за %Ln місяців</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>приблизно за %Ln рік</numerusform>
            <numerusform>приблизно за %Ln роки</numerusform>
            <numerusform>приблизно за %Ln років</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>%Ln типографський знак (лапки, тире або три крапки) прочитано як символ, який він замінив</numerusform>
            <numerusform>%Ln типографські знаки (лапки, тире або три крапки) прочитано як символи, які вони замінили</numerusform>
            <numerusform>%Ln типографських знаків (лапки, тире або три крапки) прочитано як символи, які вони замінили</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>%Ln місце, де загубилися символи, позначено як %1</numerusform>
            <numerusform>%Ln місця, де загубилися символи, позначено як %1</numerusform>
            <numerusform>%Ln місць, де загубилися символи, позначено як %1</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>пропущено %Ln зайвий символ</numerusform>
            <numerusform>пропущено %Ln зайві символи</numerusform>
            <numerusform>пропущено %Ln зайвих символів</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>%Ln змінений символ позначено як %1</numerusform>
            <numerusform>%Ln змінені символи позначено як %1</numerusform>
            <numerusform>%Ln змінених символів позначено як %1</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>повернуто %Ln пробіл, поглинутий розривом рядка</numerusform>
            <numerusform>повернуто %Ln пробіли, поглинуті розривами рядків</numerusform>
            <numerusform>повернуто %Ln пробілів, поглинутих розривами рядків</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>повернуто %Ln обрізаний пробіл</numerusform>
            <numerusform>повернуто %Ln обрізані пробіли</numerusform>
            <numerusform>повернуто %Ln обрізаних пробілів</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>пропущено %Ln знак цитування відповіді</numerusform>
            <numerusform>пропущено %Ln знаки цитування відповіді</numerusform>
            <numerusform>пропущено %Ln знаків цитування відповіді</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>Нічого не зашифровано: ключ порожній. Без ключа будь-хто, у кого є ця програма, може прочитати повідомлення. Спершу введіть ключ.</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>Нічого не зашифровано: жоден із символів ключа не використовується шифром (літери від A до z без діакритичних знаків, цифри, пробіл і звичайні розділові знаки), тож ключ ні на що б не впливав і будь-хто, у кого є ця програма, міг би прочитати повідомлення.</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>Ключ порожній: розшифровано так, ніби ключа немає.</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Жоден із символів ключа не використовується шифром: розшифровано так, ніби ключа немає.</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%Ln символ ключа не використовується шифром; ключ працює так, ніби його немає.</numerusform>
            <numerusform>%Ln символи ключа не використовуються шифром; ключ працює так, ніби їх немає.</numerusform>
            <numerusform>%Ln символів ключа не використовуються шифром; ключ працює так, ніби їх немає.</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>Цим ключем уже зашифровано інше повідомлення. Той, хто має обидва шифротексти, може прочитати обидва повідомлення. Використовуйте ключ лише для одного повідомлення: змінюйте його у спосіб, відомий обом сторонам, наприклад додаючи дату або номер повідомлення.</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>Або позначте «Запечатати» перед «Зашифрувати»: запечатане повідомлення має власну гаму, тож один ключ може слугувати багатьом повідомленням.</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>Той, хто має шифротекст, може підібрати цей ключ %1. Довший ключ із кількох не пов’язаних між собою слів підібрати набагато важче.</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>Пропущено %Ln символ, який не дійде до одержувача: %1.</numerusform>
            <numerusform>Пропущено %Ln символи, які не дійдуть до одержувача: %1.</numerusform>
            <numerusform>Пропущено %Ln символів, які не дійдуть до одержувача: %1.</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>%Ln символ, якого не буває в шифротексті: %1. Його пропущено, а решта читається як текст.</numerusform>
            <numerusform>%Ln символи, яких не буває в шифротексті: %1. Їх пропущено, а решта читається як текст.</numerusform>
            <numerusform>%Ln символів, яких не буває в шифротексті: %1. Їх пропущено, а решта читається як текст.</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%Ln символ, якого не буває в шифротексті: %1. Починаючи з нього, текст, імовірно, спотворено; попросіть надіслати шифротекст ще раз.</numerusform>
            <numerusform>%Ln символи, яких не буває в шифротексті: %1. Починаючи з першого з них, текст, імовірно, спотворено; попросіть надіслати шифротекст ще раз.</numerusform>
            <numerusform>%Ln символів, яких не буває в шифротексті: %1. Починаючи з першого з них, текст, імовірно, спотворено; попросіть надіслати шифротекст ще раз.</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>Шифротекст було змінено дорогою і виправлено в %Ln місці: %1. Ctrl+Z у відкритому тексті повертає розшифрування без виправлень.</numerusform>
            <numerusform>Шифротекст було змінено дорогою і виправлено в %Ln місцях: %1. Ctrl+Z у відкритому тексті повертає розшифрування без виправлень.</numerusform>
            <numerusform>Шифротекст було змінено дорогою і виправлено в %Ln місцях: %1. Ctrl+Z у відкритому тексті повертає розшифрування без виправлень.</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>Ділянки відкритого тексту, що не читаються як текст (%Ln), виділено в шифротексті: це не те повідомлення, що було надіслано. Попросіть шифротекст ще раз, починаючи з його рядка %1.</numerusform>
            <numerusform>Ділянки відкритого тексту, що не читаються як текст (%Ln), виділено в шифротексті: це не те повідомлення, що було надіслано. Попросіть шифротекст ще раз, починаючи з його рядка %1.</numerusform>
            <numerusform>Ділянки відкритого тексту, що не читаються як текст (%Ln), виділено в шифротексті: це не те повідомлення, що було надіслано. Попросіть шифротекст ще раз, починаючи з його рядка %1.</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>У місцях із непевним положенням (%Ln) символ було втрачено або додано: символи там можуть бути хибними.</numerusform>
            <numerusform>У місцях із непевним положенням (%Ln) символ було втрачено або додано: символи там можуть бути хибними.</numerusform>
            <numerusform>У місцях із непевним положенням (%Ln) символ було втрачено або додано: символи там можуть бути хибними.</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>Результат не схожий на текст: найімовірніше, це не ключ відправника або шифротекст призначено не для нього.</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>Запечатано, і контрольний код печатки збігається: це саме те повідомлення, яке було запечатано цим ключем.</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>Контрольний код печатки збігається для виправленого повідомлення: це саме те повідомлення, яке було запечатано.</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>Контрольний код печатки не збігається: повідомлення змінили дорогою, або ключ не є ключем відправника. Воно читається як текст, тож найімовірніше його змінили: не довіряйте йому і попросіть надіслати його знову.</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>Контрольний код печатки не збігається: повідомлення змінили дорогою, або ключ не є ключем відправника. Воно не читається як текст, тож найімовірніше це не ключ відправника.</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>Бракує останнього рядка печатки, її контрольного коду: повідомлення розшифровано, але ніщо не підтверджує, що воно ціле.</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>Схоже на запечатане повідомлення без першого рядка: без індикатора з цього рядка його не можна розшифрувати.</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>У полі відкритого тексту не було чого зашифрувати.</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>У полі шифротексту не було чого розшифрувати.</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>Ctrl+Z у полі відкритого тексту повертає те, що в ньому було.</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>Ctrl+Z у полі шифротексту повертає те, що в ньому було.</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>Те, що було в полі відкритого тексту, схоже на шифротекст: можливо, його вставили не в те поле.</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>Увімкнено Caps Lock: ключ, набраний великими літерами, — це інший ключ.</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Зашифровано, %Ln символ</numerusform>
            <numerusform>Зашифровано, %Ln символи</numerusform>
            <numerusform>Зашифровано, %Ln символів</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Розшифровано, %Ln символ</numerusform>
            <numerusform>Розшифровано, %Ln символи</numerusform>
            <numerusform>Розшифровано, %Ln символів</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>Ключ показано</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>Ключ приховано</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>Перший пропущений символ: %1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>Перший символ, якого не буває в шифротексті: %1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>Перше виправлене місце: %1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>%Ln символ замінено простою формою: %1.</numerusform>
            <numerusform>%Ln символи замінено простими формами: %1.</numerusform>
            <numerusform>%Ln символів замінено простими формами: %1.</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>він більший за %1 МіБ — це більше, ніж приймає ця програма</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>у ньому є символи NUL, отже, це не текстовий файл (або UTF-16 без позначки порядку байтів)</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>він не в UTF-8 і не в UTF-16 з позначкою порядку байтів</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>його UTF-16 пошкоджено, обрізано посеред символу</translation>
        <extra-page>-</extra-page>
    </message>
</context>
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>Сховати ключ</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Показати ключ</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>Знову ховає ключ; %1 робить те саме з будь-якого місця вікна</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>Показує ключ у читабельному вигляді; %1 робить те саме з будь-якого місця вікна</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>Ключ, показано</translation>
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
        <translation>Закрити сповіщення (Esc)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Їх виділено в полі; клацніть тут або натисніть %1, щоб перейти до першого.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожній</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln символ</numerusform>
            <numerusform>%Ln символи</numerusform>
            <numerusform>%Ln символів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation>Аргументи:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Повернути</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>П&amp;овторити</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>За&amp;печатати</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Запечатати</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>Запечатує повідомлення: новий індикатор дає йому власну гаму, тож один ключ може слугувати багатьом повідомленням, а контрольний код покаже на іншому боці, чи воно дійшло цілим. Простий шифр і далі його читає, якщо ключем узяти ключ, за яким іде індикатор.</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>Без --encrypt і --decrypt відкриває своє вікно; тоді розуміються звичайні параметри Qt, наприклад -platform NAME.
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
        <translation>Шифрує і розшифровує текст потоковим шифром, гаму якого дає колода з 93 карт.
%1
Ключ береться з --key-file, а інакше запитується на терміналі без показу введеного (під час шифрування двічі); ніколи з командного рядка. INPUT — текст у UTF-8 (або в UTF-16 з позначкою порядку байтів) розміром до 16 МіБ; без нього або з - читається стандартний вхід. Один ключ — для одного повідомлення: два повідомлення під одним ключем можна прочитати разом.

Код виходу: 0 готово, 1 вхід не вдалося прочитати або це не текст, або не вдалося записати вихід, 2 немає придатного ключа або аргументи не зрозумілі, 3 розшифровано, але відкритий текст повністю або частково не читається як текст (найімовірніше, це не ключ відправника або пошкодження, яке не вдалося виправити); при 1 і 2 нічого не записується.

Приклади:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>Зашифровує INPUT у шифротекст.</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>Розшифровує INPUT, виправляючи те, що пошта й чат зробили з шифротекстом дорогою.</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>Читає ключ із FILE (єдиний розрив рядка в кінці не входить до ключа).</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>Записує результат у FILE замість стандартного виходу, замінюючи файл лише тоді, коли все записано.</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>З --decrypt: без виправлень, розшифрування символів шифротексту такими, як вони є.</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>З --encrypt: спершу записує літери з діакритичними знаками, літери інших писемностей і типографські знаки простими літерами шифру («Chère» як «Chere»), щоб їх не було пропущено.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Показує цю довідку.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Показує версію.</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>Текст, який треба зашифрувати або розшифрувати.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартний вхід</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартний вихід</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>не вдається записати %1: це файл ключа</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>не вдається прочитати файл ключа %1: %2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>Ключ: </translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>Ключ ще раз: </translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>немає ключа: немає термінала, на якому його можна запитати; вкажіть його з --key-file FILE</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>ключ не введено</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>два ключі різні; нічого не зашифровано</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>введіть повідомлення, потім натисніть Ctrl+Z і Enter на початку нового рядка, щоб завершити його</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>введіть повідомлення, потім натисніть Ctrl+D на початку нового рядка, щоб завершити його</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>шифрування… %1&#xa0;%</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>розшифрування… %1&#xa0;%</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>%1 могли читати інші; тепер, коли в ньому відкритий текст, його може читати лише власник</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>--encrypt і --decrypt виключають одне одного</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>вкажіть --encrypt або --decrypt</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>не більше одного INPUT</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>--exact можна лише з --decrypt</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>--replace можна лише з --encrypt</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>--seal можна лише з --encrypt: запечатане повідомлення --decrypt розпізнає сам</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (див. %2 --help)</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>нічого не зашифровано: ключ порожній, а без ключа будь-хто, хто має цю програму, може прочитати повідомлення</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>нічого не зашифровано: жоден символ ключа не належить до тих, що їх використовує шифр (літери від A до z без діакритичних знаків, цифри, пробіл і звичайні розділові знаки), тож будь-хто, хто має цю програму, міг би прочитати повідомлення</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>попередження: ключ порожній; розшифровано як без ключа</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>попередження: жоден символ ключа не використовується шифром; розшифровано як без ключа</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>примітка: %Ln символ ключа не використовується шифром; ключ працює так, ніби його немає</numerusform>
            <numerusform>примітка: %Ln символи ключа не використовуються шифром; ключ працює так, ніби їх немає</numerusform>
            <numerusform>примітка: %Ln символів ключа не використовуються шифром; ключ працює так, ніби їх немає</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>попередження: файл ключа %1 доступний іншим користувачам (права %2); зробіть його лише своїм: chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>попередження: той, хто має шифротекст, міг би підібрати цей ключ %1; довший ключ із кількох не пов’язаних між собою слів підібрати набагато важче</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>примітка: пропущено %Ln символ, який не дійде до одержувача: %1</numerusform>
            <numerusform>примітка: пропущено %Ln символи, які не дійдуть до одержувача: %1</numerusform>
            <numerusform>примітка: пропущено %Ln символів, які не дійдуть до одержувача: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>примітка: %Ln символ, якого не буває в шифротексті: %1; пропущено, а решта читається як текст</numerusform>
            <numerusform>примітка: %Ln символи, яких не буває в шифротексті: %1; пропущено, а решта читається як текст</numerusform>
            <numerusform>примітка: %Ln символів, яких не буває в шифротексті: %1; пропущено, а решта читається як текст</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>попередження: %Ln символ, якого не буває в шифротексті: %1; починаючи з першого з них текст, імовірно, спотворено, тож попросіть надіслати шифротекст ще раз</numerusform>
            <numerusform>попередження: %Ln символи, яких не буває в шифротексті: %1; починаючи з першого з них текст, імовірно, спотворено, тож попросіть надіслати шифротекст ще раз</numerusform>
            <numerusform>попередження: %Ln символів, яких не буває в шифротексті: %1; починаючи з першого з них текст, імовірно, спотворено, тож попросіть надіслати шифротекст ще раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>примітка: %Ln символ записано простими літерами шифру</numerusform>
            <numerusform>примітка: %Ln символи записано простими літерами шифру</numerusform>
            <numerusform>примітка: %Ln символів записано простими літерами шифру</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>підказка: --replace записує літери з діакритичними знаками, літери інших писемностей і типографські знаки простими літерами замість того, щоб їх пропускати</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>примітка: шифротекст було змінено дорогою і виправлено в %Ln місці: %1; --exact дає розшифрування таким, як воно є</numerusform>
            <numerusform>примітка: шифротекст було змінено дорогою і виправлено в %Ln місцях: %1; --exact дає розшифрування таким, як воно є</numerusform>
            <numerusform>примітка: шифротекст було змінено дорогою і виправлено в %Ln місцях: %1; --exact дає розшифрування таким, як воно є</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>попередження: відкритий текст не читається як текст на деяких ділянках (%Ln), символи %1: це не те повідомлення, що було надіслано; попросіть шифротекст ще раз, починаючи з його рядка %2</numerusform>
            <numerusform>попередження: відкритий текст не читається як текст на деяких ділянках (%Ln), символи %1: це не те повідомлення, що було надіслано; попросіть шифротекст ще раз, починаючи з його рядка %2</numerusform>
            <numerusform>попередження: відкритий текст не читається як текст на деяких ділянках (%Ln), символи %1: це не те повідомлення, що було надіслано; попросіть шифротекст ще раз, починаючи з його рядка %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>примітка: місця відкритого тексту можуть бути хибними (%Ln), символи %1: там символ було втрачено або додано, і його положення непевне</numerusform>
            <numerusform>примітка: місця відкритого тексту можуть бути хибними (%Ln), символи %1: там символ було втрачено або додано, і його положення непевне</numerusform>
            <numerusform>примітка: місця відкритого тексту можуть бути хибними (%Ln), символи %1: там символ було втрачено або додано, і його положення непевне</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>попередження: відкритий текст виглядає як випадкові символи, і жодні виправлення не допомогли: найімовірніше, це не той ключ, яким зашифровано повідомлення</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>попередження: відкритий текст виглядає як випадкові символи: найімовірніше, це не той ключ, яким зашифровано повідомлення, або шифротекст було змінено дорогою (приберіть --exact, щоб його виправити)</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>примітка: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>попередження: %1</translation>
    </message>
    <message>
        <source>With --encrypt: seals the message. A fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it: the key followed by the indicator, as the key of the lines between the first and the last.</source>
        <translation>З --encrypt: запечатує повідомлення. Новий індикатор дає йому власну гаму, тож один ключ може слугувати багатьом повідомленням, а контрольний код покаже на іншому боці, чи воно дійшло цілим. Простий шифр і далі його читає: ключ, за яким іде індикатор, як ключ рядків між першим і останнім.</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>Запечатане повідомлення --decrypt розпізнає сам. Код виходу 3: його контрольний код не збігається або бракує його першого чи останнього рядка; відкритий текст усе одно записується.</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>примітка: у вхідних даних нічого зашифрувати; шифротекст порожній</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>примітка: у вхідних даних нічого розшифрувати; відкритий текст порожній</translation>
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
        <translation>&amp;Відкритий текст:</translation>
    </message>
    <message>
        <source>&amp;Cyphertext:</source>
        <translation>&amp;Шифротекст:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Зашифрувати</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Розшифрувати</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>Veldramo – програма шифрування Solitaire</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>Відкритий текст</translation>
    </message>
    <message>
        <source>Cyphertext</source>
        <translation>Шифротекст</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Зашифрувати</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Розшифрувати</translation>
    </message>
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>За&amp;мінити і зашифрувати знову</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>Пере&amp;нести до шифротексту і розшифрувати</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>Їх позначено в полі; клацніть тут або натисніть Enter тут чи %1 будь-де, щоб перейти до першого.</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>Ця сторінка не оцінює, як скоро можна дібрати ключ: використовуйте кілька не пов’язаних між собою слів.</translation>
    </message>
</context>
</TS>
