// The window in each language it speaks: every text it shows or a screen reader hears is
// translated, nothing is cut at the default size, the notices count in the language's own
// plural forms, the command line says what the window says, and a right-to-left language
// mirrors the layout.

#include "control.h"
#include "findingWords.h"
#include "frmVeldramo.h"
#include "message.h"
#include "noticeText.h"
#include "terminalNotices.h"
#include "textScan.h"
#include "translations.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <array>
#include <memory>

namespace {

struct Language {
    const char* code;
    // The key's caption: the word this language's own texts on cryptography use.
    const char* keyCaption;
    // Texts that are the same as the English on purpose, by the names collectTexts gives.
    QStringList sameAsEnglish;
};

// Arabic's access keys follow a letter that does not join the next: an underline inside a
// joined run makes Qt shape the caption anew, wider than it measured, and its colon is cut.
const Language languages[] = {
    {"de", "&Schlüssel:", {}}, {"fr", "C&lé\u00a0:", {}}, {"es", "C&lave:", {}},
    {"it", "C&hiave:", {}},    {"pt_BR", "C&have:", {}},  {"nl", "&Sleutel:", {}},
    {"pl", "&Klucz:", {}},     {"ru", "&Ключ:", {}},      {"uk", "&Ключ:", {}},
    {"tr", "&Anahtar:", {}},   {"ja", "鍵(&K)：", {}},    {"zh_CN", "密钥(&K)：", {}},
    {"ar", "المفتا&ح:", {}},   {"he", "&מפתח:", {}},
};

// How a language counts: what the notice of Encrypt says of 1, 2, 5 and 21 tabs left out, the
// sentence's own count and the kind's. 21 is where Slavic languages go back to the singular,
// and Arabic has a form of its own for 11 to 99.
struct PluralForms {
    const char* code;
    std::array<const char*, 4> sentence;
    std::array<const char*, 4> kind;
};
constexpr std::array<int, 4> counts = {1, 2, 5, 21};

const PluralForms pluralForms[] = {
    {"en",
     {"1 character left out", "2 characters left out", "5 characters left out",
      "21 characters left out"},
     {": 1 tab.", ": 2 tabs.", ": 5 tabs.", ": 21 tabs."}},
    {"de",
     {"1 Zeichen weggelassen, das", "2 Zeichen weggelassen, die", "5 Zeichen weggelassen, die",
      "21 Zeichen weggelassen, die"},
     {"1 Tabulator.", "2 Tabulatoren.", "5 Tabulatoren.", "21 Tabulatoren."}},
    {"fr",
     {"1 caractère omis, qui ne reviendra", "2 caractères omis, qui ne reviendront",
      "5 caractères omis", "21 caractères omis"},
     {"1 tabulation.", "2 tabulations.", "5 tabulations.", "21 tabulations."}},
    {"es",
     {"1 carácter omitido", "2 caracteres omitidos", "5 caracteres omitidos",
      "21 caracteres omitidos"},
     {"1 tabulación.", "2 tabulaciones.", "5 tabulaciones.", "21 tabulaciones."}},
    {"it",
     {"1 carattere omesso", "2 caratteri omessi", "5 caratteri omessi", "21 caratteri omessi"},
     {"1 tabulazione.", "2 tabulazioni.", "5 tabulazioni.", "21 tabulazioni."}},
    {"pt_BR",
     {"1 caractere omitido", "2 caracteres omitidos", "5 caracteres omitidos",
      "21 caracteres omitidos"},
     {"1 tabulação.", "2 tabulações.", "5 tabulações.", "21 tabulações."}},
    {"nl",
     {"1 teken weggelaten", "2 tekens weggelaten", "5 tekens weggelaten", "21 tekens weggelaten"},
     {"1 tab.", "2 tabs.", "5 tabs.", "21 tabs."}},
    {"pl",
     {"Pominięto 1 znak,", "Pominięto 2 znaki,", "Pominięto 5 znaków,", "Pominięto 21 znaków,"},
     {"1 tabulator.", "2 tabulatory.", "5 tabulatorów.", "21 tabulatorów."}},
    {"ru",
     {"Пропущен 1 символ,", "Пропущено 2 символа,", "Пропущено 5 символов,", "Пропущен 21 символ,"},
     {"1 табуляция.", "2 табуляции.", "5 табуляций.", "21 табуляция."}},
    {"uk",
     {"Пропущено 1 символ,", "Пропущено 2 символи,", "Пропущено 5 символів,",
      "Пропущено 21 символ,"},
     {"1 табуляція.", "2 табуляції.", "5 табуляцій.", "21 табуляція."}},
    {"tr",
     {"1 karakter çıkarıldı", "2 karakter çıkarıldı", "5 karakter çıkarıldı",
      "21 karakter çıkarıldı"},
     {"1 sekme.", "2 sekme.", "5 sekme.", "21 sekme."}},
    {"ja",
     {"1 文字が省かれ", "2 文字が省かれ", "5 文字が省かれ", "21 文字が省かれ"},
     {"タブ 1 個。", "タブ 2 個。", "タブ 5 個。", "タブ 21 個。"}},
    {"zh_CN",
     {"已省略 1 个字符", "已省略 2 个字符", "已省略 5 个字符", "已省略 21 个字符"},
     {"1 个制表符。", "2 个制表符。", "5 个制表符。", "21 个制表符。"}},
    {"ar",
     {"حُذف حرف واحد", "حُذف حرفان", "حُذفت 5 أحرف", "حُذف 21 حرفًا"},
     {"علامة جدولة واحدة.", "علامتا جدولة.", "5 علامات جدولة.", "21 علامة جدولة."}},
    {"he",
     {"תו אחד הושמט", "2 תווים הושמטו", "5 תווים הושמטו", "21 תווים הושמטו"},
     {"תו טאב אחד.", "2 תווי טאב.", "5 תווי טאב.", "21 תווי טאב."}},
};

template <class Widget> Widget* child(QWidget& window, const char* name) {
    return control<Widget>(window, name);
}

// Every text the window shows or hands to a screen reader, by a name of its own, with the
// notice an Encrypt without a key brings up.
QMap<QString, QString> collectTexts(frmVeldramo& window) {
    QMap<QString, QString> texts;
    texts["title"] = window.windowTitle();
    for (const char* name : {"Label1", "Label2", "Label3"})
        texts[name] = child<QLabel>(window, name)->text();
    for (const char* name : {"cmdEncrypt", "cmdDecrypt"}) {
        texts[name] = child<QPushButton>(window, name)->text();
        texts[QString(name) + ".accessibleName"] =
            child<QPushButton>(window, name)->accessibleName();
    }
    for (const char* name : {"txtPlain", "txtCypher"})
        texts[QString(name) + ".accessibleName"] =
            child<QPlainTextEdit>(window, name)->accessibleName();
    auto* seal = child<QCheckBox>(window, "chkSeal");
    texts["chkSeal"] = seal->text();
    texts["chkSeal.accessibleName"] = seal->accessibleName();
    texts["chkSeal.toolTip"] = seal->toolTip();
    // The eye and the key box say other things while the key is shown.
    auto* revealKey = child<QAction>(window, "revealKey");
    for (const QString state : {"masked", "shown"}) {
        texts["txtKey.accessibleName." + state] =
            child<QLineEdit>(window, "txtKey")->accessibleName();
        texts["revealKey." + state] = revealKey->text();
        texts["revealKey.toolTip." + state] = revealKey->toolTip();
        texts["revealButton.accessibleDescription." + state] =
            child<QToolButton>(window, "revealButton")->accessibleDescription();
        revealKey->trigger();
    }
    texts["capsLockWarning"] = child<QLabel>(window, "capsLockWarning")->text();
    auto* closeButton = child<QToolButton>(window, "noticeClose");
    texts["noticeClose.toolTip"] = closeButton->toolTip();
    texts["noticeClose.accessibleName"] = closeButton->accessibleName();
    QTest::mouseClick(child<QPushButton>(window, "cmdEncrypt"), Qt::LeftButton);
    texts["noticeText"] = child<QLabel>(window, "noticeText")->text();
    return texts;
}

QLocale localeOf(const char* code) {
    return QLocale(QString::fromLatin1(code));
}

} // namespace

class languagesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void translated_data();
    void translated();
    void pluralForms_data();
    void pluralForms();
    void countsFollowTheLanguage_data();
    void countsFollowTheLanguage();
    void bothFacesSayTheSame_data();
    void bothFacesSayTheSame();
    void mirrored();
    void arabicMirrored();
};

void languagesTest::cleanup() {
    installTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
}

void languagesTest::translated_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("keyCaption");
    QTest::addColumn<QStringList>("sameAsEnglish");
    for (const Language& language : languages)
        QTest::newRow(language.code)
            << QString::fromLatin1(language.code) << QString::fromUtf8(language.keyCaption)
            << language.sameAsEnglish;
}

void languagesTest::translated() {
    QFETCH(QString, code);
    QFETCH(QString, keyCaption);
    QFETCH(QStringList, sameAsEnglish);

    installTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
    QMap<QString, QString> english;
    {
        frmVeldramo window;
        english = collectTexts(window);
    }
    installTranslations(QLocale(code));
    frmVeldramo window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(child<QLabel>(window, "Label1")->text(), keyCaption);
    // A title bar lays a title out by its first strong letter: an Arabic or Hebrew title that
    // began with the Latin name would read left to right.
    QCOMPARE(window.windowTitle().isRightToLeft(),
             QLocale(code).textDirection() == Qt::RightToLeft);
    // Qt's own words, for the boxes' context menus, are carried too.
    QVERIFY(QCoreApplication::translate("QLineEdit", "&Undo") != QStringLiteral("&Undo"));
    QVERIFY(QCoreApplication::translate("QWidgetTextControl", "&Paste") !=
            QStringLiteral("&Paste"));

    const QMap<QString, QString> texts = collectTexts(window);
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        if (english.value(text.key()).isEmpty())
            continue;
        QVERIFY2(!text.value().isEmpty(), qPrintable(text.key()));
        if (!sameAsEnglish.contains(text.key()))
            QVERIFY2(text.value() != english.value(text.key()),
                     qPrintable(text.key() + ": " + text.value()));
    }

    // One access key per caption and button, each on a letter, none used twice.
    QSet<QString> accessKeys;
    for (const QString& text : {texts["Label1"], texts["Label2"], texts["Label3"],
                                texts["cmdEncrypt"], texts["cmdDecrypt"], texts["chkSeal"]}) {
        const qsizetype ampersand = text.indexOf(QLatin1Char('&'));
        QVERIFY2(ampersand >= 0 && text.indexOf(QLatin1Char('&'), ampersand + 1) < 0,
                 qPrintable(text));
        QVERIFY2(ampersand + 1 < text.size() && text.at(ampersand + 1).isLetter(),
                 qPrintable(text));
        const QString key = text.mid(ampersand + 1, 1).toLower();
        QVERIFY2(!accessKeys.contains(key), qPrintable(text));
        accessKeys << key;
    }

    // At the default size, with a notice shown, every caption and button has the room its
    // text asks for.
    for (const char* name : {"Label1", "Label2", "Label3", "cmdEncrypt", "cmdDecrypt", "chkSeal"}) {
        auto* widget = child<QWidget>(window, name);
        const QSize needed = widget->sizeHint();
        QVERIFY2(needed.width() <= widget->width() && needed.height() <= widget->height(),
                 qPrintable(QStringLiteral("%1: %2x%3 in %4x%5")
                                .arg(name)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(widget->width())
                                .arg(widget->height())));
        QVERIFY2(window.rect().contains(widget->geometry()), name);
    }
    // A notice of several lines, in the language's words around characters of other scripts,
    // has all the room its text needs.
    QTest::keyClicks(child<QLineEdit>(window, "txtKey"), QStringLiteral("north wind"));
    child<QPlainTextEdit>(window, "txtPlain")
        ->setPlainText(QStringLiteral("Grüße – Cairo: مرحبا, Tokyo: こんにちは"));
    QTest::mouseClick(child<QPushButton>(window, "cmdEncrypt"), Qt::LeftButton);
    auto* notice = child<QWidget>(window, "notice");
    QVERIFY(notice->isVisible());
    QTRY_VERIFY(window.rect().contains(notice->geometry()));
    // The offer to replace the letters with accents: translated, its own access key, whole.
    auto* offer = child<QPushButton>(window, "noticeOffer");
    QVERIFY(offer->isVisible());
    QVERIFY(offer->text() != QStringLiteral("&Replace them and encrypt again"));
    const qsizetype offerKey = offer->text().indexOf(QLatin1Char('&'));
    QVERIFY2(offerKey >= 0 && offer->text().at(offerKey + 1).isLetter() &&
                 !accessKeys.contains(offer->text().mid(offerKey + 1, 1).toLower()),
             qPrintable(offer->text()));
    QVERIFY(offer->sizeHint().width() <= offer->width());
    QVERIFY(notice->rect().contains(offer->geometry()));
    auto* noticeText = child<QLabel>(window, "noticeText");
    QVERIFY(!child<QScrollArea>(window, "noticeScroller")->verticalScrollBar()->isVisible());
    QTRY_VERIFY2(noticeText->heightForWidth(noticeText->width()) <= noticeText->height(),
                 qPrintable(QStringLiteral("%1 of %2: %3")
                                .arg(noticeText->height())
                                .arg(noticeText->heightForWidth(noticeText->width()))
                                .arg(noticeText->text())));
}

