<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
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
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
        <source>Key</source>
        <translation>מפתח</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>סגירת ההודעה (Esc)</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>סגירת ההודעה</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message numerus="yes">
        <source>%n line break(s)</source>
        <translation>
            <numerusform>מעבר שורה אחד</numerusform>
            <numerusform>%n מעברי שורה</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tab(s)</source>
        <translation>
            <numerusform>תו טאב אחד</numerusform>
            <numerusform>%n תווי טאב</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) with accents</source>
        <translation>
            <numerusform>אות אחת עם סימן דיאקריטי</numerusform>
            <numerusform>%n אותיות עם סימנים דיאקריטיים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) of other scripts</source>
        <translation>
            <numerusform>אות אחת מכתב אחר</numerusform>
            <numerusform>%n אותיות מכתבים אחרים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quotation mark(s)</source>
        <translation>
            <numerusform>מירכאה אחת</numerusform>
            <numerusform>%n מירכאות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dash(es)</source>
        <translation>
            <numerusform>קו מפריד אחד</numerusform>
            <numerusform>%n קווים מפרידים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n special space(s)</source>
        <translation>
            <numerusform>רווח מיוחד אחד</numerusform>
            <numerusform>%n רווחים מיוחדים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>סוגר מסולסל, קו אנכי או טילדה אחד</numerusform>
            <numerusform>%n סוגריים מסולסלים, קווים אנכיים או טילדות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punctuation mark(s)</source>
        <translation>
            <numerusform>סימן פיסוק אחד</numerusform>
            <numerusform>%n סימני פיסוק</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol(s) or emoji</source>
        <translation>
            <numerusform>סמל או אמוג&apos;י אחד</numerusform>
            <numerusform>%n סמלים או אמוג&apos;ים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n invisible character(s)</source>
        <translation>
            <numerusform>תו בלתי נראה אחד</numerusform>
            <numerusform>%n תווים בלתי נראים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ועוד אחד</numerusform>
            <numerusform>ועוד %n</numerusform>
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
        <translation>לא הוצפן דבר: המפתח ריק. ללא מפתח, כל מי שיש לו את התוכנה הזו יכול לקרוא את ההודעה. יש להקליד מפתח תחילה.</translation>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>לא הוצפן דבר: אף אחד מתווי המפתח אינו תו שהצופן משתמש בו (האותיות A עד z ללא סימנים, הספרות, הרווח וסימני הפיסוק הרגילים), ולכן המפתח לא היה משפיע על דבר וכל מי שיש לו את התוכנה הזו היה יכול לקרוא את ההודעה.</translation>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>המפתח ריק: הפענוח נעשה כאילו אין מפתח.</translation>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>אף אחד מתווי המפתח אינו תו שהצופן משתמש בו: הפענוח נעשה כאילו אין מפתח.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>תו אחד מתווי המפתח אינו תו שהצופן משתמש בו; המפתח פועל כאילו התו הזה לא קיים.</numerusform>
            <numerusform>%n מתווי המפתח אינם תווים שהצופן משתמש בהם; המפתח פועל כאילו הם לא קיימים.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>תו אחד הושמט, והוא לא יגיע לצד השני: %1.</numerusform>
            <numerusform>%n תווים הושמטו, והם לא יגיעו לצד השני: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>תו אחד שאינו מופיע בשום טקסט מוצפן: %1. החל ממנו והלאה הטקסט כנראה משובש; יש לבקש את הטקסט המוצפן שוב.</numerusform>
            <numerusform>%n תווים שאינם מופיעים בשום טקסט מוצפן: %1. החל מהראשון שבהם הטקסט כנראה משובש; יש לבקש את הטקסט המוצפן שוב.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>הם מסומנים בתיבה; יש ללחוץ כאן או על %1 כדי לעבור לראשון שבהם.</translation>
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
        <translation>Veldramo – תוכנת ההצפנה Solitaire</translation>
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
</context>
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts typed text with a 93-card deck keystream cipher, in one window.
The standard Qt options, such as -platform NAME, are understood too.</source>
        <translation>מצפינה ומפענחת טקסט מוקלד בצופן זרם מפתח המבוסס על חפיסה של 93 קלפים, בחלון אחד.
גם אפשרויות Qt הרגילות, כמו ‎-platform NAME‎, מובנות.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>מציגה את העזרה הזו.</translation>
    </message>
</context>
</TS>
