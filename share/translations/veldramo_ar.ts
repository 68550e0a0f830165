<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>&amp;فتح ملف نصي…</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>حفظ في &amp;ملف…</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>أفلت ملفًا واحدًا في كل مرة: أُفلتت %Ln ملفات ولم يُفتح أي منها.</numerusform>
            <numerusform>أفلت ملفًا واحدًا في كل مرة: أُفلت ملف واحد ولم يُفتح.</numerusform>
            <numerusform>أفلت ملفًا واحدًا في كل مرة: أُفلت ملفان ولم يُفتح أي منهما.</numerusform>
            <numerusform>أفلت ملفًا واحدًا في كل مرة: أُفلتت %Ln ملفات ولم يُفتح أي منها.</numerusform>
            <numerusform>أفلت ملفًا واحدًا في كل مرة: أُفلت %Ln ملفًا ولم يُفتح أي منها.</numerusform>
            <numerusform>أفلت ملفًا واحدًا في كل مرة: أُفلت %Ln ملف ولم يُفتح أي منها.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>فتح ملف نصي كنص صريح</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>فتح ملف نصي كنص مشفر</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>حفظ النص الصريح دون تشفير</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>حفظ النص المشفر</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>نص-صريح.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>نص-مشفر.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>لم يُفتح %1: إنه مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>لم يُفتح %1: %2.</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>حُفظ النص الصريح كما هو في %1 دون تشفير: من يستطيع قراءة الملف يستطيع قراءة الرسالة.</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>حُفظ النص المشفر في %1.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>لم يُحفظ %1: %2. الملف الذي كان هناك بقي كما كان.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>لم يُحفظ %1: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>لم يُفتح %1: ليس ملفًا عاديًا بل جهاز أو FIFO أو مقبس، ومربع النص لا يقرأ ذلك.</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>كان بوسع الآخرين قراءة %1؛ أصبحت قراءته الآن لك وحدك.</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>لا يُقرأ المفتاح من ملف أبدًا ولا يُحفظ في ملف، إذ سيبقى فيه بعد إغلاق النافذة: اكتبه أو الصقه.</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>النصوص والنصوص المشفرة (*.txt *.cyphertext);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>لم يُفتح %1: %2. احفظه بترميز UTF-8 ثم افتحه من جديد.</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>مفتاح Caps Lock مفعَّل</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>لم تعد على الجهاز مساحة فارغة</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>استُنفدت حصة القرص</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>نظام الملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>جزء من المسار ليس مجلدًا</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>خطأ في الإدخال/الإخراج على الجهاز</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>سيصبح الملف أكبر مما يسمح به نظام الملفات</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>لا يقرأ منه أي برنامج</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>انتهى البرنامج الذي كان يقرأ منه</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>استُبدل بنوع آخر من الملفات أثناء الكتابة</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>كان مغلقًا عند بدء البرنامج</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln فواصل أسطر</numerusform>
            <numerusform>فاصل سطر واحد</numerusform>
            <numerusform>فاصلا سطر</numerusform>
            <numerusform>%Ln فواصل أسطر</numerusform>
            <numerusform>%Ln فاصل سطر</numerusform>
            <numerusform>%Ln فاصل سطر</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln علامات جدولة</numerusform>
            <numerusform>علامة جدولة واحدة</numerusform>
            <numerusform>علامتا جدولة</numerusform>
            <numerusform>%Ln علامات جدولة</numerusform>
            <numerusform>%Ln علامة جدولة</numerusform>
            <numerusform>%Ln علامة جدولة</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>%Ln أحرف بعلامات تشكيل أو خاصة</numerusform>
            <numerusform>حرف واحد بعلامة تشكيل أو خاص</numerusform>
            <numerusform>حرفان بعلامات تشكيل أو خاصان</numerusform>
            <numerusform>%Ln أحرف بعلامات تشكيل أو خاصة</numerusform>
            <numerusform>%Ln حرفًا بعلامة تشكيل أو خاصًا</numerusform>
            <numerusform>%Ln حرف بعلامة تشكيل أو خاص</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>%Ln أحرف من كتابات أخرى</numerusform>
            <numerusform>حرف واحد من كتابة أخرى</numerusform>
            <numerusform>حرفان من كتابات أخرى</numerusform>
            <numerusform>%Ln أحرف من كتابات أخرى</numerusform>
            <numerusform>%Ln حرفًا من كتابات أخرى</numerusform>
            <numerusform>%Ln حرف من كتابات أخرى</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>%Ln علامات تنصيص</numerusform>
            <numerusform>علامة تنصيص واحدة</numerusform>
            <numerusform>علامتا تنصيص</numerusform>
            <numerusform>%Ln علامات تنصيص</numerusform>
            <numerusform>%Ln علامة تنصيص</numerusform>
            <numerusform>%Ln علامة تنصيص</numerusform>
        </translation>
        <extra-page>quotationMark</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln dash(es)</source>
        <translation>
            <numerusform>%Ln شرطات</numerusform>
            <numerusform>شرطة واحدة</numerusform>
            <numerusform>شرطتان</numerusform>
            <numerusform>%Ln شرطات</numerusform>
            <numerusform>%Ln شرطة</numerusform>
            <numerusform>%Ln شرطة</numerusform>
        </translation>
        <extra-page>dash</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln special space(s)</source>
        <translation>
            <numerusform>%Ln مسافات خاصة</numerusform>
            <numerusform>مسافة خاصة واحدة</numerusform>
            <numerusform>مسافتان خاصتان</numerusform>
            <numerusform>%Ln مسافات خاصة</numerusform>
            <numerusform>%Ln مسافة خاصة</numerusform>
            <numerusform>%Ln مسافة خاصة</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%Ln رموز من الأقواس المعقوفة والخطوط العمودية وعلامات التيلدا</numerusform>
            <numerusform>رمز واحد من الأقواس المعقوفة والخطوط العمودية وعلامات التيلدا</numerusform>
            <numerusform>رمزان من الأقواس المعقوفة والخطوط العمودية وعلامات التيلدا</numerusform>
            <numerusform>%Ln رموز من الأقواس المعقوفة والخطوط العمودية وعلامات التيلدا</numerusform>
            <numerusform>%Ln رمزًا من الأقواس المعقوفة والخطوط العمودية وعلامات التيلدا</numerusform>
            <numerusform>%Ln رمز من الأقواس المعقوفة والخطوط العمودية وعلامات التيلدا</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>%Ln علامات ترقيم</numerusform>
            <numerusform>علامة ترقيم واحدة</numerusform>
            <numerusform>علامتا ترقيم</numerusform>
            <numerusform>%Ln علامات ترقيم</numerusform>
            <numerusform>%Ln علامة ترقيم</numerusform>
            <numerusform>%Ln علامة ترقيم</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>%Ln أحرف غير مرئية</numerusform>
            <numerusform>حرف واحد غير مرئي</numerusform>
            <numerusform>حرفان غير مرئيين</numerusform>
            <numerusform>%Ln أحرف غير مرئية</numerusform>
            <numerusform>%Ln حرفًا غير مرئي</numerusform>
            <numerusform>%Ln حرف غير مرئي</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>%Ln رموز أو وجوه تعبيرية</numerusform>
            <numerusform>رمز أو وجه تعبيري واحد</numerusform>
            <numerusform>رمزان أو وجهان تعبيريان</numerusform>
            <numerusform>%Ln رموز أو وجوه تعبيرية</numerusform>
            <numerusform>%Ln رمزًا أو وجهًا تعبيريًا</numerusform>
            <numerusform>%Ln رمز أو وجه تعبيري</numerusform>
        </translation>
        <extra-page>symbol</extra-page>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
        <extra-page>joined</extra-page>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
        <extra-page>series</extra-page>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>و%Ln غيرها</numerusform>
            <numerusform>وواحد آخر</numerusform>
            <numerusform>واثنان آخران</numerusform>
            <numerusform>و%Ln أخرى</numerusform>
            <numerusform>و%Ln غيرها</numerusform>
            <numerusform>و%Ln غيرها</numerusform>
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
        <translation>في لحظة</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>في نحو %Ln ثانية</numerusform>
            <numerusform>في نحو ثانية واحدة</numerusform>
            <numerusform>في نحو ثانيتين</numerusform>
            <numerusform>في نحو %Ln ثوانٍ</numerusform>
            <numerusform>في نحو %Ln ثانية</numerusform>
            <numerusform>في نحو %Ln ثانية</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>في نحو %Ln دقيقة</numerusform>
            <numerusform>في نحو دقيقة واحدة</numerusform>
            <numerusform>في نحو دقيقتين</numerusform>
            <numerusform>في نحو %Ln دقائق</numerusform>
            <numerusform>في نحو %Ln دقيقة</numerusform>
            <numerusform>في نحو %Ln دقيقة</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>في نحو %Ln ساعة</numerusform>
            <numerusform>في نحو ساعة واحدة</numerusform>
            <numerusform>في نحو ساعتين</numerusform>
            <numerusform>في نحو %Ln ساعات</numerusform>
            <numerusform>في نحو %Ln ساعة</numerusform>
            <numerusform>في نحو %Ln ساعة</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>في نحو %Ln يوم</numerusform>
            <numerusform>في نحو يوم واحد</numerusform>
            <numerusform>في نحو يومين</numerusform>
            <numerusform>في نحو %Ln أيام</numerusform>
            <numerusform>في نحو %Ln يومًا</numerusform>
            <numerusform>في نحو %Ln يوم</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>في نحو %Ln شهر</numerusform>
            <numerusform>في نحو شهر واحد</numerusform>
            <numerusform>في نحو شهرين</numerusform>
            <numerusform>في نحو %Ln أشهر</numerusform>
            <numerusform>في نحو %Ln شهرًا</numerusform>
            <numerusform>في نحو %Ln شهر</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>في نحو %Ln سنة</numerusform>
            <numerusform>في نحو سنة واحدة</numerusform>
            <numerusform>في نحو سنتين</numerusform>
            <numerusform>في نحو %Ln سنوات</numerusform>
            <numerusform>في نحو %Ln سنة</numerusform>
            <numerusform>في نحو %Ln سنة</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>%Ln علامات طباعية (تنصيص أو شرطة أو نقاط حذف) قُرئت على أنها ما حلّت محله</numerusform>
            <numerusform>علامة طباعية واحدة (تنصيص أو شرطة أو نقاط حذف) قُرئت على أنها ما حلّت محله</numerusform>
            <numerusform>علامتان طباعيتان (تنصيص أو شرطة أو نقاط حذف) قُرئتا على أنهما ما حلّتا محله</numerusform>
            <numerusform>%Ln علامات طباعية (تنصيص أو شرطة أو نقاط حذف) قُرئت على أنها ما حلّت محله</numerusform>
            <numerusform>%Ln علامة طباعية (تنصيص أو شرطة أو نقاط حذف) قُرئت على أنها ما حلّت محله</numerusform>
            <numerusform>%Ln علامة طباعية (تنصيص أو شرطة أو نقاط حذف) قُرئت على أنها ما حلّت محله</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>%Ln مواضع فُقدت فيها أحرف، مبيَّنة بالعلامة %1</numerusform>
            <numerusform>موضع واحد فُقدت فيه أحرف، مبيَّن بالعلامة %1</numerusform>
            <numerusform>موضعان فُقدت فيهما أحرف، مبيَّنان بالعلامة %1</numerusform>
            <numerusform>%Ln مواضع فُقدت فيها أحرف، مبيَّنة بالعلامة %1</numerusform>
            <numerusform>%Ln موضعًا فُقدت فيها أحرف، مبيَّنة بالعلامة %1</numerusform>
            <numerusform>%Ln موضع فُقدت فيها أحرف، مبيَّنة بالعلامة %1</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>حُذفت %Ln أحرف زائدة</numerusform>
            <numerusform>حُذف حرف زائد واحد</numerusform>
            <numerusform>حُذف حرفان زائدان</numerusform>
            <numerusform>حُذفت %Ln أحرف زائدة</numerusform>
            <numerusform>حُذف %Ln حرفًا زائدًا</numerusform>
            <numerusform>حُذف %Ln حرف زائد</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>%Ln أحرف مُغيَّرة، مبيَّنة بالعلامة %1</numerusform>
            <numerusform>حرف واحد مُغيَّر، مبيَّن بالعلامة %1</numerusform>
            <numerusform>حرفان مُغيَّران، مبيَّنان بالعلامة %1</numerusform>
            <numerusform>%Ln أحرف مُغيَّرة، مبيَّنة بالعلامة %1</numerusform>
            <numerusform>%Ln حرفًا مُغيَّرًا، مبيَّنة بالعلامة %1</numerusform>
            <numerusform>%Ln حرف مُغيَّر، مبيَّنة بالعلامة %1</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>أُعيدت %Ln مسافات ابتلعتها فواصل الأسطر</numerusform>
            <numerusform>أُعيدت مسافة واحدة ابتلعها فاصل سطر</numerusform>
            <numerusform>أُعيدت مسافتان ابتلعتهما فواصل الأسطر</numerusform>
            <numerusform>أُعيدت %Ln مسافات ابتلعتها فواصل الأسطر</numerusform>
            <numerusform>أُعيدت %Ln مسافة ابتلعتها فواصل الأسطر</numerusform>
            <numerusform>أُعيدت %Ln مسافة ابتلعتها فواصل الأسطر</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>أُعيدت %Ln مسافات مقصوصة</numerusform>
            <numerusform>أُعيدت مسافة مقصوصة واحدة</numerusform>
            <numerusform>أُعيدت مسافتان مقصوصتان</numerusform>
            <numerusform>أُعيدت %Ln مسافات مقصوصة</numerusform>
            <numerusform>أُعيدت %Ln مسافة مقصوصة</numerusform>
            <numerusform>أُعيدت %Ln مسافة مقصوصة</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>حُذفت %Ln علامات اقتباس للرد</numerusform>
            <numerusform>حُذفت علامة اقتباس واحدة للرد</numerusform>
            <numerusform>حُذفت علامتا اقتباس للرد</numerusform>
            <numerusform>حُذفت %Ln علامات اقتباس للرد</numerusform>
            <numerusform>حُذفت %Ln علامة اقتباس للرد</numerusform>
            <numerusform>حُذفت %Ln علامة اقتباس للرد</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>لم يُشفَّر شيء: المفتاح فارغ. من دون مفتاح يستطيع أي شخص لديه هذا البرنامج قراءة الرسالة. اكتب مفتاحًا أولًا.</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>لم يُشفَّر شيء: لا يوجد بين أحرف المفتاح حرف تستخدمه الشيفرة (الحروف من A إلى z دون علامات تشكيل، والأرقام، والمسافة، وعلامات الترقيم المعتادة)، لذا لن يكون للمفتاح أي أثر، وسيستطيع أي شخص لديه هذا البرنامج قراءة الرسالة.</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>المفتاح فارغ: فُكّ التشفير كما لو لم يكن هناك مفتاح.</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>لا يوجد بين أحرف المفتاح حرف تستخدمه الشيفرة: فُكّ التشفير كما لو لم يكن هناك مفتاح.</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%Ln من أحرف المفتاح لا تستخدمها الشيفرة؛ يعمل المفتاح كما لو لم تكن موجودة.</numerusform>
            <numerusform>حرف واحد من أحرف المفتاح لا تستخدمه الشيفرة؛ يعمل المفتاح كما لو لم يكن موجودًا.</numerusform>
            <numerusform>حرفان من أحرف المفتاح لا تستخدمهما الشيفرة؛ يعمل المفتاح كما لو لم يكونا موجودين.</numerusform>
            <numerusform>%Ln أحرف من أحرف المفتاح لا تستخدمها الشيفرة؛ يعمل المفتاح كما لو لم تكن موجودة.</numerusform>
            <numerusform>%Ln حرفًا من أحرف المفتاح لا تستخدمها الشيفرة؛ يعمل المفتاح كما لو لم تكن موجودة.</numerusform>
            <numerusform>%Ln حرف من أحرف المفتاح لا تستخدمها الشيفرة؛ يعمل المفتاح كما لو لم تكن موجودة.</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>شفّر هذا المفتاح رسالة أخرى من قبل. يستطيع من يحوز النصين المشفرين قراءة الرسالتين كلتيهما. استخدم المفتاح لرسالة واحدة فقط: غيّره بطريقة يعرفها الطرفان، كأن تضيف إليه التاريخ أو رقمًا للرسالة.</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>أو حدّد «ختم» قبل «تشفير»: للرسالة المختومة تدفق مفتاحي خاص بها، فيصلح مفتاح واحد لرسائل كثيرة.</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>يمكن لمن يحوز النص المشفر أن يخمّن هذا المفتاح %1. المفتاح الأطول المكوّن من عدة كلمات لا صلة بينها أصعب تخمينًا بكثير.</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>حُذفت %Ln أحرف لن تصل إلى الطرف الآخر: %1.</numerusform>
            <numerusform>حُذف حرف واحد لن يصل إلى الطرف الآخر: %1.</numerusform>
            <numerusform>حُذف حرفان لن يصلا إلى الطرف الآخر: %1.</numerusform>
            <numerusform>حُذفت %Ln أحرف لن تصل إلى الطرف الآخر: %1.</numerusform>
            <numerusform>حُذف %Ln حرفًا لن تصل إلى الطرف الآخر: %1.</numerusform>
            <numerusform>حُذف %Ln حرف لن تصل إلى الطرف الآخر: %1.</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>%Ln أحرف لا يحتويها أي نص مشفر: %1. حُذفت، وبقية النص تُقرأ نصًا.</numerusform>
            <numerusform>حرف واحد لا يحتويه أي نص مشفر: %1. حُذف، وبقية النص تُقرأ نصًا.</numerusform>
            <numerusform>حرفان لا يحتويهما أي نص مشفر: %1. حُذفا، وبقية النص تُقرأ نصًا.</numerusform>
            <numerusform>%Ln أحرف لا يحتويها أي نص مشفر: %1. حُذفت، وبقية النص تُقرأ نصًا.</numerusform>
            <numerusform>%Ln حرفًا لا يحتويها أي نص مشفر: %1. حُذفت، وبقية النص تُقرأ نصًا.</numerusform>
            <numerusform>%Ln حرف لا يحتويها أي نص مشفر: %1. حُذفت، وبقية النص تُقرأ نصًا.</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%Ln أحرف لا يحتويها أي نص مشفر: %1. من أولها فصاعدًا، النص مشوّه على الأرجح؛ اطلب النص المشفر مرة أخرى.</numerusform>
            <numerusform>حرف واحد لا يحتويه أي نص مشفر: %1. من موضعه فصاعدًا، النص مشوّه على الأرجح؛ اطلب النص المشفر مرة أخرى.</numerusform>
            <numerusform>حرفان لا يحتويهما أي نص مشفر: %1. من أولهما فصاعدًا، النص مشوّه على الأرجح؛ اطلب النص المشفر مرة أخرى.</numerusform>
            <numerusform>%Ln أحرف لا يحتويها أي نص مشفر: %1. من أولها فصاعدًا، النص مشوّه على الأرجح؛ اطلب النص المشفر مرة أخرى.</numerusform>
            <numerusform>%Ln حرفًا لا يحتويها أي نص مشفر: %1. من أولها فصاعدًا، النص مشوّه على الأرجح؛ اطلب النص المشفر مرة أخرى.</numerusform>
            <numerusform>%Ln حرف لا يحتويها أي نص مشفر: %1. من أولها فصاعدًا، النص مشوّه على الأرجح؛ اطلب النص المشفر مرة أخرى.</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>تغيّر النص المشفر في الطريق وأُصلح في %Ln مواضع: %1. يعيد Ctrl+Z في النص الصريح فك التشفير دون إصلاح.</numerusform>
            <numerusform>تغيّر النص المشفر في الطريق وأُصلح في موضع واحد: %1. يعيد Ctrl+Z في النص الصريح فك التشفير دون إصلاح.</numerusform>
            <numerusform>تغيّر النص المشفر في الطريق وأُصلح في موضعين: %1. يعيد Ctrl+Z في النص الصريح فك التشفير دون إصلاح.</numerusform>
            <numerusform>تغيّر النص المشفر في الطريق وأُصلح في %Ln مواضع: %1. يعيد Ctrl+Z في النص الصريح فك التشفير دون إصلاح.</numerusform>
            <numerusform>تغيّر النص المشفر في الطريق وأُصلح في %Ln موضعًا: %1. يعيد Ctrl+Z في النص الصريح فك التشفير دون إصلاح.</numerusform>
            <numerusform>تغيّر النص المشفر في الطريق وأُصلح في %Ln موضع: %1. يعيد Ctrl+Z في النص الصريح فك التشفير دون إصلاح.</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>مقاطع من النص الواضح لا تُقرأ نصًّا (%Ln) مظلَّلة في النص المشفَّر: ليست الرسالة كما أُرسلت. اطلب النص المشفَّر مرة أخرى من سطره %1 فصاعدًا.</numerusform>
            <numerusform>مقاطع من النص الواضح لا تُقرأ نصًّا (%Ln) مظلَّلة في النص المشفَّر: ليست الرسالة كما أُرسلت. اطلب النص المشفَّر مرة أخرى من سطره %1 فصاعدًا.</numerusform>
            <numerusform>مقاطع من النص الواضح لا تُقرأ نصًّا (%Ln) مظلَّلة في النص المشفَّر: ليست الرسالة كما أُرسلت. اطلب النص المشفَّر مرة أخرى من سطره %1 فصاعدًا.</numerusform>
            <numerusform>مقاطع من النص الواضح لا تُقرأ نصًّا (%Ln) مظلَّلة في النص المشفَّر: ليست الرسالة كما أُرسلت. اطلب النص المشفَّر مرة أخرى من سطره %1 فصاعدًا.</numerusform>
            <numerusform>مقاطع من النص الواضح لا تُقرأ نصًّا (%Ln) مظلَّلة في النص المشفَّر: ليست الرسالة كما أُرسلت. اطلب النص المشفَّر مرة أخرى من سطره %1 فصاعدًا.</numerusform>
            <numerusform>مقاطع من النص الواضح لا تُقرأ نصًّا (%Ln) مظلَّلة في النص المشفَّر: ليست الرسالة كما أُرسلت. اطلب النص المشفَّر مرة أخرى من سطره %1 فصاعدًا.</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>في مواضع موقعها غير مؤكَّد (%Ln) فُقد حرف أو أُضيف: قد تكون الحروف هناك خاطئة.</numerusform>
            <numerusform>في مواضع موقعها غير مؤكَّد (%Ln) فُقد حرف أو أُضيف: قد تكون الحروف هناك خاطئة.</numerusform>
            <numerusform>في مواضع موقعها غير مؤكَّد (%Ln) فُقد حرف أو أُضيف: قد تكون الحروف هناك خاطئة.</numerusform>
            <numerusform>في مواضع موقعها غير مؤكَّد (%Ln) فُقد حرف أو أُضيف: قد تكون الحروف هناك خاطئة.</numerusform>
            <numerusform>في مواضع موقعها غير مؤكَّد (%Ln) فُقد حرف أو أُضيف: قد تكون الحروف هناك خاطئة.</numerusform>
            <numerusform>في مواضع موقعها غير مؤكَّد (%Ln) فُقد حرف أو أُضيف: قد تكون الحروف هناك خاطئة.</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>لا تُقرأ النتيجة نصًا: على الأرجح ليس هذا مفتاح المرسل، أو أن النص المشفر ليس موجّهًا إليه.</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>مختومة، ورمز التحقق في الختم مطابق: هذه هي الرسالة نفسها التي خُتمت بهذا المفتاح.</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>رمز التحقق في الختم مطابق للرسالة بعد إصلاحها: هي الرسالة نفسها التي خُتمت.</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>رمز التحقق في الختم غير مطابق: غُيّرت الرسالة في الطريق، أو أن المفتاح ليس مفتاح المرسل. تُقرأ الرسالة نصًا، فالأرجح أنها غُيّرت: لا تثق بها، واطلبها مرة أخرى.</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>رمز التحقق في الختم غير مطابق: غُيّرت الرسالة في الطريق، أو أن المفتاح ليس مفتاح المرسل. لا تُقرأ الرسالة نصًا، فالأرجح أن المفتاح ليس مفتاح المرسل.</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>السطر الأخير من الختم، أي رمز التحقق، مفقود: فُكّ تشفير الرسالة، لكن لا شيء يؤكد أنها كاملة.</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>يبدو هذا رسالة مختومة سطرها الأول مفقود: لا يمكن فك تشفيرها دون المؤشر الذي في ذلك السطر.</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>لم يكن في مربع النص الصريح شيء لتشفيره.</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>لم يكن في مربع النص المشفر شيء لفك تشفيره.</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>يعيد Ctrl+Z في مربع النص الصريح ما كان فيه.</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>يعيد Ctrl+Z في مربع النص المشفر ما كان فيه.</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>ما كان في مربع النص الصريح يبدو نصًا مشفرًا: ربما لُصق في المربع الخطأ.</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>مفتاح Caps Lock مفعَّل: المفتاح المكتوب بالأحرف الكبيرة مفتاح آخر.</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>تم التشفير، %Ln أحرف</numerusform>
            <numerusform>تم التشفير، حرف واحد</numerusform>
            <numerusform>تم التشفير، حرفان</numerusform>
            <numerusform>تم التشفير، %Ln أحرف</numerusform>
            <numerusform>تم التشفير، %Ln حرفًا</numerusform>
            <numerusform>تم التشفير، %Ln حرف</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>تم فك التشفير، %Ln أحرف</numerusform>
            <numerusform>تم فك التشفير، حرف واحد</numerusform>
            <numerusform>تم فك التشفير، حرفان</numerusform>
            <numerusform>تم فك التشفير، %Ln أحرف</numerusform>
            <numerusform>تم فك التشفير، %Ln حرفًا</numerusform>
            <numerusform>تم فك التشفير، %Ln حرف</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>المفتاح ظاهر</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>المفتاح مخفي</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>أول حرف محذوف: %1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>أول حرف لا يحتويه أي نص مشفر: %1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>أول موضع أُصلح: %1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>استُبدلت %Ln أحرف بأشكالها البسيطة: %1.</numerusform>
            <numerusform>استُبدل حرف واحد بشكله البسيط: %1.</numerusform>
            <numerusform>استُبدل حرفان بشكليهما البسيطين: %1.</numerusform>
            <numerusform>استُبدلت %Ln أحرف بأشكالها البسيطة: %1.</numerusform>
            <numerusform>استُبدل %Ln حرفًا بأشكالها البسيطة: %1.</numerusform>
            <numerusform>استُبدل %Ln حرف بأشكالها البسيطة: %1.</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>حجمه أكبر من %1 ميبيبايت، وهو أقصى ما يقبله هذا البرنامج</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>يحتوي على محارف NUL، فهو ليس ملفًا نصيًا (أو هو UTF-16 دون علامة ترتيب البايتات)</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>ليس بترميز UTF-8 ولا UTF-16 مع علامة ترتيب البايتات</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>ترميز UTF-16 فيه تالف، مقطوع في منتصف حرف</translation>
        <extra-page>-</extra-page>
    </message>