void languagesTest::pluralForms_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("kind");
    for (const PluralForms& language : ::pluralForms)
        for (std::size_t index = 0; index < counts.size(); ++index)
            QTest::addRow("%s %d", language.code, counts[index])
                << QString::fromLatin1(language.code) << counts[index]
                << QString::fromUtf8(language.sentence[index])
                << QString::fromUtf8(language.kind[index]);
}

void languagesTest::pluralForms() {
    QFETCH(QString, code);
    QFETCH(int, count);
    QFETCH(QString, sentence);
    QFETCH(QString, kind);
    installTranslations(QLocale(code));
    const std::u16string tabs(static_cast<std::size_t>(count), u'\t');
    const QString said = NoticeText::leftOut(textRules::scanText(tabs));
    // The count in the language's own digits (Arabic's are Arabic-Indic).
    const QString written = QLocale(code).toString(count);
    sentence.replace(QString::number(count), written);
    kind.replace(QString::number(count), written);
    QVERIFY2(said.contains(sentence), qPrintable(said));
    QVERIFY2(said.endsWith(kind), qPrintable(said));
}

void languagesTest::countsFollowTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("written");
    QTest::newRow("en") << "en"
                        << "12,345";
    QTest::newRow("de") << "de"
                        << "12.345";
    // French groups with a narrow no-break space.
    QTest::newRow("fr") << "fr" << QString::fromUtf8("12\u202f345");
}

