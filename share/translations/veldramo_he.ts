<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>&amp;פתיחת קובץ טקסט…</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>שמירה ל&amp;קובץ…</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>יש לשחרר קובץ אחד בכל פעם: שוחרר קובץ אחד ולא נפתח דבר.</numerusform>
            <numerusform>יש לשחרר קובץ אחד בכל פעם: שוחררו %Ln קבצים ואף אחד מהם לא נפתח.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>פתיחת קובץ טקסט כטקסט גלוי</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>פתיחת קובץ טקסט כטקסט מוצפן</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>שמירת הטקסט הגלוי, ללא הצפנה</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>שמירת הטקסט המוצפן</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>טקסט-גלוי.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>טקסט-מוצפן.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>%1 לא נפתח: זו תיקייה, לא קובץ.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>%1 לא נפתח: %2.</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>הטקסט הגלוי נשמר כמו שהוא ב־%1, ללא הצפנה: כל מי שיכול לקרוא את הקובץ יכול לקרוא את ההודעה.</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>הטקסט המוצפן נשמר ב־%1.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>%1 לא נשמר: %2. הקובץ שהיה שם נשאר כפי שהיה.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 לא נשמר: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>%1 לא נפתח: זה אינו קובץ רגיל אלא התקן, FIFO או שקע, ותיבת טקסט אינה קוראת אותם.</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>אחרים יכלו לקרוא את %1; עכשיו רק את/ה יכול/ה לקרוא אותו.</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>המפתח לעולם אינו נקרא מקובץ ואינו נשמר בקובץ, שבו היה נשאר גם אחרי סגירת החלון: הקלידו אותו או הדביקו אותו.</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>טקסטים וטקסטים מוצפנים (*.txt *.cyphertext);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>%1 לא נפתח: %2. יש לשמור אותו כ־UTF-8 ולפתוח שוב.</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock פעיל</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>לא נותר מקום בהתקן</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>מכסת הדיסק נוצלה עד תומה</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>ההרשאה נדחתה</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>מערכת הקבצים לקריאה בלבד</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>אין קובץ או תיקייה כאלה</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>חלק מהנתיב אינו תיקייה</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>זו תיקייה</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>שגיאת קלט/פלט בהתקן</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>הקובץ יהיה גדול ממה שמערכת הקבצים מתירה</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>אף תוכנית אינה קוראת ממנו</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>התוכנית שקראה ממנו הסתיימה</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>הוא הוחלף בסוג אחר של קובץ בזמן הכתיבה</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>הוא היה סגור כשהתוכנית התחילה</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>מעבר שורה אחד</numerusform>
            <numerusform>%Ln מעברי שורה</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>תו טאב אחד</numerusform>
            <numerusform>%Ln תווי טאב</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>אות אחת עם סימן דיאקריטי או אות מיוחדת</numerusform>
            <numerusform>%Ln אותיות עם סימנים דיאקריטיים או אותיות מיוחדות</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>אות אחת מכתב אחר</numerusform>
            <numerusform>%Ln אותיות מכתבים אחרים</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>מירכאה אחת</numerusform>
            <numerusform>%Ln מירכאות</numerusform>
        </translation>
        <extra-page>quotationMark</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln dash(es)</source>
        <translation>
            <numerusform>קו מפריד אחד</numerusform>
            <numerusform>%Ln קווים מפרידים</numerusform>
        </translation>
        <extra-page>dash</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln special space(s)</source>
        <translation>
            <numerusform>רווח מיוחד אחד</numerusform>
            <numerusform>%Ln רווחים מיוחדים</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>סוגר מסולסל, קו אנכי או טילדה אחד</numerusform>
            <numerusform>%Ln סוגריים מסולסלים, קווים אנכיים או טילדות</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>סימן פיסוק אחד</numerusform>
            <numerusform>%Ln סימני פיסוק</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>תו בלתי נראה אחד</numerusform>
            <numerusform>%Ln תווים בלתי נראים</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>סמל או אמוג׳י אחד</numerusform>
            <numerusform>%Ln סמלים או אמוג׳ים</numerusform>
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
            <numerusform>ועוד אחד</numerusform>
            <numerusform>ועוד %Ln</numerusform>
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
        <translation>ברגע</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>בתוך שנייה בערך</numerusform>
            <numerusform>בתוך כ־%Ln שניות</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>בתוך דקה בערך</numerusform>
            <numerusform>בתוך כ־%Ln דקות</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>בתוך שעה בערך</numerusform>
            <numerusform>בתוך כ־%Ln שעות</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>בתוך יום בערך</numerusform>
            <numerusform>בתוך כ־%Ln ימים</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>בתוך חודש בערך</numerusform>
            <numerusform>בתוך כ־%Ln חודשים</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>בתוך שנה בערך</numerusform>
            <numerusform>בתוך כ־%Ln שנים</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>סימן טיפוגרפי אחד (מירכאה, קו או שלוש נקודות) נקרא כתו שהוא החליף</numerusform>
            <numerusform>%Ln סימנים טיפוגרפיים (מירכאות, קווים או שלוש נקודות) נקראו כתווים שהם החליפו</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>מקום אחד שבו אבדו תווים, מסומן ב־%1</numerusform>
            <numerusform>%Ln מקומות שבהם אבדו תווים, מסומנים ב־%1</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>תו נוסף אחד הושמט</numerusform>
            <numerusform>%Ln תווים נוספים הושמטו</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>תו אחד ששונה, מסומן ב־%1</numerusform>
            <numerusform>%Ln תווים ששונו, מסומנים ב־%1</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>רווח אחד שמעבר שורה בלע הוחזר</numerusform>
            <numerusform>%Ln רווחים שמעברי שורה בלעו הוחזרו</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>רווח אחד שנחתך הוחזר</numerusform>
            <numerusform>%Ln רווחים שנחתכו הוחזרו</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>סימן ציטוט תשובה אחד הושמט</numerusform>
            <numerusform>%Ln סימני ציטוט תשובה הושמטו</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>לא הוצפן דבר: המפתח ריק. ללא מפתח, כל מי שיש לו את התוכנה הזו יכול לקרוא את ההודעה. יש להקליד מפתח תחילה.</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>לא הוצפן דבר: אף אחד מתווי המפתח אינו תו שהצופן משתמש בו (האותיות A עד z ללא סימנים, הספרות, הרווח וסימני הפיסוק הרגילים), ולכן המפתח לא היה משפיע על דבר וכל מי שיש לו את התוכנה הזו היה יכול לקרוא את ההודעה.</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>המפתח ריק: הפענוח נעשה כאילו אין מפתח.</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>אף אחד מתווי המפתח אינו תו שהצופן משתמש בו: הפענוח נעשה כאילו אין מפתח.</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>תו אחד מתווי המפתח אינו תו שהצופן משתמש בו; המפתח פועל כאילו התו הזה לא קיים.</numerusform>
            <numerusform>%Ln מתווי המפתח אינם תווים שהצופן משתמש בהם; המפתח פועל כאילו הם לא קיימים.</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>המפתח הזה כבר הצפין הודעה אחרת. מי שמחזיק בשני הטקסטים המוצפנים יכול לקרוא את שתי ההודעות. יש להשתמש במפתח להודעה אחת בלבד: לשנות אותו בדרך ששני הצדדים מכירים, למשל להוסיף את התאריך או מספר הודעה.</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>או סמנו „חותם” לפני „הצפנה”: להודעה חתומה בחותם יש זרם מפתח משלה, כך שמפתח אחד יכול לשמש הודעות רבות.</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>מי שמחזיק בטקסט המוצפן יכול לנחש את המפתח הזה %1. מפתח ארוך יותר, מכמה מילים שאין קשר ביניהן, קשה הרבה יותר לניחוש.</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>תו אחד הושמט, והוא לא יגיע לצד השני: %1.</numerusform>
            <numerusform>%Ln תווים הושמטו, והם לא יגיעו לצד השני: %1.</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>תו אחד שאינו מופיע בשום טקסט מוצפן: %1. הוא הושמט, ושאר הטקסט נקרא כטקסט.</numerusform>
            <numerusform>%Ln תווים שאינם מופיעים בשום טקסט מוצפן: %1. הם הושמטו, ושאר הטקסט נקרא כטקסט.</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>תו אחד שאינו מופיע בשום טקסט מוצפן: %1. החל ממנו והלאה הטקסט כנראה משובש; יש לבקש את הטקסט המוצפן שוב.</numerusform>
            <numerusform>%Ln תווים שאינם מופיעים בשום טקסט מוצפן: %1. החל מהראשון שבהם הטקסט כנראה משובש; יש לבקש את הטקסט המוצפן שוב.</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>הטקסט המוצפן שונה בדרך ותוקן במקום אחד: %1. Ctrl+Z בטקסט הגלוי מחזיר את הפענוח ללא התיקון.</numerusform>
            <numerusform>הטקסט המוצפן שונה בדרך ותוקן ב־%Ln מקומות: %1. Ctrl+Z בטקסט הגלוי מחזיר את הפענוח ללא התיקון.</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>קטעים בטקסט הגלוי שאינם נקראים כטקסט (%Ln) מודגשים בטקסט המוצפן: הם אינם ההודעה כפי שנשלחה. בקשו את הטקסט המוצפן שוב משורה %1 שלו והלאה.</numerusform>
            <numerusform>קטעים בטקסט הגלוי שאינם נקראים כטקסט (%Ln) מודגשים בטקסט המוצפן: הם אינם ההודעה כפי שנשלחה. בקשו את הטקסט המוצפן שוב משורה %1 שלו והלאה.</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>במקומות שמיקומם אינו ודאי (%Ln) אבד או נוסף תו: התווים שם עשויים להיות שגויים.</numerusform>
            <numerusform>במקומות שמיקומם אינו ודאי (%Ln) אבד או נוסף תו: התווים שם עשויים להיות שגויים.</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>התוצאה אינה נקראת כטקסט: סביר להניח שהמפתח אינו של השולח, או שהטקסט המוצפן אינו מיועד לו.</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>חתומה בחותם, וקוד הביקורת של החותם תואם: זו בדיוק ההודעה שנחתמה במפתח הזה.</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>קוד הביקורת של החותם תואם את ההודעה המתוקנת: זו בדיוק ההודעה שנחתמה.</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>קוד הביקורת של החותם אינו תואם: ההודעה שונתה בדרך, או שהמפתח אינו של השולח. היא נקראת כטקסט, ולכן ככל הנראה היא שונתה: אל תסמכו עליה, ובקשו אותה שוב.</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>קוד הביקורת של החותם אינו תואם: ההודעה שונתה בדרך, או שהמפתח אינו של השולח. היא אינה נקראת כטקסט, ולכן ככל הנראה המפתח אינו של השולח.</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>השורה האחרונה של החותם, קוד הביקורת שלו, חסרה: ההודעה פוענחה, אבל דבר אינו מאשר שהיא שלמה.</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>זה נראה כמו הודעה חתומה בחותם שהשורה הראשונה שלה חסרה: בלי המחוון שבשורה הזו אי אפשר לפענח אותה.</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>בתיבת הטקסט הגלוי לא היה דבר להצפנה.</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>בתיבת הטקסט המוצפן לא היה דבר לפענוח.</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>Ctrl+Z בתיבת הטקסט הגלוי מחזיר את מה שהיה בה.</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>Ctrl+Z בתיבת הטקסט המוצפן מחזיר את מה שהיה בה.</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>מה שהיה בתיבת הטקסט הגלוי נראה כמו טקסט מוצפן: אולי הוא הודבק בתיבה הלא נכונה.</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>Caps Lock פעיל: מפתח שהוקלד באותיות גדולות הוא מפתח אחר.</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>הוצפן, תו אחד</numerusform>
            <numerusform>הוצפן, %Ln תווים</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>פוענח, תו אחד</numerusform>
            <numerusform>פוענח, %Ln תווים</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>המפתח מוצג</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>המפתח מוסתר</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>התו הראשון שהושמט: %1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>התו הראשון שאינו מופיע בשום טקסט מוצפן: %1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>המקום הראשון שתוקן: %1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>תו אחד הוחלף בצורתו הפשוטה: %1.</numerusform>
            <numerusform>%Ln תווים הוחלפו בצורותיהם הפשוטות: %1.</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>הוא גדול מ־%1 MiB, המרב שהתוכנה הזו מקבלת</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>יש בו תווי NUL, ולכן אינו קובץ טקסט (או שהוא UTF-16 ללא סימן סדר בתים)</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>הוא אינו בקידוד UTF-8 וגם לא UTF-16 עם סימן סדר בתים</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>קידוד ה־UTF-16 שלו פגום, קטוע באמצע תו</translation>
        <extra-page>-</extra-page>
    </message>