</context>
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>إخفاء المفتاح</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>إظهار المفتاح</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>يخفي المفتاح مجددًا؛ ويؤدي %1 الأمر نفسه من أي مكان في النافذة</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>يُظهر المفتاح مقروءًا؛ ويؤدي %1 الأمر نفسه من أي مكان في النافذة</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>المفتاح، ظاهر</translation>
    </message>
    <message>
        <source>Key, %1</source>
        <translation>المفتاح، %1</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>إغلاق التنبيه (Esc)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>إنها مميَّزة في المربع؛ انقر هنا أو اضغط %1 للانتقال إلى أولها.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>فارغ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln أحرف</numerusform>
            <numerusform>حرف واحد</numerusform>
            <numerusform>حرفان</numerusform>
            <numerusform>%Ln أحرف</numerusform>
            <numerusform>%Ln حرفًا</numerusform>
            <numerusform>%Ln حرف</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation>الوسائط:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>أ&amp;عد</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>أل&amp;صق</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>&amp;ختم</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>ختم</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>يختم الرسالة: يعطيها مؤشر جديد تدفقًا مفتاحيًا خاصًا بها، فيصلح مفتاح واحد لرسائل كثيرة، ويخبر رمز تحقق في الطرف الآخر إن كانت قد وصلت كاملة. وتبقى الشفرة العادية قادرة على قراءتها، بالمفتاح يليه المؤشر مفتاحًا.</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>دون --encrypt أو --decrypt يفتح نافذته؛ وعندئذ تُفهم خيارات Qt المعتادة، مثل -platform NAME.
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
        <translation>يشفّر النص ويفك تشفيره بشفرة تدفق مفتاحي مبنية على رزمة من 93 ورقة لعب.