void languagesTest::countsFollowTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, written);
    installTranslations(QLocale(code));
    const std::u16string tabs(12345, u'\t');
    const QString said = NoticeText::leftOut(textRules::scanText(tabs));
    QVERIFY2(said.contains(written), qPrintable(said));
}

void languagesTest::bothFacesSayTheSame_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << "en";
    for (const Language& language : languages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

// What the window's notice says of a finding, its lists of kinds and of mends, is what the
// command line's line says, word for word, in every language; only the notice's no-break
// spaces and direction isolates are its own.
void languagesTest::bothFacesSayTheSame() {
    QFETCH(QString, code);
    installTranslations(QLocale(code));
    frmVeldramo window;
    // French keeps a no-break space before its semicolons, on the terminal too.
    const auto plain = [](QString text) {
        return text.remove(QChar(0x2068)).remove(QChar(0x2069)).replace(QChar(0x00A0), ' ');
    };
    const auto notice = [&] { return plain(child<QLabel>(window, "noticeText")->text()); };
    const QString key = QStringLiteral("tangerine osprey blister quorum");
    // Fewer characters of each kind than a terminal names: both name them all.
    const QString plaintext = QStringLiteral("Grüße – «Köln»\tund 😀 Tokyo: こんにちは\n") +
                              QStringLiteral("Meet me at the old bridge at noon. ").repeated(4);
    QTest::keyClicks(child<QLineEdit>(window, "txtKey"), key);
    child<QPlainTextEdit>(window, "txtPlain")->setPlainText(plaintext);
    QTest::mouseClick(child<QPushButton>(window, "cmdEncrypt"), Qt::LeftButton);
    const textRules::TextScan scan = textRules::scanText(plaintext.toStdU16String());
    const QString kinds = plain(FindingWords::kindList(scan, true, FindingWords::terminalNaming));
    QVERIFY2(kinds.contains(QStringLiteral("こ")) && kinds.contains(QStringLiteral("😀")),
             qPrintable(kinds));
    QVERIFY2(notice().contains(kinds), qPrintable(notice() + " / " + kinds));
    QVERIFY2(plain(TerminalNotices::leftOut(scan)).contains(kinds), qPrintable(kinds));

    // A reply's quote marks at each line's start, mended away, a mend each.
    const QString cyphertext = child<QPlainTextEdit>(window, "txtCypher")->toPlainText();
    QVERIFY(cyphertext.contains('\n'));
    const QString quoted = QStringLiteral("> ") + QString(cyphertext).replace("\n", "\n> ");
    child<QPlainTextEdit>(window, "txtCypher")->setPlainText(quoted);
    QTest::mouseClick(child<QPushButton>(window, "cmdDecrypt"), Qt::LeftButton);
    const textRules::DecryptResult decryption =
        textRules::decryptMessage(key.toStdU16String(), quoted.toStdU16String(), true);
    QVERIFY(!decryption.mends.empty());
    const QString mends = plain(FindingWords::mendList(decryption.mends));
    QVERIFY2(mends.contains(plain(FindingWords::mendWords(textRules::MendKind::replyQuote,
                                                          static_cast<int>(quoted.count("> "))))),
             qPrintable(mends));
    QVERIFY2(notice().contains(mends), qPrintable(notice() + " / " + mends));
    QVERIFY2(plain(TerminalNotices::mended(decryption.mends)).contains(mends), qPrintable(mends));
}

// As Qt's -reverse option has it: the same texts, every control in the mirror image of its
// place, the key and the cyphertext still read left to right.
void languagesTest::mirrored() {
    QMap<QString, QRect> leftToRight;
    const QStringList names = {"Label1",    "txtKey",     "Label2",     "Label3", "txtPlain",
                               "txtCypher", "cmdEncrypt", "cmdDecrypt", "notice"};
    int width = 0;
    {
        frmVeldramo window;
        QTest::mouseClick(child<QPushButton>(window, "cmdEncrypt"), Qt::LeftButton);
        width = window.width();
        for (const QString& name : names)
            leftToRight[name] = child<QWidget>(window, qPrintable(name))->geometry();
    }
    QApplication::setLayoutDirection(Qt::RightToLeft);
    frmVeldramo window;
    QTest::mouseClick(child<QPushButton>(window, "cmdEncrypt"), Qt::LeftButton);
    QCOMPARE(window.width(), width);
    for (const QString& name : names) {
        const QRect expected = leftToRight[name];
        const QRect mirrored(width - 1 - expected.right(), expected.top(), expected.width(),
                             expected.height());
        QCOMPARE(child<QWidget>(window, qPrintable(name))->geometry(), mirrored);
    }
    QCOMPARE(child<QLineEdit>(window, "txtKey")->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(child<QPlainTextEdit>(window, "txtCypher")->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(child<QPlainTextEdit>(window, "txtPlain")->layoutDirection(), Qt::RightToLeft);
}

// Under Arabic the window reads from the right: the captions right of what they name, the
// plaintext right of the cyphertext, Encrypt first from the right, the eye at the key box's
// left end and the notice's close button at its left.
void languagesTest::arabicMirrored() {
    installTranslations(localeOf("ar"));
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    frmVeldramo window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(child<QPushButton>(window, "cmdEncrypt"), Qt::LeftButton);
    const auto place = [&window](const char* name) {
        return child<QWidget>(window, name)->geometry();
    };

    QVERIFY(place("Label1").left() > place("txtKey").right());
    QVERIFY(place("txtPlain").left() > place("txtCypher").right());
    QVERIFY(place("Label2").left() > place("Label3").right());
    QVERIFY(place("cmdEncrypt").left() > place("cmdDecrypt").right());
    // The margin the twips give at the left edge, now at the right.
    QCOMPARE(place("Label1").right(), place("txtPlain").right());

    auto* keyBox = child<QLineEdit>(window, "txtKey");
    auto* eye = child<QToolButton>(window, "revealButton");
    QVERIFY(eye->isVisible());
    QVERIFY(eye->geometry().center().x() < keyBox->width() / 2);

    auto* notice = child<QWidget>(window, "notice");
    auto* closeButton = child<QToolButton>(window, "noticeClose");
    auto* scroller = child<QWidget>(window, "noticeScroller");
    QVERIFY(notice->isVisible());
    QVERIFY(closeButton->geometry().right() < scroller->geometry().left());
}

QTEST_MAIN(languagesTest)
#include "languagesTest.moc"