</context>
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>הסתרת המפתח</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>הצגת המפתח</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>מסתיר את המפתח שוב; %1 עושה את אותו הדבר מכל מקום בחלון</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>מציג את המפתח בצורה קריאה; %1 עושה את אותו הדבר מכל מקום בחלון</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>מפתח, מוצג</translation>
    </message>
    <message>
        <source>Key, %1</source>
        <translation>מפתח, %1</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>סגירת ההודעה (Esc)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>הם מסומנים בתיבה; יש ללחוץ כאן או על %1 כדי לעבור לראשון שבהם.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>ריק</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>תו אחד</numerusform>
            <numerusform>%Ln תווים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation>ארגומנטים:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;בטל</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>בצע &amp;שוב</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבק</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>חו&amp;תם</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>חותם</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>חותם את ההודעה: מחוון חדש נותן לה זרם מפתח משלה, כך שמפתח אחד יכול לשמש הודעות רבות, וקוד ביקורת מראה בצד השני אם היא הגיעה שלמה. הצופן הפשוט עדיין קורא אותה, עם המפתח ואחריו המחוון כמפתח.</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>ללא --encrypt וללא --decrypt התוכנה פותחת את החלון שלה; אז מובנות גם אפשרויות Qt הרגילות, כגון -platform NAME.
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
        <translation>מצפינה ומפענחת טקסט בצופן זרם מפתח המבוסס על חפיסה של 93 קלפים.