%1
يأتي المفتاح من --key-file، وإلا فمن طلب في الطرفية لا يُظهر ما يُكتب (يُطلب مرتين عند التشفير)؛ ولا يؤخذ أبدًا من سطر الأوامر. INPUT نص بترميز UTF-8 (أو UTF-16 مع علامة ترتيب البايتات) حتى 16 ميبيبايت؛ ودونه، أو مع -، يُقرأ الدخل القياسي. المفتاح الواحد لرسالة واحدة: رسالتان بمفتاح واحد يمكن قراءتهما معًا.

حالة الخروج: 0 تم، 1 تعذّرت قراءة الدخل أو ليس نصًا، أو تعذّرت كتابة الخرج، 2 لا مفتاح صالح أو وسائط غير مفهومة، 3 فُك التشفير، لكن النص الصريح كله أو بعضه لا يُقرأ نصًا (على الأرجح ليس مفتاح المرسل، أو تلف تعذّر إصلاحه)؛ وفي 1 و2 لا يُكتب شيء.

أمثلة:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>يشفّر INPUT إلى نص مشفر.</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>يفك تشفير INPUT، مصلحًا ما فعله البريد والدردشة بالنص المشفر في الطريق.</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>يقرأ المفتاح من FILE (فاصل السطر الوحيد في آخره ليس من المفتاح).</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>يكتب النتيجة في FILE بدل الخرج القياسي، ولا يستبدله إلا بعد كتابة كل شيء.</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>مع --decrypt: دون إصلاح، فك تشفير أحرف النص المشفر كما هي.</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>مع --encrypt: يكتب أولًا الأحرف ذات العلامات والكتابات الأخرى والعلامات الطباعية بالأحرف البسيطة للشفرة (”Chère“ على أنها ”Chere“)، كي لا تُحذف.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>يعرض هذه المساعدة.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>يعرض الإصدار.</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>النص المراد تشفيره أو فك تشفيره.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>الدخل القياسي</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>الخرج القياسي</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>تتعذّر الكتابة في %1: إنه ملف المفتاح</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>تتعذّر قراءة %1: %2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>تتعذّر قراءة ملف المفتاح %1: %2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>المفتاح: </translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>المفتاح مرة أخرى: </translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>لا مفتاح: لا توجد طرفية يُطلب فيها؛ أعطه بـ --key-file FILE</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>لم يُدخل أي مفتاح</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>المفتاحان مختلفان؛ لم يُشفَّر شيء</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>اكتب الرسالة، ثم اضغط Ctrl+Z وEnter في سطر مستقل لإنهائها</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>اكتب الرسالة، ثم اضغط Ctrl+D في سطر مستقل لإنهائها</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>جارٍ التشفير… %1٪</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>جارٍ فك التشفير… %1٪</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تتعذّر الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>كان بوسع الآخرين قراءة %1؛ ولأنه يحوي النص الصريح أصبحت قراءته الآن لمالكه وحده</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>لا يجتمع --encrypt و--decrypt</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>حدّد --encrypt أو --decrypt</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>INPUT واحد على الأكثر</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>لا يُستعمل --exact إلا مع --decrypt</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>لا يُستعمل --replace إلا مع --encrypt</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>لا يُستعمل --seal إلا مع --encrypt: يتعرّف --decrypt على الرسالة المختومة من تلقاء نفسه</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (انظر %2 --help)</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>لم يُشفَّر شيء: المفتاح فارغ، ودون مفتاح يستطيع أي شخص لديه هذا البرنامج قراءة الرسالة</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>لم يُشفَّر شيء: لا يوجد بين أحرف المفتاح حرف تستخدمه الشيفرة (الأحرف من A إلى z دون علامات، والأرقام، والمسافة، وعلامات الترقيم المعتادة)، فيستطيع أي شخص لديه هذا البرنامج قراءة الرسالة</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>تحذير: المفتاح فارغ؛ فُك التشفير كأنه دون مفتاح</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>تحذير: لا تستخدم الشيفرة أيًا من أحرف المفتاح؛ فُك التشفير كأنه دون مفتاح</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>ملاحظة: %Ln أحرف من المفتاح لا تستخدمها الشيفرة؛ يعمل المفتاح كأنها غير موجودة</numerusform>
            <numerusform>ملاحظة: حرف واحد من المفتاح لا تستخدمه الشيفرة؛ يعمل المفتاح كأنه غير موجود</numerusform>
            <numerusform>ملاحظة: حرفان من المفتاح لا تستخدمهما الشيفرة؛ يعمل المفتاح كأنهما غير موجودين</numerusform>
            <numerusform>ملاحظة: %Ln أحرف من المفتاح لا تستخدمها الشيفرة؛ يعمل المفتاح كأنها غير موجودة</numerusform>
            <numerusform>ملاحظة: %Ln حرفًا من المفتاح لا تستخدمها الشيفرة؛ يعمل المفتاح كأنها غير موجودة</numerusform>
            <numerusform>ملاحظة: %Ln حرف من المفتاح لا تستخدمها الشيفرة؛ يعمل المفتاح كأنها غير موجودة</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>تحذير: ملف المفتاح %1 مفتوح لمستخدمين آخرين (الأذونات %2)؛ اجعله لك وحدك بالأمر: chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>تحذير: يمكن لمن لديه النص المشفر تخمين هذا المفتاح %1؛ والمفتاح الأطول المكوّن من عدة كلمات لا صلة بينها أصعب تخمينًا بكثير</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>ملاحظة: حُذفت %Ln أحرف لن تعود في الطرف الآخر: %1</numerusform>
            <numerusform>ملاحظة: حُذف حرف واحد لن يعود في الطرف الآخر: %1</numerusform>
            <numerusform>ملاحظة: حُذف حرفان لن يعودا في الطرف الآخر: %1</numerusform>
            <numerusform>ملاحظة: حُذفت %Ln أحرف لن تعود في الطرف الآخر: %1</numerusform>
            <numerusform>ملاحظة: حُذف %Ln حرفًا لن تعود في الطرف الآخر: %1</numerusform>
            <numerusform>ملاحظة: حُذف %Ln حرف لن تعود في الطرف الآخر: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>ملاحظة: %Ln أحرف لا يحتويها أي نص مشفر: %1؛ حُذفت، وبقية النص تُقرأ نصًا</numerusform>
            <numerusform>ملاحظة: حرف واحد لا يحتويه أي نص مشفر: %1؛ حُذف، وبقية النص تُقرأ نصًا</numerusform>
            <numerusform>ملاحظة: حرفان لا يحتويهما أي نص مشفر: %1؛ حُذفا، وبقية النص تُقرأ نصًا</numerusform>
            <numerusform>ملاحظة: %Ln أحرف لا يحتويها أي نص مشفر: %1؛ حُذفت، وبقية النص تُقرأ نصًا</numerusform>
            <numerusform>ملاحظة: %Ln حرفًا لا يحتويها أي نص مشفر: %1؛ حُذفت، وبقية النص تُقرأ نصًا</numerusform>
            <numerusform>ملاحظة: %Ln حرف لا يحتويها أي نص مشفر: %1؛ حُذفت، وبقية النص تُقرأ نصًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>تحذير: %Ln أحرف لا يحتويها أي نص مشفر: %1؛ من أولها فصاعدًا النص مشوّه على الأرجح، فاطلب النص المشفر من جديد</numerusform>
            <numerusform>تحذير: حرف واحد لا يحتويه أي نص مشفر: %1؛ منه فصاعدًا النص مشوّه على الأرجح، فاطلب النص المشفر من جديد</numerusform>
            <numerusform>تحذير: حرفان لا يحتويهما أي نص مشفر: %1؛ من أولهما فصاعدًا النص مشوّه على الأرجح، فاطلب النص المشفر من جديد</numerusform>
            <numerusform>تحذير: %Ln أحرف لا يحتويها أي نص مشفر: %1؛ من أولها فصاعدًا النص مشوّه على الأرجح، فاطلب النص المشفر من جديد</numerusform>
            <numerusform>تحذير: %Ln حرفًا لا يحتويها أي نص مشفر: %1؛ من أولها فصاعدًا النص مشوّه على الأرجح، فاطلب النص المشفر من جديد</numerusform>
            <numerusform>تحذير: %Ln حرف لا يحتويها أي نص مشفر: %1؛ من أولها فصاعدًا النص مشوّه على الأرجح، فاطلب النص المشفر من جديد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>ملاحظة: كُتبت %Ln أحرف بالأحرف البسيطة للشفرة</numerusform>
            <numerusform>ملاحظة: كُتب حرف واحد بالأحرف البسيطة للشفرة</numerusform>
            <numerusform>ملاحظة: كُتب حرفان بالأحرف البسيطة للشفرة</numerusform>
            <numerusform>ملاحظة: كُتبت %Ln أحرف بالأحرف البسيطة للشفرة</numerusform>
            <numerusform>ملاحظة: كُتب %Ln حرفًا بالأحرف البسيطة للشفرة</numerusform>
            <numerusform>ملاحظة: كُتب %Ln حرف بالأحرف البسيطة للشفرة</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>تلميح: يكتب --replace الأحرف ذات العلامات والكتابات الأخرى والعلامات الطباعية بأحرف بسيطة بدل حذفها</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>ملاحظة: تغيّر النص المشفر في الطريق وأُصلح في %Ln مواضع: %1؛ يعطي --exact فك التشفير كما هو</numerusform>
            <numerusform>ملاحظة: تغيّر النص المشفر في الطريق وأُصلح في موضع واحد: %1؛ يعطي --exact فك التشفير كما هو</numerusform>
            <numerusform>ملاحظة: تغيّر النص المشفر في الطريق وأُصلح في موضعين: %1؛ يعطي --exact فك التشفير كما هو</numerusform>
            <numerusform>ملاحظة: تغيّر النص المشفر في الطريق وأُصلح في %Ln مواضع: %1؛ يعطي --exact فك التشفير كما هو</numerusform>
            <numerusform>ملاحظة: تغيّر النص المشفر في الطريق وأُصلح في %Ln موضعًا: %1؛ يعطي --exact فك التشفير كما هو</numerusform>
            <numerusform>ملاحظة: تغيّر النص المشفر في الطريق وأُصلح في %Ln موضع: %1؛ يعطي --exact فك التشفير كما هو</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 إلى %2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>تحذير: النص الواضح لا يُقرأ نصًّا في بعض المقاطع (%Ln)، الحروف %1: ليست الرسالة كما أُرسلت، فاطلب النص المشفَّر مرة أخرى من سطره %2 فصاعدًا</numerusform>
            <numerusform>تحذير: النص الواضح لا يُقرأ نصًّا في بعض المقاطع (%Ln)، الحروف %1: ليست الرسالة كما أُرسلت، فاطلب النص المشفَّر مرة أخرى من سطره %2 فصاعدًا</numerusform>
            <numerusform>تحذير: النص الواضح لا يُقرأ نصًّا في بعض المقاطع (%Ln)، الحروف %1: ليست الرسالة كما أُرسلت، فاطلب النص المشفَّر مرة أخرى من سطره %2 فصاعدًا</numerusform>
            <numerusform>تحذير: النص الواضح لا يُقرأ نصًّا في بعض المقاطع (%Ln)، الحروف %1: ليست الرسالة كما أُرسلت، فاطلب النص المشفَّر مرة أخرى من سطره %2 فصاعدًا</numerusform>
            <numerusform>تحذير: النص الواضح لا يُقرأ نصًّا في بعض المقاطع (%Ln)، الحروف %1: ليست الرسالة كما أُرسلت، فاطلب النص المشفَّر مرة أخرى من سطره %2 فصاعدًا</numerusform>
            <numerusform>تحذير: النص الواضح لا يُقرأ نصًّا في بعض المقاطع (%Ln)، الحروف %1: ليست الرسالة كما أُرسلت، فاطلب النص المشفَّر مرة أخرى من سطره %2 فصاعدًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>ملاحظة: مواضع من النص الواضح قد تكون خاطئة (%Ln)، الحروف %1: فُقد هناك حرف أو أُضيف وموقعه غير مؤكَّد</numerusform>
            <numerusform>ملاحظة: مواضع من النص الواضح قد تكون خاطئة (%Ln)، الحروف %1: فُقد هناك حرف أو أُضيف وموقعه غير مؤكَّد</numerusform>
            <numerusform>ملاحظة: مواضع من النص الواضح قد تكون خاطئة (%Ln)، الحروف %1: فُقد هناك حرف أو أُضيف وموقعه غير مؤكَّد</numerusform>
            <numerusform>ملاحظة: مواضع من النص الواضح قد تكون خاطئة (%Ln)، الحروف %1: فُقد هناك حرف أو أُضيف وموقعه غير مؤكَّد</numerusform>
            <numerusform>ملاحظة: مواضع من النص الواضح قد تكون خاطئة (%Ln)، الحروف %1: فُقد هناك حرف أو أُضيف وموقعه غير مؤكَّد</numerusform>
            <numerusform>ملاحظة: مواضع من النص الواضح قد تكون خاطئة (%Ln)، الحروف %1: فُقد هناك حرف أو أُضيف وموقعه غير مؤكَّد</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>تحذير: يبدو النص الصريح أحرفًا عشوائية، ولم يُجدِ أي إصلاح: الأرجح أن هذا ليس المفتاح الذي شُفّرت به الرسالة</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>تحذير: يبدو النص الصريح أحرفًا عشوائية: الأرجح أن هذا ليس المفتاح الذي شُفّرت به الرسالة، أو أن النص المشفر تغيّر في الطريق (احذف --exact لإصلاحه)</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>ملاحظة: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>تحذير: %1</translation>
    </message>
    <message>
        <source>With --encrypt: seals the message. A fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it: the key followed by the indicator, as the key of the lines between the first and the last.</source>
        <translation>مع --encrypt: يختم الرسالة. يعطيها مؤشر جديد تدفقًا مفتاحيًا خاصًا بها، فيصلح مفتاح واحد لرسائل كثيرة، ويخبر رمز تحقق في الطرف الآخر إن كانت قد وصلت كاملة. وتبقى الشفرة العادية قادرة على قراءتها: المفتاح يليه المؤشر، مفتاحًا للأسطر الواقعة بين الأول والأخير.</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>يتعرّف --decrypt على الرسالة المختومة من تلقاء نفسه. رمز الخروج 3: رمز التحقق فيها غير مطابق، أو سطرها الأول أو الأخير مفقود؛ ويُكتب النص الصريح مع ذلك.</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>ملاحظة: لا يحتوي الدخل على شيء لتشفيره؛ النص المشفر فارغ</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>ملاحظة: لا يحتوي الدخل على شيء لفك تشفيره؛ النص الصريح فارغ</translation>
    </message>
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>المفتا&amp;ح:</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation>النص الصر&amp;يح:</translation>
    </message>
    <message>
        <source>&amp;Cyphertext:</source>
        <translation>ا&amp;لنص المشفر:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;تشفير</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;فك التشفير</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>برنامج التشفير Solitaire – Veldramo</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>النص الصريح</translation>
    </message>
    <message>
        <source>Cyphertext</source>
        <translation>النص المشفر</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>تشفير</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>فك التشفير</translation>
    </message>
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>استبد&amp;الها والتشفير من جديد</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>ان&amp;قله إلى النص المشفر وفك تشفيره</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>إنها معلَّمة في المربع؛ انقر هنا، أو اضغط Enter هنا أو %1 في أي مكان، للانتقال إلى أولها.</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>لا تقدّر هذه الصفحة مدى سرعة تخمين المفتاح: استخدم عدة كلمات لا رابط بينها.</translation>
    </message>
</context>
</TS>
