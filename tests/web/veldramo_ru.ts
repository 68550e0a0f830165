<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few of the shared words in a language with three plural forms, to hold the page's
     choice of language and of plural form to Linguist's, and of the window's captions, whose
     access keys the page takes. -->
<TS version="2.1" language="ru_RU">
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>Пропущен %Ln символ: %1.</numerusform>
            <numerusform>Пропущено %Ln символа: %1.</numerusform>
            <numerusform>Пропущено %Ln символов: %1.</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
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
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>Клю&amp;ч:</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation type="unfinished">Открытый</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Не отсюда</translation>
    </message>
</context>
</TS>