%1
המפתח נלקח מ־--key-file, ואחרת מבקשה במסוף שאינה מציגה את המוקלד (פעמיים בהצפנה); לעולם לא משורת הפקודה. INPUT הוא טקסט UTF-8 (או UTF-16 עם סימן סדר בתים) של עד 16 MiB; בלעדיו, או עם -, נקרא הקלט התקני. מפתח אחד להודעה אחת: שתי הודעות תחת מפתח אחד אפשר לקרוא יחד.

מצב יציאה: 0 הושלם, 1 לא ניתן היה לקרוא את הקלט או שאינו טקסט, או לא ניתן היה לכתוב את הפלט, 2 אין מפתח שמיש או שהארגומנטים לא הובנו, 3 פוענח, אך הטקסט הגלוי כולו או חלקו אינו נקרא כטקסט (כנראה לא המפתח של השולח, או נזק שלא ניתן היה לתקן); ב־1 וב־2 שום דבר לא נכתב.

דוגמאות:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>מצפינה את INPUT לטקסט מוצפן.</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>מפענחת את INPUT ומתקנת את מה שהדואר והצ׳אט עשו לטקסט המוצפן בדרך.</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>קוראת את המפתח מ־FILE (מעבר השורה היחיד שבסופו אינו חלק מהמפתח).</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>כותבת את התוצאה ל־FILE במקום לפלט התקני, ומחליפה אותו רק לאחר שהכול נכתב.</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>עם --decrypt: ללא תיקון, פענוח תווי הטקסט המוצפן כפי שהם.</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>עם --encrypt: כותבת תחילה אותיות עם סימנים, כתבים אחרים וסימנים טיפוגרפיים באותיות הפשוטות של הצופן (”Chère” כ־”Chere”), כדי שלא יושמטו.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>מציגה עזרה זו.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>מציגה את הגרסה.</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>הטקסט להצפנה או לפענוח.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>הקלט התקני</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>הפלט התקני</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>לא ניתן לכתוב את %1: זהו קובץ המפתח</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>לא ניתן לקרוא את %1: %2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>לא ניתן לקרוא את קובץ המפתח %1: %2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>מפתח: </translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>מפתח שוב: </translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>אין מפתח: אין מסוף שבו אפשר לבקש אותו; ציינו אותו עם --key-file FILE</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>לא הוזן מפתח</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>שני המפתחות שונים; שום דבר לא הוצפן</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>הקלידו את ההודעה, ואז Ctrl+Z ו־Enter בשורה משלהם כדי לסיים אותה</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>הקלידו את ההודעה, ואז Ctrl+D בשורה משלו כדי לסיים אותה</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>מצפינה… %1%</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>מפענחת… %1%</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>לא ניתן לכתוב את %1: %2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>אחרים יכלו לקרוא את %1; מאחר שהוא מכיל את הטקסט הגלוי, עכשיו רק הבעלים שלו יכול לקרוא אותו</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>--encrypt ו־--decrypt אינם יכולים לבוא יחד</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>ציינו --encrypt או --decrypt</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>INPUT אחד לכל היותר</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>--exact באה רק עם --decrypt</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>--replace בא רק עם --encrypt</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>--seal בא רק עם --encrypt: את ההודעה החתומה בחותם --decrypt מזהה מעצמו</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (ראו %2 --help)</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>שום דבר לא הוצפן: המפתח ריק, וללא מפתח כל מי שיש לו תוכנה זו יכול לקרוא את ההודעה</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>שום דבר לא הוצפן: אף אחד מתווי המפתח אינו מאלה שהצופן משתמש בהם (האותיות A עד z ללא סימנים, הספרות, הרווח וסימני הפיסוק הרגילים), ולכן כל מי שיש לו תוכנה זו יכול היה לקרוא את ההודעה</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>אזהרה: המפתח ריק; פוענח כאילו אין מפתח</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>אזהרה: אף אחד מתווי המפתח אינו משמש את הצופן; פוענח כאילו אין מפתח</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>הערה: תו אחד של המפתח אינו משמש את הצופן; המפתח פועל כאילו אינו קיים</numerusform>
            <numerusform>הערה: %Ln מתווי המפתח אינם משמשים את הצופן; המפתח פועל כאילו אינם קיימים</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>אזהרה: קובץ המפתח %1 פתוח למשתמשים אחרים (הרשאות %2); הפכו אותו לשלכם בלבד עם: chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>אזהרה: מי שמחזיק בטקסט המוצפן יכול לנחש מפתח זה %1; מפתח ארוך יותר של כמה מילים שאינן קשורות זו לזו קשה בהרבה לניחוש</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>הערה: הושמט תו אחד, שלא יחזור בצד השני: %1</numerusform>
            <numerusform>הערה: הושמטו %Ln תווים, שלא יחזרו בצד השני: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>הערה: תו אחד שאף טקסט מוצפן אינו מכיל: %1; הושמט, ושאר הטקסט נקרא כטקסט</numerusform>
            <numerusform>הערה: %Ln תווים שאף טקסט מוצפן אינו מכיל: %1; הושמטו, ושאר הטקסט נקרא כטקסט</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>אזהרה: תו אחד שאף טקסט מוצפן אינו מכיל: %1; ממנו והלאה הטקסט כנראה משובש, לכן בקשו את הטקסט המוצפן שוב</numerusform>
            <numerusform>אזהרה: %Ln תווים שאף טקסט מוצפן אינו מכיל: %1; מהראשון שבהם והלאה הטקסט כנראה משובש, לכן בקשו את הטקסט המוצפן שוב</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>הערה: תו אחד נכתב באותיות הפשוטות של הצופן</numerusform>
            <numerusform>הערה: %Ln תווים נכתבו באותיות הפשוטות של הצופן</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>עצה: --replace כותבת אותיות עם סימנים, כתבים אחרים וסימנים טיפוגרפיים באותיות פשוטות במקום להשמיט אותם</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>הערה: הטקסט המוצפן שונה בדרך ותוקן במקום אחד: %1; --exact נותנת את הפענוח כפי שהוא</numerusform>
            <numerusform>הערה: הטקסט המוצפן שונה בדרך ותוקן ב־%Ln מקומות: %1; --exact נותנת את הפענוח כפי שהוא</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 עד %2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>אזהרה: הטקסט הגלוי אינו נקרא כטקסט בחלק מהקטעים (%Ln), תווים %1: הם אינם ההודעה כפי שנשלחה; בקשו את הטקסט המוצפן שוב משורה %2 שלו והלאה</numerusform>
            <numerusform>אזהרה: הטקסט הגלוי אינו נקרא כטקסט בחלק מהקטעים (%Ln), תווים %1: הם אינם ההודעה כפי שנשלחה; בקשו את הטקסט המוצפן שוב משורה %2 שלו והלאה</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>הערה: מקומות בטקסט הגלוי עשויים להיות שגויים (%Ln), תווים %1: שם אבד או נוסף תו ומיקומו אינו ודאי</numerusform>
            <numerusform>הערה: מקומות בטקסט הגלוי עשויים להיות שגויים (%Ln), תווים %1: שם אבד או נוסף תו ומיקומו אינו ודאי</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>אזהרה: הטקסט הגלוי נראה כתווים אקראיים, ושום תיקון לא עזר: ככל הנראה זה אינו המפתח שבו ההודעה הוצפנה</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>אזהרה: הטקסט הגלוי נראה כתווים אקראיים: ככל הנראה זה אינו המפתח שבו ההודעה הוצפנה, או שהטקסט המוצפן שונה בדרך (השמיטו את --exact כדי שיתוקן)</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>הערה: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>אזהרה: %1</translation>
    </message>
    <message>
        <source>With --encrypt: seals the message. A fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it: the key followed by the indicator, as the key of the lines between the first and the last.</source>
        <translation>עם --encrypt: חותם את ההודעה. מחוון חדש נותן לה זרם מפתח משלה, כך שמפתח אחד יכול לשמש הודעות רבות, וקוד ביקורת מראה בצד השני אם היא הגיעה שלמה. הצופן הפשוט עדיין קורא אותה: המפתח ואחריו המחוון, כמפתח של השורות שבין הראשונה לאחרונה.</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>את ההודעה החתומה בחותם --decrypt מזהה מעצמו. קוד יציאה 3: קוד הביקורת שלה אינו תואם, או שהשורה הראשונה או האחרונה שלה חסרה; הטקסט הגלוי נכתב בכל זאת.</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>הערה: בקלט אין דבר להצפנה; הטקסט המוצפן ריק</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>הערה: בקלט אין דבר לפענוח; הטקסט הגלוי ריק</translation>
    </message>
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;מפתח:</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation>טקסט &amp;גלוי:</translation>
    </message>
    <message>
        <source>&amp;Cyphertext:</source>
        <translation>טקסט מו&amp;צפן:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;הצפנה</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;פענוח</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>תוכנת ההצפנה Solitaire – Veldramo</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>טקסט גלוי</translation>
    </message>
    <message>
        <source>Cyphertext</source>
        <translation>טקסט מוצפן</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>הצפנה</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>פענוח</translation>
    </message>
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>ה&amp;חלפה והצפנה מחדש</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>העב&amp;רה לטקסט המוצפן ופענוח</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>הם מסומנים בתיבה; יש ללחוץ כאן, או על Enter כאן או על %1 בכל מקום, כדי לעבור לראשון שבהם.</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>הדף הזה אינו מעריך כמה מהר אפשר לנחש מפתח: השתמשו בכמה מילים שאין קשר ביניהן.</translation>
    </message>
</context>
</TS>
