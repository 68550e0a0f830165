// The window driven through its real widgets: found by name, typed into, pressed by mouse
// and by access key.

#include "announcer.h"
#include "capsLock.h"
#include "clsCoder.h"
#include "control.h"
#include "cyphertextLayout.h"
#include "frmVeldramo.h"
#include "noticeText.h"
#include "translations.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <climits>
#include <cmath>
#include <memory>

namespace {

// A key that no guesser finds soon, for tests of notices that a weak key's warning would join.
const QString strongKey = QStringLiteral("tangerine osprey blister quorum satchel");

// What the engine makes of the boxes' text, for comparing with what the window shows.
QString engineEncrypt(const QString& key, const QString& plaintext) {
    clsCoder coder;
    coder.newCoding(key.toStdString());
    // Laid out in lines, as the window puts it in its box.
    return QString::fromStdString(
        textRules::layOutCyphertext(coder.encrypt(plaintext.toStdString())));
}

// The characters that survive a round trip: space to 'z', everything else dropped whole.
QString keptCharacters(const QString& text) {
    QString kept;
    for (const QChar character : text)
        if (character.unicode() >= 32 && character.unicode() <= 122)
            kept += character;
    return kept;
}

// What reaches the accessibility bridge, recorded in place of it: installed before the first
// window, it is where the window's own handler hands events on.
struct RecordedEvent {
    QAccessible::Event type;
    QObject* object;
    QString removed;
    QString inserted;
};
QList<RecordedEvent> recordedEvents;

void recordEvent(QAccessibleEvent* event) {
    RecordedEvent recorded{event->type(), event->object(), {}, {}};
    if (event->type() == QAccessible::TextInserted)
        recorded.inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    else if (event->type() == QAccessible::TextRemoved)
        recorded.removed = static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
    else if (event->type() == QAccessible::TextUpdated) {
        recorded.removed = static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved();
        recorded.inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    }
    recordedEvents << recorded;
}

} // namespace

class windowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captionAndFixedFrame();
    void controls_data();
    void controls();
    void focusStartsInTheKeyAndTabFollowsTheOrder();
    void keyIsMaskedUntilRevealed();
    void maskedKeyGivesNothingToCopyOrCut();
    void screenReadersHearNames();
    void keyEventsCarryNoKeyCharacter_data();
    void keyEventsCarryNoKeyCharacter();
    void maskedKeyInterfaceGivesNothingAway();
    void windowIsExposedAsAWindow();
    void altWithALetterLeavesTheMaskedKeyAlone();
    void ctrlHShowsAndHidesTheKeyFromAnywhere();
    void labelsLeadToTheirBoxes();
    void enterPressesAFocusedButton();

    void noticeSaysWhatWasLeftOut_data();
    void noticeSaysWhatWasLeftOut();
    void noticeCountsCharactersNotUnits();
    void noticeListsStayWholeAndKeepTheirDirection();
    void noticeIsHeardAndCoversNothing_data();
    void noticeIsHeardAndCoversNothing();
    void noticeLeadsToTheFirstCharacter();
    void decryptLeadsToWhatItFound_data();
    void decryptLeadsToWhatItFound();
    void keysThatKeyNothingAreRefused_data();
    void keysThatKeyNothingAreRefused();
    void decryptUnderAnEmptyKeyStillDecrypts();
    void everyPressCanBeUndone_data();
    void everyPressCanBeUndone();
    void pressesAndTypingShareOneHistory();
    void aClearedKeyCannotComeBack();
    void windowFitsTheScreenAtALargeFont();
    void shownKeyTakesAnyOffsets();
    void replacingWhatTheCipherLacks();
    void noticeGoesAwayWhenItNoLongerApplies();
    void replacedCyphertextCountsOnceUnlessItLeft_data();
    void replacedCyphertextCountsOnceUnlessItLeft();
    void noticeReadsInLightAndDarkPalettes_data();
    void noticeReadsInLightAndDarkPalettes();
    void longPressShowsBusyAndDropsWhatCameMeanwhile();
    void mistakenPressesAreAnswered_data();
    void mistakenPressesAreAnswered();
    void cyphertextInTheWrongBoxIsMoved();
    void noticeGoesWithTheKeyItSpeaksOf_data();
    void noticeGoesWithTheKeyItSpeaksOf();
    void capsLockIsSaidFirstWhenNoiseComes();
    void encryptSaysItsPartsInTheRulesOrder();

    void pressesConvertTheWholeBox_data();
    void pressesConvertTheWholeBox();
    void freshKeystreamThroughTheWindow();
    void typedTextAndAccessKeys();
    void keyChangeTakesEffectAtTheNextPress();
    void pastedLongPlaintext();
    void keysLongerThanALineBoxHoldsByDefault();
    void emptyBoxesEmptyTheOther();

    void copiedPlaintextIsMarkedSecret();
    void sealedMessagesThroughTheWindow();
    void keyPastesByKeyAndMenu();
    void everyBoxShowsTheFocus();
    void secondMessageUnderAKeyWarns_data();
    void secondMessageUnderAKeyWarns();
    void guessableKeysAreNamed_data();
    void guessableKeysAreNamed();
    void guessTimeInWords_data();
    void guessTimeInWords();
    void capsLockWarnsWhileTheKeyHasTheFocus();
    void pressesWithNothingToTellAreHeard_data();
    void pressesWithNothingToTellAreHeard();
    void noticeButtonsAndTheEyeAreReachedByTab();

private:
    template <class Widget> Widget* control(const char* name) const {
        return ::control<Widget>(*window, name);
    }
    QLineEdit* key() const { return control<QLineEdit>("txtKey"); }
    QPlainTextEdit* plain() const { return control<QPlainTextEdit>("txtPlain"); }
    QPlainTextEdit* cypher() const { return control<QPlainTextEdit>("txtCypher"); }
    QPushButton* encrypt() const { return control<QPushButton>("cmdEncrypt"); }
    QPushButton* decrypt() const { return control<QPushButton>("cmdDecrypt"); }
    QWidget* notice() const { return control<QWidget>("notice"); }
    // What the window had a screen reader say last, where no control on screen says it.
    QString said() const { return window->findChild<Announcer*>("announcer")->lastSaid(); }

    // The notice as read: its lists' no-break spaces as spaces and without their isolates,
    // which noticeListsStayWholeAndKeepTheirDirection checks as shown.
    QString noticeText() const {
        QString text = shownNotice();
        return text.remove(QChar(0x2068)).remove(QChar(0x2069)).replace(QChar(0x00A0), u' ');
    }

    QString shownNotice() const {
        return notice()->isVisible() ? control<QLabel>("noticeText")->text() : QString();
    }

    std::unique_ptr<frmVeldramo> window;
};

void windowTest::initTestCase() {
    QAccessible::installUpdateHandler(recordEvent);
    // As when a screen reader runs: Qt then hands every accessibility event on.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
    installTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
    // The Seal box starts as a first run has it, whatever an earlier run of the tests left.
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  QStringLiteral("/veldramo/veldramo.conf"));
}

void windowTest::init() {
    window = std::make_unique<frmVeldramo>();
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void windowTest::cleanup() {
    window.reset();
}

void windowTest::captionAndFixedFrame() {
    QCOMPARE(window->windowTitle(), QString("Veldramo Solitaire Encryption Program"));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!window->windowIcon().isNull());
    // 4680 x 3825 twips and the Seal box's row of 105 + 255, grown uniformly where the font
    // needs it.
    QVERIFY(window->width() >= 312);
    QVERIFY(std::abs(window->height() - window->width() * (3825.0 + 360) / 4680.0) <= 1.0);
}

void windowTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");

    QTest::newRow("Label1") << "Label1"
                            << "QLabel"
                            << "&Key:" << QRect(240, 240, 375, 255);
    QTest::newRow("txtKey") << "txtKey"
                            << "QLineEdit"
                            << "" << QRect(840, 240, 3495, 285);
    QTest::newRow("Label2") << "Label2"
                            << "QLabel"
                            << "&Plaintext:" << QRect(240, 840, 1935, 255);
    QTest::newRow("Label3") << "Label3"
                            << "QLabel"
                            << "&Cyphertext:" << QRect(2400, 840, 1935, 255);
    QTest::newRow("txtPlain") << "txtPlain"
                              << "QPlainTextEdit"
                              << "" << QRect(240, 1320, 1935, 1695);
    QTest::newRow("txtCypher") << "txtCypher"
                               << "QPlainTextEdit"
                               << "" << QRect(2400, 1320, 1935, 1695);
    QTest::newRow("cmdEncrypt") << "cmdEncrypt"
                                << "QPushButton"
                                << "&Encrypt" << QRect(240, 3240, 1935, 375);
    QTest::newRow("cmdDecrypt") << "cmdDecrypt"
                                << "QPushButton"
                                << "&Decrypt" << QRect(2400, 3240, 1935, 375);
}

void windowTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);

    QWidget* widget = window->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(QString(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget(), window.get());

    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
        // Every caption shows whole in the default font.
        QVERIFY(label->sizeHint().width() <= label->width());
        QVERIFY(label->sizeHint().height() <= label->height());
        const Qt::Alignment expected = name == "Label1" ? Qt::AlignLeft : Qt::AlignHCenter;
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, expected);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        QVERIFY(button->sizeHint().height() <= button->height());
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        QVERIFY(line->text().isEmpty());
        QVERIFY(!line->isReadOnly());
        QVERIFY(line->sizeHint().height() <= line->height());
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        QVERIFY(box->toPlainText().isEmpty());
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // Placed as the twips say, at 15 twips to a pixel times the window's uniform scale.
    const double pixelsPerTwip = window->width() / 4680.0;
    const QRect expected(int(std::lround(twips.x() * pixelsPerTwip)),
                         int(std::lround(twips.y() * pixelsPerTwip)),
                         int(std::lround(twips.width() * pixelsPerTwip)),
                         int(std::lround(twips.height() * pixelsPerTwip)));
    const QRect actual = widget->geometry();
    QVERIFY2(std::abs(actual.x() - expected.x()) <= 1 && std::abs(actual.y() - expected.y()) <= 1 &&
                 std::abs(actual.width() - expected.width()) <= 1 &&
                 std::abs(actual.height() - expected.height()) <= 1,
             qPrintable(QString("at %1,%2 %3x%4")
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(actual.width())
                            .arg(actual.height())));
}

void windowTest::focusStartsInTheKeyAndTabFollowsTheOrder() {
    QCOMPARE(QApplication::focusWidget(), key());
    // The window's first five in their order, then the Seal box, and the eye last, one
    // Shift+Tab back from the key.
    const QStringList expected = {"txtPlain", "cmdEncrypt",   "cmdDecrypt", "txtCypher",
                                  "chkSeal",  "revealButton", "txtKey"};
    QStringList visited;
    for (int step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    // Tab in a multi-line box moves on rather than typing a tab; Enter breaks the line.
    plain()->setFocus();
    QTest::keyClicks(plain(), "one");
    QTest::keyClick(plain(), Qt::Key_Return);
    QTest::keyClicks(plain(), "two");
    QCOMPARE(plain()->toPlainText(), QString("one\ntwo"));
}

void windowTest::keyIsMaskedUntilRevealed() {
    QCOMPARE(key()->echoMode(), QLineEdit::Password);
    auto* reveal = window->findChild<QAction*>("revealKey");
    QVERIFY(reveal);
    QVERIFY(key()->actions().contains(reveal));
    QVERIFY(!reveal->icon().isNull());

    // The toggle is the small button inside the key box.
    QToolButton* button = nullptr;
    for (QToolButton* candidate : key()->findChildren<QToolButton*>())
        if (candidate->defaultAction() == reveal)
            button = candidate;
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(key()->echoMode(), QLineEdit::Normal);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(key()->echoMode(), QLineEdit::Password);
}

void windowTest::maskedKeyGivesNothingToCopyOrCut() {
    QApplication::clipboard()->setText("before");
    key()->setFocus();
    QTest::keyClicks(key(), "hidden key");
    key()->selectAll();
    QTest::keyClick(key(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("before"));
    QTest::keyClick(key(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("before"));
    QCOMPARE(key()->text(), QString("hidden key"));
    // Nor does its context menu offer either.
    std::unique_ptr<QMenu> menu(key()->createStandardContextMenu());
    int offered = 0;
    for (const QAction* action : menu->actions()) {
        if (action->text().startsWith("Cu&t") || action->text().startsWith("&Copy")) {
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
            ++offered;
        }
    }
    QCOMPARE(offered, 2);

    // Shown, it copies like any text box.
    window->findChild<QAction*>("revealKey")->setChecked(true);
    key()->selectAll();
    QTest::keyClick(key(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("hidden key"));
}

void windowTest::screenReadersHearNames() {
    // The key box, and the caption a screen reader names it by, say how much it holds.
    QCOMPARE(key()->accessibleName(), QString("Key, empty"));
    QTest::keyClicks(key(), "stone");
    QCOMPARE(key()->accessibleName(), QString("Key, 5 characters"));
    QCOMPARE(control<QLabel>("Label1")->accessibleName(), QString("Key, 5 characters"));
    QCOMPARE(control<QLabel>("Label1")->text(), QString("&Key:"));
    QCOMPARE(plain()->accessibleName(), QString("Plaintext"));
    QCOMPARE(cypher()->accessibleName(), QString("Cyphertext"));
    QCOMPARE(encrypt()->accessibleName(), QString("Encrypt"));
    QCOMPARE(decrypt()->accessibleName(), QString("Decrypt"));
    QCOMPARE(control<QLabel>("Label1")->buddy(), key());
    QCOMPARE(control<QLabel>("Label2")->buddy(), plain());
    QCOMPARE(control<QLabel>("Label3")->buddy(), cypher());
}

void windowTest::keyEventsCarryNoKeyCharacter_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("heard");

    QTest::newRow("typed into the masked key") << "txtKey" << false << "**********";
    QTest::newRow("typed into the shown key") << "txtKey" << true << "secret key";
    QTest::newRow("typed into the plaintext") << "txtPlain" << false << "secret key";
}

void windowTest::keyEventsCarryNoKeyCharacter() {
    QFETCH(QString, box);
    QFETCH(bool, shown);
    QFETCH(QString, heard);
    window->findChild<QAction*>("revealKey")->setChecked(shown);
    QWidget* source = control<QWidget>(qPrintable(box));
    source->setFocus();

    // What the box tells the bridge while a text is typed, then wiped whole.
    recordedEvents.clear();
    QTest::keyClicks(source, "secret key");
    QString inserted;
    for (const RecordedEvent& event : recordedEvents)
        if (event.object == source)
            inserted += event.inserted;
    QCOMPARE(inserted, heard);

    if (source != key())
        return;
    recordedEvents.clear();
    QTest::keyClick(source, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(source, Qt::Key_Backspace);
    QString removed;
    for (const RecordedEvent& event : recordedEvents)
        if (event.object == source)
            removed += event.removed;
    QCOMPARE(removed, heard);
}

void windowTest::maskedKeyInterfaceGivesNothingAway() {
    key()->setText("hidden key");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(key());
    QVERIFY(box && box->textInterface());
    QCOMPARE(box->role(), QAccessible::EditableText);
    QVERIFY(box->state().passwordEdit);
    QCOMPARE(box->text(QAccessible::Name), QString("Key, 10 characters"));
    QCOMPARE(box->text(QAccessible::Value), QString("**********"));
    QCOMPARE(box->textInterface()->characterCount(), 10);
    // A mask character for each, so that a screen reader counts them and says "star" for each.
    QCOMPARE(box->textInterface()->text(0, 10), QString("**********"));
    QCOMPARE(box->textInterface()->text(3, -1), QString("*******"));
    int start = 0;
    int end = 0;
    QCOMPARE(box->textInterface()->textAtOffset(2, QAccessible::CharBoundary, &start, &end),
             QString("*"));
    QCOMPARE(box->textInterface()->textAtOffset(2, QAccessible::LineBoundary, &start, &end),
             QString("**********"));
    // One run of no attributes over the whole text, so that a line is read to its end.
    box->textInterface()->attributes(4, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 10));
    // No editing while masked: no interface for it, and what comes in by the value is refused.
    QVERIFY(!box->editableTextInterface());
    box->setText(QAccessible::Value, QString());
    QCOMPARE(key()->text(), QString("hidden key"));

    // Shown, the box is an ordinary line box to a screen reader, through a new accessible
    // object: the old one, whose role a client keeps, is withdrawn.
    const QAccessible::Id masked = QAccessible::uniqueId(box);
    recordedEvents.clear();
    window->findChild<QAction*>("revealKey")->setChecked(true);
    box = QAccessible::queryAccessibleInterface(key());
    QVERIFY(QAccessible::uniqueId(box) != masked);
    QVERIFY(!QAccessible::accessibleInterface(masked));
    bool withdrawn = false;
    for (const RecordedEvent& event : recordedEvents)
        withdrawn =
            withdrawn || (event.type == QAccessible::ObjectDestroyed && event.object == key());
    QVERIFY(withdrawn);
    QVERIFY(!box->state().passwordEdit);
    QCOMPARE(box->text(QAccessible::Name), QString("Key, shown"));
    QCOMPARE(box->textInterface()->text(0, 6), QString("hidden"));
    QCOMPARE(box->textInterface()->textAtOffset(8, QAccessible::WordBoundary, &start, &end),
             QString("key"));
    QVERIFY(box->editableTextInterface());
    box->editableTextInterface()->replaceText(0, 6, "open");
    QCOMPARE(key()->text(), QString("open key"));
}

void windowTest::windowIsExposedAsAWindow() {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(frame);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QString("Veldramo Solitaire Encryption Program"));
}

void windowTest::altWithALetterLeavesTheMaskedKeyAlone() {
    QTest::keyClicks(key(), "key");
    for (const Qt::Key letter : {Qt::Key_Q, Qt::Key_K, Qt::Key_Z, Qt::Key_H})
        QTest::keyClick(key(), letter, Qt::AltModifier);
    QCOMPARE(key()->text(), QString("key"));
    // The real shortcuts still work from the key box.
    plain()->setPlainText("abc");
    QTest::keyClick(key(), Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(cypher()->toPlainText(), engineEncrypt("key", "abc"));
    QCOMPARE(key()->text(), QString("key"));
}

void windowTest::ctrlHShowsAndHidesTheKeyFromAnywhere() {
    auto* reveal = window->findChild<QAction*>("revealKey");
    QVERIFY(reveal->toolTip().contains("Ctrl+H"));
    QToolButton* eye = nullptr;
    for (QToolButton* candidate : key()->findChildren<QToolButton*>())
        if (candidate->defaultAction() == reveal)
            eye = candidate;
    QVERIFY(eye);
    QVERIFY(eye->accessibleDescription().contains("Ctrl+H"));

    for (QWidget* from : std::initializer_list<QWidget*>{plain(), encrypt(), cypher(), key()}) {
        from->setFocus();
        QTest::keyClick(from, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(key()->echoMode(), QLineEdit::Normal);
        QCOMPARE(key()->accessibleName(), QString("Key, shown"));
        QCOMPARE(said(), QString("Key shown"));
        QTest::keyClick(from, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(key()->echoMode(), QLineEdit::Password);
        QCOMPARE(key()->accessibleName(), QString("Key, empty"));
        QCOMPARE(said(), QString("Key hidden"));
        QCOMPARE(QApplication::focusWidget(), from);
    }
}

void windowTest::labelsLeadToTheirBoxes() {
    const std::pair<Qt::Key, QWidget*> accessKeys[] = {
        {Qt::Key_P, plain()}, {Qt::Key_C, cypher()}, {Qt::Key_K, key()}};
    for (const auto& [letter, box] : accessKeys) {
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), box);
    }
    // Moving the focus types nothing anywhere.
    QVERIFY(plain()->toPlainText().isEmpty());
    QVERIFY(cypher()->toPlainText().isEmpty());
    QVERIFY(key()->text().isEmpty());
}

void windowTest::enterPressesAFocusedButton() {
    key()->setText("k");
    plain()->setPlainText("abc");
    encrypt()->setFocus();
    QTest::keyClick(encrypt(), Qt::Key_Return);
    QTRY_COMPARE(cypher()->toPlainText(), engineEncrypt("k", "abc"));

    plain()->clear();
    decrypt()->setFocus();
    QTest::keyClick(decrypt(), Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(plain()->toPlainText(), QString("abc"));
}

void windowTest::noticeSaysWhatWasLeftOut_data() {
    QTest::addColumn<bool>("decrypting");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    const QString lost = " left out, which will not come back at the other end: ";
    const QString garbled =
        ". From the first of them on, the text is probably garbled; ask for the cyphertext again.";
    QTest::newRow("nothing left out") << false << "Plain words, 42!"
                                      << "";
    QTest::newRow("a line break, an accent and braces")
        << false << QString::fromUtf8("a\nb\u00e9{c}")
        << "4 characters" + lost +
               QString::fromUtf8("1 line break; 1 accented or special letter (\u00e9); 2 braces, bars or "
                                 "tildes ({ }).");
    QTest::newRow("line breaks and tabs by name")
        << false << "a\n\nb\tc\td"
        << "4 characters" + lost + "2 line breaks; 2 tabs.";
    QTest::newRow("one character, singular") << false << "x~y"
                                             << "1 character" + lost + "1 brace, bar or tilde (~).";
    QTest::newRow("each character named once")
        << false << QString::fromUtf8("\u20ac1, \u20ac2")
        << "2 characters" + lost + QString::fromUtf8("2 symbols or emoji (\u20ac).");
    // However many kinds there are, each is named, grouped.
    QTest::newRow("a French letter's characters, all named")
        << false << QString::fromUtf8("For\u00eat, \u00e2me, \u00e7a \u00aboui\u00bb \U0001F642")
        << "6 characters" + lost +
               QString::fromUtf8("3 accented or special letters (\u00ea \u00e2 \u00e7); 2 quotation marks "
                                 "(\u00ab \u00bb); 1 symbol or emoji (\U0001F642).");
    QTest::newRow("an invisible one by its code")
        << false << QString::fromUtf8("a\u200bb")
        << "1 character" + lost + "1 invisible character (U+200B).";
    // A no-break space reaches the text rules as it was typed, and is left out as the command
    // line and the page leave it out (the box's own toPlainText would give a space).
    QTest::newRow("a no-break space is told as the other faces tell it")
        << false << QString::fromUtf8("a\u00a0b") << "1 character" + lost + "1 special space (U+00A0).";

    // Real cyphertexts under the key, since eight symbols or more that are not one read as a
    // wrong key's noise.
    const QString clean = engineEncrypt(strongKey, "Meet me at noon by the gate, ok?");
    QTest::newRow("a clean cyphertext") << true << clean << "";
    QTest::newRow("line breaks that mail adds")
        << true << clean.left(10) + "\n" + clean.mid(10, 10) + "\n" + clean.mid(20) << "";
    // A typographic quote or dash is read as what it replaced: a cyphertext with a curly quote
    // where the sender's had a "'", at the first place where the "'" decrypts to a letter (as
    // the sender's plaintext would have it there).
    QString withQuote;
    for (qsizetype at = 5; withQuote.isEmpty(); ++at) {
        const QString quoted = clean.left(at) + QLatin1Char('\'') + clean.mid(at + 1);
        clsCoder coder;
        coder.newCoding(strongKey.toStdString());
        const char letter = coder.decrypt(quoted.toStdString())[static_cast<std::size_t>(at)];
        if (letter >= 'a' && letter <= 'z')
            withQuote = clean.left(at) + QChar(0x2019) + clean.mid(at + 1);
    }
    QTest::newRow("a curly quote")
        << true << withQuote
        << "The cyphertext was changed on the way and has been mended in 1 place: 1 typographic "
           "quote, dash or ellipsis read as what it replaced. Ctrl+Z in the plaintext gives the "
           "decryption unmended.";
    // What no mend reads again is named and highlighted, never passed off as the message: here
    // sixteen symbols of a longer cyphertext changed on the way.
    const QString longer =
        engineEncrypt(strongKey, "Meet me at noon by the gate, and bring the map and the keys.");
    QTest::newRow("a stretch that does not read")
        << true << longer.left(20) + QString(16, QLatin1Char('x')) + longer.mid(36)
        << "1 stretch of the plaintext does not read as text and is highlighted in the "
           "cyphertext: it is not the message as sent. Ask for the cyphertext again from its "
           "line 1 on.";
    // Left out where the rest reads as text: then nothing was garbled.
    const QString letter = "Meet me by the old mill at nine, and bring the map with you.";
    QString withAccent = engineEncrypt(strongKey, letter);
    withAccent.insert(20, QChar(0x00e9));
    QTest::newRow("a character that no cyphertext holds, the rest text")
        << true << withAccent
        << QString::fromUtf8("1 character that no cyphertext holds: 1 accented or special letter "
                             "(\u00e9). It was left out, and the rest reads as text.");
    // Too short to tell what it did, a character no cyphertext holds is warned of.
    QTest::newRow("a character that no cyphertext holds")
        << true << QString::fromUtf8("ab\u00e9cd")
        << QString::fromUtf8(
               "1 character that no cyphertext holds: 1 accented or special letter (\u00e9)") +
               garbled;
}

void windowTest::noticeSaysWhatWasLeftOut() {
    QFETCH(bool, decrypting);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    key()->setText(strongKey);
    QPlainTextEdit* source = decrypting ? cypher() : plain();
    QPlainTextEdit* result = decrypting ? plain() : cypher();
    QApplication::clipboard()->setText(pasted);
    source->setFocus();
    QTest::keyClick(source, Qt::Key_V, Qt::ControlModifier);

    QTest::mouseClick(decrypting ? decrypt() : encrypt(), Qt::LeftButton);
    // The first line says what; a second says where, when there is anything to show.
    QCOMPARE(noticeText().section(QLatin1Char('\n'), 0, 0), expected);
    // After a Decrypt, what does not read is highlighted in the plaintext too.
    if (decrypting)
        QCOMPARE(plain()->extraSelections().isEmpty(), !expected.contains("does not read"));
    // The notice adds a word; what each box holds is as before (a box shows a no-break space
    // as a space).
    QCOMPARE(source->toPlainText(), QString(pasted).replace(QChar(0x00a0), QLatin1Char(' ')));
    if (!decrypting)
        QCOMPARE(result->toPlainText(), engineEncrypt(strongKey, pasted));
    else if (!noticeText().contains("mended"))
        QCOMPARE(result->toPlainText().size(), keptCharacters(pasted).size());
}

void windowTest::noticeCountsCharactersNotUnits() {
    // A character beyond the 16-bit range counts once, and a line break from elsewhere
    // ("\r\n") is one line break.
    key()->setText(strongKey);
    plain()->setPlainText(QString::fromUtf8("a\U0001F511b\r\nc\u2019"));
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QCOMPARE(noticeText().section(QLatin1Char('\n'), 0, 0),
             QString::fromUtf8("3 characters left out, which will not come back at the other end: "
                               "1 line break; 1 quotation mark (\u2019); 1 symbol or emoji "
                               "(\U0001F511)."));
}

void windowTest::noticeListsStayWholeAndKeepTheirDirection() {
    // No-break spaces between the characters, so that a list never splits across lines, and
    // an isolate around it, so that Cyrillic letters in an Arabic notice read left to right.
    key()->setText(strongKey);
    plain()->setPlainText(QString::fromUtf8("\u041f\u0440\u0438 \u00fc\u00df\u00e7"));
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    const QString shown = shownNotice();
    QVERIFY2(shown.contains(QString::fromUtf8("(\u2068\u00fc\u00a0\u00df\u00a0\u00e7\u2069)")),
             qPrintable(shown));
    QVERIFY2(shown.contains(QString::fromUtf8("(\u2068\u041f\u00a0\u0440\u00a0\u0438\u2069)")),
             qPrintable(shown));
}

void windowTest::noticeIsHeardAndCoversNothing_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("fontScale");
    QTest::addColumn<bool>("decrypting");
    for (const bool dark : {false, true})
        for (const int fontScale : {1, 2})
            for (const bool decrypting : {false, true})
                QTest::addRow("%s, font x%d, %s", dark ? "dark" : "light", fontScale,
                              decrypting ? "warning" : "left out")
                    << dark << fontScale << decrypting;
}

void windowTest::noticeIsHeardAndCoversNothing() {
    QFETCH(bool, dark);
    QFETCH(int, fontScale);
    QFETCH(bool, decrypting);
    if (fontScale != 1) {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * fontScale);
        window.reset();
        QApplication::setFont(font);
        init();
    }
    const auto restoreFont = qScopeGuard([fontScale, font = QApplication::font()]() mutable {
        if (fontScale != 1) {
            font.setPointSizeF(font.pointSizeF() / fontScale);
            QApplication::setFont(font);
        }
    });
    if (dark) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        window->setPalette(palette);
    }
    const char* names[] = {"Label1",   "txtKey",    "Label2",     "Label3",
                           "txtPlain", "txtCypher", "cmdEncrypt", "cmdDecrypt"};
    QList<QRect> before;
    for (const char* name : names)
        before << control<QWidget>(name)->geometry();
    const QSize windowSize = window->size();

    key()->setText("k");
    // The longest notice there is: a warning of every kind the cipher lacks.
    (decrypting ? cypher() : plain())
        ->setPlainText(QString::fromUtf8("line one\nline two \u2019\u201c\u2014\u2026\u00e9\u00e8"
                                         "\u00ea\u00eb\u00e0\u00e2\u00e4\u00e7 \u043f\u0440\u0438 "
                                         "{|}~ \u20ac \U0001F642 \u200b\t\u00a0x"));
    recordedEvents.clear();
    QTest::mouseClick(decrypting ? decrypt() : encrypt(), Qt::LeftButton);
    QVERIFY(!noticeText().isEmpty());

    // A screen reader finds it as a notification inside the window, holding a label named by its
    // text, and hears it as it shows.
    auto* label = control<QLabel>("noticeText");
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(label);
    QVERIFY(heard);
    QCOMPARE(heard->role(), QAccessible::StaticText);
    QCOMPARE(heard->text(QAccessible::Name), shownNotice());
    QAccessibleInterface* banner = QAccessible::queryAccessibleInterface(notice());
    QCOMPARE(banner->role(), QAccessible::Notification);
    QVERIFY(banner->text(QAccessible::Name).isEmpty());
    int showings = 0;
    for (const RecordedEvent& event : recordedEvents)
        showings += event.type == QAccessible::ObjectShow && event.object == notice();
    QCOMPARE(showings, 1);

    // The window makes room for it: inside the window, over no control, and its text whole.
    const QRect strip = notice()->geometry();
    QVERIFY(window->rect().contains(strip));
    for (const char* name : names)
        QVERIFY2(!strip.intersects(control<QWidget>(name)->geometry()), name);
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    QVERIFY(notice()->rect().contains(control<QWidget>("noticeScroller")->geometry()));
    QCOMPARE(window->width(), windowSize.width());
    QVERIFY(window->height() > windowSize.height());
    // The boxes, the key and the buttons keep their place and size, unless the screen has no
    // room for the notice: then the boxes alone give up height, so that the window fits.
    const bool roomLeft =
        window->frameGeometry().bottom() < window->screen()->availableGeometry().bottom() - 1;
    for (qsizetype index = 0; index < before.size(); ++index) {
        const QRect now = control<QWidget>(names[index])->geometry();
        const QRect was = before[index];
        if (roomLeft) {
            QCOMPARE(now, was);
        } else {
            // Narrower gaps and shorter boxes, but every control as wide as before and as tall
            // as its text needs.
            QCOMPARE(now.width(), was.width());
            QVERIFY(now.height() >= control<QWidget>(names[index])->sizeHint().height() ||
                    index == 4 || index == 5);
        }
    }
    // Nor does it change the tab order.
    plain()->setFocus();
    QTest::keyClick(plain(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), encrypt());
    // Gone, it gives its room back.
    QTest::keyClick(plain(), Qt::Key_Escape);
    QCOMPARE(window->size(), windowSize);
}

void windowTest::noticeLeadsToTheFirstCharacter() {
    key()->setText("k");
    plain()->setPlainText(QString::fromUtf8("one\ntw\u00f6 thr\u00e9\u00e9"));
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    // The characters it speaks of are highlighted, line breaks apart.
    const QList<QTextEdit::ExtraSelection> marks = plain()->extraSelections();
    QCOMPARE(marks.size(), 3);
    QCOMPARE(marks[0].cursor.selectedText(), QString::fromUtf8("\u00f6"));
    QVERIFY(noticeText().contains("F8"));

    // A key leads there, and so does a click.
    cypher()->setFocus();
    QTest::keyClick(cypher(), Qt::Key_F8);
    QCOMPARE(QApplication::focusWidget(), plain());
    QCOMPARE(plain()->textCursor().position(), 6);
    // And says where it went, and why.
    QCOMPARE(said(), QString::fromUtf8("First character left out: 1 accented or special letter (\u2068\u00f6\u2069)"));
    plain()->moveCursor(QTextCursor::End);
    QTest::mouseClick(control<QLabel>("noticeText"), Qt::LeftButton);
    QCOMPARE(plain()->textCursor().position(), 6);
    // Gone with the notice.
    QTest::keyClick(plain(), Qt::Key_Escape);
    QVERIFY(plain()->extraSelections().isEmpty());
    // A character beyond the first plane is named whole.
    plain()->setPlainText(QString::fromUtf8("ok \U0001F642"));
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QTest::keyClick(plain(), Qt::Key_F8);
    QCOMPARE(said(), QString::fromUtf8("First character left out: 1 symbol or emoji (\u2068\U0001F642\u2069)"));
}

void windowTest::decryptLeadsToWhatItFound_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("leadSaid");
    QTest::addColumn<bool>("plaintextMarked");
    // Mail's typographic quote in place of the first '"'; a letter no cyphertext holds after
    // the 30th symbol; sixteen symbols changed there, which no mend reads again.
    QTest::newRow("a mended quote")
        << "quote" << "First place mended: 1 typographic quote, dash or ellipsis read as what it "
                      "replaced"
        << false;
    QTest::newRow("a letter no cyphertext holds")
        << "letter"
        << QString::fromUtf8("First character that no cyphertext holds: 1 accented or special "
                             "letter (\u2068\u00e9\u2069)")
        << false;
    QTest::newRow("a stretch that does not read") << "stretch" << QString() << true;
}

// What the rules decide a Decrypt's notice marks, the window shows: F8 leads to the first place
// and says what it is; the plaintext's doubted places are marked too.
void windowTest::decryptLeadsToWhatItFound() {
    QFETCH(QString, damage);
    QFETCH(QString, leadSaid);
    QFETCH(bool, plaintextMarked);
    key()->setText("river stone");
    plain()->setPlainText(
        "Meet me at the old bridge at noon, and bring the map with you. Do not be late.");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QString cyphertext = cypher()->toPlainText();
    qsizetype first = 30;
    if (damage == "quote") {
        first = cyphertext.indexOf(u'"');
        QVERIFY(first >= 0);
        cyphertext[first] = QChar(0x201D);
    } else if (damage == "letter") {
        cyphertext.insert(first, QChar(0x00E9));
    } else {
        cyphertext.replace(first, 16, QString(16, u'x'));
    }
    cypher()->setPlainText(cyphertext);
    plain()->clear();
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QVERIFY(!cypher()->extraSelections().isEmpty());
    QCOMPARE(!plain()->extraSelections().isEmpty(), plaintextMarked);
    QVERIFY(noticeText().contains("F8"));
    key()->setFocus();
    QTest::keyClick(key(), Qt::Key_F8);
    QCOMPARE(QApplication::focusWidget(), cypher());
    QCOMPARE(cypher()->textCursor().position(),
             cypher()->extraSelections().front().cursor.selectionStart());
    if (damage != "stretch")
        QCOMPARE(cypher()->textCursor().position(), first);
    if (!leadSaid.isEmpty())
        QCOMPARE(said(), leadSaid);
}

void windowTest::keysThatKeyNothingAreRefused_data() {
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<bool>("encrypts");
    QTest::addColumn<QString>("said");

    // Encrypted with the fresh deck, the message would be open to anyone with the program.
    QTest::newRow("empty") << "" << false << "the key is empty";
    QTest::newRow("Cyrillic") << QString::fromUtf8("\u043f\u0430\u0440\u043e\u043b\u044c") << false
                              << "none of the key's characters";
    QTest::newRow("Chinese") << QString::fromUtf8("\u5bc6\u7801\u5bc6\u7801") << false
                             << "none of the key's characters";
    QTest::newRow("accents and braces")
        << QString::fromUtf8("\u00f1\u00f4\u00fc{|}~") << false << "none of the key's characters";
    // Some characters unused: the press goes ahead, and the notice says how many, never which.
    QTest::newRow("one unused") << QString::fromUtf8("p\u00e4sswort") << true
                                << "1 of the key's characters is not one the cipher uses";
    QTest::newRow("two unused") << QString::fromUtf8("\u00fcber m\u00fchle") << true
                                << "2 of the key's characters are not ones the cipher uses";
}

void windowTest::keysThatKeyNothingAreRefused() {
    QFETCH(QString, keyText);
    QFETCH(bool, encrypts);
    QFETCH(QString, said);
    key()->setText(keyText);
    plain()->setPlainText("Meet me at noon.");
    cypher()->setPlainText("a cyphertext from a friend");
    plain()->setFocus();

    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QVERIFY2(noticeText().contains(said), qPrintable(noticeText()));
    if (encrypts) {
        QCOMPARE(cypher()->toPlainText(),
                 engineEncrypt(keptCharacters(keyText), "Meet me at noon."));
    } else {
        QCOMPARE(cypher()->toPlainText(), QString("a cyphertext from a friend"));
        QCOMPARE(QApplication::focusWidget(), key());
        QVERIFY(noticeText().contains("anyone with this program"));
    }
    // The key is the secret: no notice shows any of its characters.
    for (const QChar character : keyText)
        if (character.unicode() > 127)
            QVERIFY2(!noticeText().contains(character), qPrintable(noticeText()));
}

void windowTest::decryptUnderAnEmptyKeyStillDecrypts() {
    // Someone may have sent a cyphertext made with no key: with the fresh deck "abc" is "e_m".
    cypher()->setPlainText("e_m");
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QCOMPARE(plain()->toPlainText(), QString("abc"));
    QVERIFY(noticeText().contains("The key is empty"));
}

void windowTest::everyPressCanBeUndone_data() {
    QTest::addColumn<bool>("decrypting");
    QTest::addColumn<int>("length");
    QTest::newRow("a draft lost to Decrypt") << true << 40;
    QTest::newRow("a friend's cyphertext lost to Encrypt") << false << 40;
    QTest::newRow("a long draft lost to Decrypt") << true << 1000000;
    QTest::newRow("a draft lost to an empty cyphertext") << true << 0;
}

void windowTest::everyPressCanBeUndone() {
    QFETCH(bool, decrypting);
    QFETCH(int, length);
    QString draft;
    draft.reserve(length + 20);
    for (int index = 0; index < length; ++index)
        draft += QChar(32 + (index * 37) % 91);
    draft += "\nten minutes of work";
    key()->setText("k");
    QPlainTextEdit* source = decrypting ? cypher() : plain();
    QPlainTextEdit* target = decrypting ? plain() : cypher();
    source->setPlainText(length == 0 ? QString() : "from the other box");
    target->setPlainText(draft);

    QTest::mouseClick(decrypting ? decrypt() : encrypt(), Qt::LeftButton);
    const QString result = target->toPlainText();
    QVERIFY(result != draft);
    // The box's own menu offers the undo, and Ctrl+Z brings the draft back in one step.
    std::unique_ptr<QMenu> menu(target->createStandardContextMenu());
    const QAction* undo = menu->findChild<QAction*>("edit-undo");
    QVERIFY(undo && undo->isEnabled());
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(target->toPlainText(), draft);
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(target->toPlainText(), result);
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(target->toPlainText(), draft);
    QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(target->toPlainText(), result);
}

// Undo and redo run through presses and typing in one box as through one history, and a screen
// reader hears each step as the text it brings.
void windowTest::pressesAndTypingShareOneHistory() {
    key()->setText(strongKey);
    plain()->setPlainText("Meet me at the station at nine.");
    cypher()->setPlainText("draft");
    cypher()->setFocus();
    cypher()->moveCursor(QTextCursor::End);
    QTest::keyClicks(cypher(), " typed");
    const QString typed = cypher()->toPlainText();
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    const QString first = cypher()->toPlainText();
    QCOMPARE(cypher()->textCursor().position(), 0);
    plain()->setPlainText(QString(300, u'x'));
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    const QString second = cypher()->toPlainText();
    QVERIFY(first != typed && second != first);

    cypher()->setFocus();
    // What the box tells the bridge of one step: what went, in all, and what came.
    const auto heard = [this](Qt::KeyboardModifiers modifiers) {
        recordedEvents.clear();
        QTest::keyClick(cypher(), Qt::Key_Z, modifiers);
        qsizetype removed = 0;
        QString inserted;
        for (const RecordedEvent& event : recordedEvents) {
            if (event.object != cypher())
                continue;
            removed += event.removed.size();
            inserted += event.inserted;
        }
        return std::make_pair(removed, inserted.replace(QChar::ParagraphSeparator, u'\n'));
    };
    const Qt::KeyboardModifiers undo = Qt::ControlModifier;
    const Qt::KeyboardModifiers redo = Qt::ControlModifier | Qt::ShiftModifier;
    QCOMPARE(heard(undo), std::make_pair(second.size(), first));
    QCOMPARE(cypher()->toPlainText(), first);
    // As an undone edit leaves it: the cursor after what came back.
    QCOMPARE(cypher()->textCursor().position(), first.size());
    QCOMPARE(heard(undo), std::make_pair(first.size(), typed));
    QTest::keyClick(cypher(), Qt::Key_Z, undo);
    QCOMPARE(cypher()->toPlainText(), QString("draft"));
    QVERIFY(!cypher()->document()->isUndoAvailable());
    QTest::keyClick(cypher(), Qt::Key_Z, redo);
    QCOMPARE(heard(redo), std::make_pair(typed.size(), first));
    QCOMPARE(cypher()->textCursor().position(), first.size());
    QCOMPARE(heard(redo), std::make_pair(first.size(), second));
    QVERIFY(!cypher()->document()->isRedoAvailable());

    // An edit after an undo takes the place of all that could be redone, presses and all, and
    // what can no longer be reached is let go.
    QTest::keyClick(cypher(), Qt::Key_Z, undo);
    QTest::keyClick(cypher(), Qt::Key_Z, undo);
    QCOMPARE(cypher()->toPlainText(), typed);
    QTest::keyClicks(cypher(), "!");
    QTest::keyClick(cypher(), Qt::Key_Z, redo);
    QCOMPARE(cypher()->toPlainText(), typed + "!");
    QVERIFY(!cypher()->document()->isRedoAvailable());
    // One document lets the next go as it goes.
    for (int step = 0; step < 3; ++step)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(cypher()->findChildren<QTextDocument*>().size(), 1);
    // The typing after the undo is an edit of its own, the typing before the press another.
    QTest::keyClick(cypher(), Qt::Key_Z, undo);
    QCOMPARE(cypher()->toPlainText(), typed);
    QTest::keyClick(cypher(), Qt::Key_Z, undo);
    QCOMPARE(cypher()->toPlainText(), QString("draft"));
    QVERIFY(!cypher()->document()->isUndoAvailable());
}

void windowTest::aClearedKeyCannotComeBack() {
    key()->setFocus();
    QTest::keyClicks(key(), "first key");
    key()->selectAll();
    QTest::keyClick(key(), Qt::Key_Delete);
    QTest::keyClick(key(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(key()->text(), QString());
    QCoreApplication::processEvents();
    QVERIFY(!key()->isUndoAvailable());

    // Nor a replaced one, by key or by the box's menu.
    QTest::keyClicks(key(), "second");
    key()->selectAll();
    QTest::keyClicks(key(), "third");
    QTest::keyClick(key(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(key(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(key()->text(), QString("third"));
    // What the menu offers is read while it is up: it is gone once it closes.
    bool shown = false;
    QStringList offered;
    QTimer::singleShot(0, window.get(), [&shown, &offered] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = true;
            for (const QAction* action : menu->actions())
                offered << action->text();
            menu->close();
        }
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                key()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(key(), &menuEvent);
    QVERIFY(shown);
    const auto offers = [&offered](const char* text) {
        return std::any_of(offered.begin(), offered.end(),
                           [text](const QString& action) { return action.startsWith(text); });
    };
    QVERIFY2(offers("&Paste"), qPrintable(offered.join(' ')));
    QVERIFY2(!offers("&Undo") && !offers("&Redo"), qPrintable(offered.join(' ')));
}

void windowTest::windowFitsTheScreenAtALargeFont() {
    // Three times the usual font, as at 288 dpi: the window still lies within the screen's
    // free area, and every caption is whole.
    QFont font = QApplication::font();
    const QFont usual = font;
    font.setPointSizeF(font.pointSizeF() * 3);
    window.reset();
    QApplication::setFont(font);
    const auto restoreFont = qScopeGuard([usual] { QApplication::setFont(usual); });
    init();
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(QString("%1x%2 on %3x%4")
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    for (QLabel* label : window->findChildren<QLabel*>(QRegularExpression("^Label")))
        QVERIFY2(label->sizeHint().width() <= label->width() &&
                     label->sizeHint().height() <= label->height(),
                 qPrintable(label->text()));
    for (QPushButton* button : {encrypt(), decrypt()})
        QVERIFY(button->sizeHint().height() <= button->height());
    // A notice grows it, still within the screen.
    plain()->setPlainText(QString::fromUtf8("caf\u00e9\n\u2019"));
    key()->setText("k");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QVERIFY(!noticeText().isEmpty());
    const QRect grown = window->frameGeometry();
    QVERIFY2(available.contains(grown), qPrintable(QString("%1,%2 %3x%4")
                                                       .arg(grown.x())
                                                       .arg(grown.y())
                                                       .arg(grown.width())
                                                       .arg(grown.height())));
}

void windowTest::shownKeyTakesAnyOffsets() {
    // Offsets from a client are any ints; none overflows (the sanitizer build checks).
    key()->setText("open key");
    window->findChild<QAction*>("revealKey")->setChecked(true);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(key());
    QVERIFY(box && box->textInterface() && box->editableTextInterface());
    QCOMPARE(box->textInterface()->text(INT_MIN, INT_MAX), QString("open key"));
    box->textInterface()->setSelection(0, INT_MIN, INT_MAX);
    box->editableTextInterface()->replaceText(INT_MIN, INT_MAX, "x");
    box->editableTextInterface()->replaceText(INT_MAX, INT_MIN, "x");
    QCOMPARE(key()->text().contains("open key") || key()->text() == "x", true);
}

void windowTest::noticeGoesAwayWhenItNoLongerApplies() {
    key()->setText(strongKey);
    plain()->setPlainText("caf\u00e9");
    // At the next press that leaves nothing out: of the same message to the cipher, so that
    // the key is not reused.
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QVERIFY(!noticeText().isEmpty());
    plain()->blockSignals(true);
    plain()->setPlainText("caf");
    plain()->blockSignals(false);
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QVERIFY(noticeText().isEmpty());

    // When the box it speaks of is edited.
    plain()->setPlainText("caf\u00e9");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QVERIFY(!noticeText().isEmpty());
    plain()->setFocus();
    QTest::keyClicks(plain(), "!");
    QVERIFY(noticeText().isEmpty());

    // Not when the other box is, nor at a change of key, of which it says nothing (a fresh key:
    // the same one would now warn of a second message); then at its close button and at Esc.
    key()->setText(strongKey + " 2");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QVERIFY(!noticeText().isEmpty());
    cypher()->setFocus();
    QTest::keyClicks(cypher(), "x");
    key()->setText("other");
    QVERIFY(!noticeText().isEmpty());
    QTest::mouseClick(control<QToolButton>("noticeClose"), Qt::LeftButton);
    QVERIFY(noticeText().isEmpty());
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QVERIFY(!noticeText().isEmpty());
    QTest::keyClick(cypher(), Qt::Key_Escape);
    QVERIFY(noticeText().isEmpty());
}

void windowTest::replacedCyphertextCountsOnceUnlessItLeft_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("secondMessage");
    // Replaced in its box, the first cyphertext could not travel: the key has one message. Once
    // it was copied (or dragged or selected: all take the box's one way out), it may have.
    QTest::newRow("never left") << "stay" << false;
    QTest::newRow("copied") << "copy" << true;
}

void windowTest::replacedCyphertextCountsOnceUnlessItLeft() {
    QFETCH(QString, how);
    QFETCH(bool, secondMessage);
    key()->setText(strongKey);
    plain()->setPlainText(QString::fromUtf8("Ch\u00e8re H\u00e9l\u00e8ne"));
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    auto* offer = control<QPushButton>("noticeOffer");
    QVERIFY(offer->isVisible());
    if (how == "copy") {
        cypher()->setFocus();
        cypher()->selectAll();
        QTest::keyClick(cypher(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), cypher()->toPlainText());
    }
    QTest::mouseClick(offer, Qt::LeftButton);
    QCOMPARE(plain()->toPlainText(), QString("Chere Helene"));
    QCOMPARE(noticeText().contains("already encrypted a different message"), secondMessage);
}

void windowTest::noticeReadsInLightAndDarkPalettes_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("decrypting");
    QTest::newRow("light, left out") << false << false;
    QTest::newRow("light, warning") << false << true;
    QTest::newRow("dark, left out") << true << false;
    QTest::newRow("dark, warning") << true << true;
}

void windowTest::noticeReadsInLightAndDarkPalettes() {
    QFETCH(bool, dark);
    QFETCH(bool, decrypting);
    QPalette palette = window->palette();
    if (dark) {
        palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    }
    window->setPalette(palette);
    (decrypting ? cypher() : plain())->setPlainText("a\u2019b");
    QTest::mouseClick(decrypting ? decrypt() : encrypt(), Qt::LeftButton);
    QVERIFY(!noticeText().isEmpty());

    // The contrast of its text on its background, as the web's guidelines measure it: at
    // least 4.5 to 1 for text of ordinary size.
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const QPalette shown = notice()->palette();
    const double text = luminance(shown.color(QPalette::WindowText));
    const double back = luminance(shown.color(QPalette::Window));
    const double contrast = (std::max(text, back) + 0.05) / (std::min(text, back) + 0.05);
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    QVERIFY(notice()->autoFillBackground());

    // Its close button's ink, as painted, against the same background: as much as the text.
    auto* close = control<QToolButton>("noticeClose");
    const QImage painted = notice()->grab(close->geometry()).toImage();
    const QColor background = shown.color(QPalette::Window);
    double closeContrast = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const double ink = luminance(painted.pixelColor(x, y));
            const double behind = luminance(background);
            closeContrast = std::max(closeContrast, (std::max(ink, behind) + 0.05) /
                                                        (std::min(ink, behind) + 0.05));
        }
    QVERIFY2(closeContrast >= 4.5, qPrintable(QString::number(closeContrast)));

    // The strip ends where the buttons end.
    QCOMPARE(notice()->geometry().left(), encrypt()->geometry().left());
    QCOMPARE(notice()->geometry().right(), decrypt()->geometry().right());
}

void windowTest::longPressShowsBusyAndDropsWhatCameMeanwhile() {
    QString longText;
    for (int index = 0; index < 300000; ++index)
        longText += QChar(32 + (index * 7) % 91);
    key()->setText("k");
    plain()->setPlainText(longText);
    cypher()->setPlainText("before");

    // While the cyphertext is being put in place, the cursor says busy; and a click on
    // Decrypt and a key for the plaintext box come in, to wait in the queue for the press.
    Qt::CursorShape during = Qt::ArrowCursor;
    bool posted = false;
    const auto watch = connect(cypher(), &QPlainTextEdit::textChanged, window.get(), [&] {
        if (QGuiApplication::overrideCursor())
            during = QGuiApplication::overrideCursor()->shape();
        if (posted)
            return;
        posted = true;
        const QPoint middle = decrypt()->rect().center();
        const QPoint global = decrypt()->mapToGlobal(middle);
        QCoreApplication::postEvent(decrypt(), new QMouseEvent(QEvent::MouseButtonPress, middle,
                                                               global, Qt::LeftButton,
                                                               Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(decrypt(),
                                    new QMouseEvent(QEvent::MouseButtonRelease, middle, global,
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            plain(), new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    });
    int plaintextChanges = 0;
    connect(plain(), &QPlainTextEdit::textChanged, window.get(),
            [&plaintextChanges] { ++plaintextChanges; });
    encrypt()->click();
    disconnect(watch);

    QVERIFY(posted);
    QCOMPARE(during, Qt::WaitCursor);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCoreApplication::processEvents();
    QCOMPARE(cypher()->toPlainText(), engineEncrypt("k", longText));
    // Neither was replayed: no decryption replaced the plaintext, no x was typed.
    QCOMPARE(plaintextChanges, 0);
    QCOMPARE(plain()->toPlainText(), longText);
    // What comes after the press is handled as ever.
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QVERIFY(plaintextChanges > 0);
    QCOMPARE(plain()->toPlainText(), longText);
}

void windowTest::mistakenPressesAreAnswered_data() {
    QTest::addColumn<bool>("decrypting");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("said");

    const QString plainUndo = NoticeText::plaintextUndo();
    const QString oldCyphertext = engineEncrypt("another key", "An older message, read long ago.");
    QTest::newRow("Decrypt with an empty cyphertext box")
        << true << ""
        << "Ten minutes of writing." << QStringList{NoticeText::nothingToDecrypt(), plainUndo};
    QTest::newRow("Encrypt with an empty plaintext box")
        << false << ""
        << "a cyphertext from a friend"
        << QStringList{NoticeText::nothingToEncrypt(), NoticeText::cyphertextUndo()};
    // Decrypt pressed instead of Encrypt: noise in place of the letter, and the way back.
    QTest::newRow("Decrypt instead of Encrypt")
        << true << oldCyphertext << "Dear Anna, the train leaves at nine on Sunday."
        << QStringList{NoticeText::noise(), plainUndo};
    // Nothing lost, nothing to bring back.
    QTest::newRow("Decrypt with both boxes empty")
        << true << ""
        << "" << QStringList{NoticeText::nothingToDecrypt()};
    QTest::newRow("Encrypt with both boxes empty")
        << false << ""
        << "" << QStringList{NoticeText::nothingToEncrypt()};
}

void windowTest::mistakenPressesAreAnswered() {
    QFETCH(bool, decrypting);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, said);
    key()->setText(strongKey);
    QPlainTextEdit* sourceBox = decrypting ? cypher() : plain();
    QPlainTextEdit* targetBox = decrypting ? plain() : cypher();
    sourceBox->setPlainText(source);
    targetBox->setPlainText(target);
    QTest::mouseClick(decrypting ? decrypt() : encrypt(), Qt::LeftButton);
    QCOMPARE(noticeText(), said.join('\n'));
    QVERIFY(!control<QPushButton>("noticeOffer")->isVisible());
    if (target.isEmpty())
        return;
    QVERIFY(targetBox->toPlainText() != target);
    // As the notice says: Ctrl+Z brings it back, and the notice, done, goes.
    targetBox->setFocus();
    QTest::keyClick(targetBox, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(targetBox->toPlainText(), target);
    QVERIFY(noticeText().isEmpty());
}

void windowTest::cyphertextInTheWrongBoxIsMoved() {
    const QString letter = "Meet me by the old mill at nine, and bring the map with you.";
    const QString cyphertext = engineEncrypt(strongKey, letter);
    key()->setText(strongKey);
    plain()->setPlainText(cyphertext);
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QCOMPARE(plain()->toPlainText(), QString());
    QCOMPARE(noticeText(),
             QStringList({NoticeText::nothingToDecrypt(), NoticeText::cyphertextInPlaintextBox(),
                          NoticeText::plaintextUndo()})
                 .join('\n'));
    auto* offer = control<QPushButton>("noticeOffer");
    QVERIFY(offer->isVisible());
    QCOMPARE(offer->text(), QString("&Move it to the cyphertext box and decrypt"));
    QTest::mouseClick(offer, Qt::LeftButton);
    QCOMPARE(cypher()->toPlainText(), cyphertext);
    QCOMPARE(plain()->toPlainText(), letter);
    QVERIFY(noticeText().isEmpty());

    // A letter in the plaintext box is no cyphertext: nothing to move.
    cypher()->clear();
    plain()->setPlainText(letter);
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QVERIFY(!noticeText().contains(NoticeText::cyphertextInPlaintextBox()));
    QVERIFY(!offer->isVisible());
    // The offer goes with its notice, and with it what it would have moved.
    plain()->setPlainText(cyphertext);
    cypher()->clear();
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QVERIFY(offer->isVisible());
    QTest::keyClick(plain(), Qt::Key_Escape);
    QVERIFY(!offer->isVisible());
    QCOMPARE(cypher()->toPlainText(), QString());
}

void windowTest::noticeGoesWithTheKeyItSpeaksOf_data() {
    QTest::addColumn<bool>("decrypting");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("goesWithTheKey");
    const QString letter = "Meet me by the old mill at nine, and bring the map with you.";
    QTest::newRow("the key is not the sender's")
        << true << "not the key" << engineEncrypt(strongKey, letter) << NoticeText::noise() << true;
    QTest::newRow("a key that could be guessed")
        << false << "abc" << letter << "could be guessed" << true;
    QTest::newRow("an empty key on Decrypt") << true << ""
                                             << "e_m"
                                             << "The key is empty" << true;
    // Of the cyphertext alone: the key has nothing to do with it.
    QTest::newRow("a character that no cyphertext holds")
        << true << strongKey << QString::fromUtf8("ab\u00e9cd") << "no cyphertext holds" << false;
}

void windowTest::noticeGoesWithTheKeyItSpeaksOf() {
    QFETCH(bool, decrypting);
    QFETCH(QString, keyText);
    QFETCH(QString, source);
    QFETCH(QString, said);
    QFETCH(bool, goesWithTheKey);
    key()->setText(keyText);
    (decrypting ? cypher() : plain())->setPlainText(source);
    QTest::mouseClick(decrypting ? decrypt() : encrypt(), Qt::LeftButton);
    QVERIFY2(noticeText().contains(said), qPrintable(noticeText()));
    // Retyped: the notice no longer speaks of what the box holds.
    key()->setFocus();
    QTest::keyClick(key(), Qt::Key_End);
    QTest::keyClicks(key(), "x");
    QCOMPARE(noticeText().isEmpty(), goesWithTheKey);
}

void windowTest::encryptSaysItsPartsInTheRulesOrder() {
    // A second message under a key soon guessed, with a character the cipher does not use, and
    // a plaintext that loses an accent: the key's dangers with their cure first, then what the
    // key and the text lost, then where the highlight leads.
    key()->setText("abc~");
    plain()->setPlainText("meet at noon");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    plain()->setPlainText(QString::fromUtf8("caf\u00e9 at nine"));
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    const QStringList lines = noticeText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], NoticeText::keyReused(textRules::KeyReuse::otherMessage));
    QCOMPARE(lines[1], NoticeText::sealCure());
    QVERIFY2(lines[2].contains("could be guessed"), qPrintable(lines[2]));
    QCOMPARE(lines[3], NoticeText::keyUnused({4, 1}));
    QVERIFY2(lines[4].startsWith("1 character left out"), qPrintable(lines[4]));
    QVERIFY2(lines[5].contains("F8"), qPrintable(lines[5]));
    QCOMPARE(plain()->extraSelections().size(), 1);
}

void windowTest::capsLockIsSaidFirstWhenNoiseComes() {
    auto* capsLock = window->findChild<CapsLockWarning*>("capsLock");
    QVERIFY(capsLock);
    // Shared, not a local: the window outlives this test, and so does the query it is given.
    const auto locked = std::make_shared<bool>(true);
    capsLock->setQuery([locked] { return std::optional<bool>(*locked); });
    const QString letter = "Meet me by the old mill at nine, and bring the map with you.";
    cypher()->setPlainText(engineEncrypt(strongKey, letter));
    // Typed with Caps Lock on, the key is another key: that comes before the rest.
    key()->setText(strongKey.toUpper());
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QCOMPARE(noticeText().section('\n', 0, 0), NoticeText::capsLockOn());
    QVERIFY(noticeText().contains(NoticeText::noise()));
    // Not when the result reads as the message, nor when Caps Lock is off.
    key()->setText(strongKey);
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QCOMPARE(plain()->toPlainText(), letter);
    QVERIFY(noticeText().isEmpty());
    *locked = false;
    key()->setText(strongKey.toUpper());
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QCOMPARE(noticeText().section('\n', 0, 0), NoticeText::noise());
}

void windowTest::pressesConvertTheWholeBox_data() {
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("plaintext");

    QTest::newRow("plain words") << "open sesame"
                                 << "Attack at dawn.";
    QTest::newRow("line breaks and tabs dropped") << "k"
                                                  << "first line\nsecond\tline\n";
    QTest::newRow("braces, bar and tilde dropped") << "k"
                                                   << "{a|b}~c";
    // Each non-ASCII character goes whole, never as '?' or any other symbol.
    QTest::newRow("non-ASCII dropped whole")
        << QString::fromUtf8("cl\u00e9 \u20ac")
        << QString::fromUtf8("caf\u00e9 5\u20ac, \U0001F511 ok");
    QTest::newRow("empty plaintext") << "key"
                                     << "";
}

void windowTest::pressesConvertTheWholeBox() {
    QFETCH(QString, keyText);
    QFETCH(QString, plaintext);
    key()->setText(keyText);
    plain()->setPlainText(plaintext);
    cypher()->setPlainText("left over from before");

    QTest::mouseClick(encrypt(), Qt::LeftButton);
    const QString cyphertext = cypher()->toPlainText();
    QCOMPARE(cyphertext, engineEncrypt(keyText, plaintext));
    QCOMPARE(cyphertext.size(), keptCharacters(plaintext).size());
    QCOMPARE(plain()->toPlainText(), plaintext); // the source box never changes

    // A second press keys a fresh deck: the same cyphertext again.
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QCOMPARE(cypher()->toPlainText(), cyphertext);

    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QCOMPARE(plain()->toPlainText(), keptCharacters(plaintext));
    QCOMPARE(cypher()->toPlainText(), cyphertext);
    QCOMPARE(key()->text(), keyText);
}

void windowTest::freshKeystreamThroughTheWindow() {
    // A key of characters the cipher lacks keys the fresh deck, where "abc" decrypts "e_m".
    key()->setText(QString::fromUtf8("\u00e9\u00e8"));
    cypher()->setPlainText("e_m");
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QCOMPARE(plain()->toPlainText(), QString("abc"));
}

void windowTest::typedTextAndAccessKeys() {
    QTest::keyClicks(key(), "typed key");
    QTest::keyClick(key(), Qt::Key_Tab);
    QTest::keyClicks(plain(), "Typed, then Alt+E.");
    // An access key animates the button and clicks it a moment later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(cypher()->toPlainText(), engineEncrypt("typed key", "Typed, then Alt+E."));
    QCOMPARE(plain()->toPlainText(), QString("Typed, then Alt+E."));

    plain()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(plain()->toPlainText(), QString("Typed, then Alt+E."));
}

void windowTest::keyChangeTakesEffectAtTheNextPress() {
    key()->setText("first key");
    plain()->setPlainText("The same plaintext");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    const QString underFirst = cypher()->toPlainText();

    key()->setText("second key");
    QCOMPARE(cypher()->toPlainText(), underFirst); // nothing recomputes on its own
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QCOMPARE(cypher()->toPlainText(), engineEncrypt("second key", "The same plaintext"));
    QVERIFY(cypher()->toPlainText() != underFirst);

    // Decrypting under the wrong key gives something else, not the plaintext.
    key()->setText("first key");
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QVERIFY(plain()->toPlainText() != QString("Thesameplaintext"));
    QVERIFY(plain()->toPlainText() != QString("The same plaintext"));
}

void windowTest::pastedLongPlaintext() {
    QString longText;
    longText.reserve(200000);
    for (int index = 0; index < 200000; ++index)
        longText += QChar(32 + (index * 37) % 91);
    QApplication::clipboard()->setText(longText);
    key()->setText("long");
    plain()->setFocus();
    QTest::keyClick(plain(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(plain()->toPlainText().size(), 200000);

    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QCOMPARE(cypher()->toPlainText(), engineEncrypt("long", longText));
    plain()->clear();
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QCOMPARE(plain()->toPlainText(), longText);
}

void windowTest::keysLongerThanALineBoxHoldsByDefault() {
    // 40,000 characters, past the 32,767 at which a line box stops unless told otherwise.
    QString longKey;
    for (int index = 0; index < 40000; ++index)
        longKey += QChar('a' + index % 26);
    QApplication::clipboard()->setText(longKey);
    key()->setFocus();
    QTest::keyClick(key(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(key()->text().size(), 40000);

    plain()->setPlainText("Under a long key.");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QCOMPARE(cypher()->toPlainText(), engineEncrypt(longKey, "Under a long key."));
}

void windowTest::emptyBoxesEmptyTheOther() {
    key()->setText("k");
    cypher()->setPlainText("stale cyphertext");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QCOMPARE(cypher()->toPlainText(), QString());

    plain()->setPlainText("stale plaintext");
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QCOMPARE(plain()->toPlainText(), QString());
}

void windowTest::replacingWhatTheCipherLacks() {
    key()->setText("k");
    const QString french = QString::fromUtf8("Ch\u00e8re H\u00e9l\u00e8ne,\nJ\u2019esp\u00e8re "
                                             "que tu vas bien \U0001F642");
    plain()->setPlainText(french);
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    auto* offer = control<QPushButton>("noticeOffer");
    QVERIFY(offer->isVisible());
    QTest::mouseClick(offer, Qt::LeftButton);
    // The notice says first which characters became which (the line break became a space).
    QVERIFY2(noticeText().startsWith(QString::fromUtf8(
                 "6 characters replaced by plain forms: \u00e8 (e), \u00e9 (e), \u2019 (')")),
             qPrintable(noticeText()));
    // The box shows exactly what was encrypted; what has no plain form is still left out.
    const QString replaced = plain()->toPlainText();
    QCOMPARE(replaced, QString::fromUtf8("Chere Helene, J'espere que tu vas bien \U0001F642"));
    QCOMPARE(cypher()->toPlainText(), engineEncrypt("k", replaced));
    QVERIFY(noticeText().contains("1 symbol or emoji"));
    QVERIFY(!control<QPushButton>("noticeOffer")->isVisible());
    // The cyphertext it replaced never left the window: no warning of a key used twice.
    QVERIFY2(!noticeText().contains("already encrypted"), qPrintable(noticeText()));
    // One undo brings the original back.
    plain()->setFocus();
    QTest::keyClick(plain(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(plain()->toPlainText(), french);

    // Nothing to offer where nothing has a plain form.
    plain()->setPlainText(QString::fromUtf8("ok \U0001F642"));
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QVERIFY(!noticeText().isEmpty());
    QVERIFY(!control<QPushButton>("noticeOffer")->isVisible());
}

void windowTest::copiedPlaintextIsMarkedSecret() {
    // The plaintext goes to the clipboard marked for clipboard managers to skip; the
    // cyphertext, which is meant to travel, goes unmarked.
    for (QPlainTextEdit* box : {plain(), cypher()}) {
        box->setPlainText("meet at noon");
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(copied->text(), QString("meet at noon"));
        QCOMPARE(copied->data("x-kde-passwordManagerHint"),
                 box == plain() ? QByteArray("secret") : QByteArray());
        // What the platform's clipboard offers is what formats() names: the plaintext as plain
        // text and its mark, with no rendering of it beside them.
        if (box == plain())
            QCOMPARE(copied->formats(), QStringList({"text/plain", "x-kde-passwordManagerHint"}));
    }
    // Lines come as lines, as the box's own copy gave them.
    plain()->setPlainText("first line\nsecond line");
    plain()->setFocus();
    plain()->selectAll();
    QTest::keyClick(plain(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("first line\nsecond line"));
    QCOMPARE(QApplication::clipboard()->mimeData()->data("text/plain"),
             QByteArray("first line\nsecond line"));
}

void windowTest::everyBoxShowsTheFocus() {
    // Around each box, as painted, the edge looks otherwise while it has the focus; and a
    // selection it keeps without the focus is painted in another colour than with it.
    // The three pixels outside the box's edge: nothing of the box's own painting (its cursor,
    // its frame) lies there.
    const auto around = [this](QWidget* box) {
        QImage edge = window->grab(box->geometry().adjusted(-3, -3, 3, 3)).toImage();
        for (int y = 3; y < edge.height() - 3; ++y)
            for (int x = 3; x < edge.width() - 3; ++x)
                edge.setPixel(x, y, 0);
        return edge;
    };
    for (QWidget* box : std::initializer_list<QWidget*>{key(), plain(), cypher()}) {
        encrypt()->setFocus();
        QCoreApplication::processEvents();
        const QImage unfocused = around(box);
        box->setFocus();
        QCoreApplication::processEvents();
        QVERIFY2(around(box) != unfocused, qPrintable(box->objectName()));
    }
    plain()->setPlainText("meet at noon");
    plain()->setFocus();
    plain()->selectAll();
    QCoreApplication::processEvents();
    const QImage active = plain()->viewport()->grab().toImage();
    key()->setFocus();
    QCoreApplication::processEvents();
    const QImage inactive = plain()->viewport()->grab().toImage();
    QVERIFY(plain()->textCursor().hasSelection());
    QVERIFY(active != inactive);
    const QPalette palette = plain()->palette();
    QVERIFY(palette.color(QPalette::Inactive, QPalette::Highlight) !=
            palette.color(QPalette::Active, QPalette::Highlight));
}

void windowTest::keyPastesByKeyAndMenu() {
    // The key box's paste is its own (it wipes what the clipboard gave), by the keyboard and by
    // the box's menu alike; it pastes where the cursor is, over a selection.
    QApplication::clipboard()->setText("harbor");
    key()->setFocus();
    QTest::keyClicks(key(), "quiet  9");
    key()->setCursorPosition(6);
    QTest::keyClick(key(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(key()->text(), QString("quiet harbor 9"));
    key()->setSelection(0, 5);
    QTest::keyClick(key(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(key()->text(), QString("harbor harbor 9"));

    QApplication::clipboard()->setText("lantern");
    key()->selectAll();
    bool pasted = false;
    QTimer::singleShot(0, window.get(), [&pasted] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                if (action->text().startsWith("&Paste")) {
                    menu->close();
                    action->trigger();
                    pasted = true;
                }
            menu->close();
        }
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                key()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(key(), &menuEvent);
    QVERIFY(pasted);
    QCOMPARE(key()->text(), QString("lantern"));
}

void windowTest::secondMessageUnderAKeyWarns_data() {
    QTest::addColumn<QString>("secondKey");
    QTest::addColumn<QString>("secondMessage");
    QTest::addColumn<bool>("warned");
    QTest::newRow("same message again") << strongKey << "meet at noon" << false;
    QTest::newRow("same to the cipher") << strongKey << "meet at noon\n" << false;
    QTest::newRow("another message") << strongKey << "meet at one" << true;
    QTest::newRow("another key") << strongKey + " 2"
                                 << "meet at one" << false;
}

void windowTest::secondMessageUnderAKeyWarns() {
    QFETCH(QString, secondKey);
    QFETCH(QString, secondMessage);
    QFETCH(bool, warned);
    key()->setText(strongKey);
    plain()->setPlainText("meet at noon");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QVERIFY(noticeText().isEmpty());
    key()->setText(secondKey);
    plain()->setPlainText(secondMessage);
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QCOMPARE(noticeText().contains("already encrypted a different message"), warned);
    if (warned) {
        QVERIFY(noticeText().contains("date or a message number"));
        QVERIFY(!noticeText().contains(strongKey));
    }
    // The cyphertext is made all the same: the warning is for the user to act on.
    QCOMPARE(cypher()->toPlainText(), engineEncrypt(secondKey, keptCharacters(secondMessage)));
}

// Sealed with the Seal box (Alt+S), which is remembered; opened by Decrypt by itself; held to its
// check when it was changed; offered as the cure for a key used again.
void windowTest::sealedMessagesThroughTheWindow() {
    auto* seal = control<QCheckBox>("chkSeal");
    QVERIFY(!seal->isChecked());
    QCOMPARE(seal->accessibleName(), QString("Seal"));
    QVERIFY(!seal->toolTip().isEmpty());
    key()->setText(strongKey);
    plain()->setPlainText("meet at noon");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    plain()->setPlainText("meet at one");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QVERIFY(noticeText().contains("tick Seal before Encrypt"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // A mnemonic presses the box as a click would, a moment later.
    QTRY_VERIFY(seal->isChecked());
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QVERIFY(noticeText().isEmpty());
    const QString sealed = cypher()->toPlainText();
    QVERIFY(sealed.startsWith("Veldramo sealed message "));
    QVERIFY(sealed != engineEncrypt(strongKey, "meet at one"));
    // Remembered for the next window, and the next run.
    QVERIFY(std::make_unique<frmVeldramo>()->findChild<QCheckBox*>("chkSeal")->isChecked());
    seal->setChecked(false);
    QVERIFY(!std::make_unique<frmVeldramo>()->findChild<QCheckBox*>("chkSeal")->isChecked());

    plain()->clear();
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QCOMPARE(plain()->toPlainText(), QString("meet at one"));
    QVERIFY(noticeText().contains("check holds"));
    QString changed = sealed;
    const qsizetype body = changed.indexOf('\n') + 3;
    changed[body] = changed[body] == 'q' ? 'r' : 'q';
    cypher()->setPlainText(changed);
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QVERIFY(noticeText().contains("check does not hold"));
}

void windowTest::guessableKeysAreNamed_data() {
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three letters") << "abc"
                                   << "could be guessed in an instant";
    QTest::newRow("a season and a year") << "summer2024"
                                         << "could be guessed in an instant";
    QTest::newRow("many words") << strongKey << "";
    QTest::newRow("random characters") << "vT7#q]Lp2@zR9mXw"
                                       << "";
}

void windowTest::guessableKeysAreNamed() {
    QFETCH(QString, keyText);
    QFETCH(QString, expected);
    key()->setText(keyText);
    plain()->setPlainText("meet at noon");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    if (expected.isEmpty())
        QVERIFY(!noticeText().contains("could be guessed"));
    else
        QVERIFY2(noticeText().contains(expected), qPrintable(noticeText()));
    QCOMPARE(cypher()->toPlainText(), engineEncrypt(keyText, "meet at noon"));
}

void windowTest::guessTimeInWords_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("words");
    QTest::newRow("under a second") << 0.2 << "in an instant";
    QTest::newRow("one second") << 1.2 << "in about 1 second";
    QTest::newRow("seconds") << 42.0 << "in about 42 seconds";
    QTest::newRow("an hour") << 3600.0 << "in about 1 hour";
    QTest::newRow("days") << 3.0 * 86400 << "in about 3 days";
    QTest::newRow("months") << 100.0 * 86400 << "in about 3 months";
    QTest::newRow("years") << 5.0 * 365.25 * 86400 << "in about 5 years";
}

void windowTest::guessTimeInWords() {
    QFETCH(double, seconds);
    QFETCH(QString, words);
    QCOMPARE(NoticeText::guessTime(seconds), words);
}

void windowTest::capsLockWarnsWhileTheKeyHasTheFocus() {
    // No system answers here, so the warning follows the Lock modifier of the box's key
    // events, as on Wayland.
    auto* capsLock = window->findChild<CapsLockWarning*>("capsLock");
    QVERIFY(capsLock);
    capsLock->setQuery([] { return std::optional<bool>(); });
    const auto pressWithLock = [this](bool locked) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 0x61, locked ? 0x2 : 0,
                        locked ? "A" : "a");
        QApplication::sendEvent(key(), &press);
    };
    key()->setFocus();
    QVERIFY(!capsLock->isShown());
    pressWithLock(true);
    QVERIFY(capsLock->isShown());
    QVERIFY(control<QLabel>("capsLockWarning")->isVisible());
    // A screen reader hears it as it appears.
    QCOMPARE(said(), QString("Caps Lock is on"));
    // Gone while the focus is elsewhere, back when it returns.
    plain()->setFocus();
    QVERIFY(!capsLock->isShown());
    key()->setFocus();
    QVERIFY(capsLock->isShown());
    pressWithLock(false);
    QVERIFY(!capsLock->isShown());

    // Where the system answers, its answer counts, from the moment the box takes the focus.
    plain()->setFocus();
    capsLock->setQuery([] { return std::optional<bool>(true); });
    key()->setFocus();
    QVERIFY(capsLock->isShown());
    pressWithLock(false);
    QVERIFY(capsLock->isShown());
}

QTEST_MAIN(windowTest)
#include "windowTest.moc"

void windowTest::pressesWithNothingToTellAreHeard_data() {
    QTest::addColumn<bool>("encrypting");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heard");

    // A key of unrelated words and digits, which no guess finds soon: nothing to tell.
    QTest::newRow("encrypt") << true << "attack at dawn"
                             << "Encrypted, 14 characters";
    QTest::newRow("encrypt one") << true << "a"
                                 << "Encrypted, 1 character";
    QTest::newRow("decrypt") << false << "Xq2"
                             << "Decrypted, 3 characters";
}

void windowTest::pressesWithNothingToTellAreHeard() {
    QFETCH(bool, encrypting);
    QFETCH(QString, text);
    QFETCH(QString, heard);
    key()->setText("tQ9v Lm2p rain Kz4 umbra 61 jolt");
    (encrypting ? plain() : cypher())->setPlainText(text);
    QTest::mouseClick(encrypting ? encrypt() : decrypt(), Qt::LeftButton);
    QVERIFY2(noticeText().isEmpty(), qPrintable(noticeText()));
    QCOMPARE(said(), heard);
    // Heard through a notification inside a status bar, both out of sight.
    auto* announcer = window->findChild<Announcer*>("announcer");
    QVERIFY(!announcer->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::StatusBar);
    auto* announcement = announcer->findChild<QWidget*>("announcement");
    QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->role(),
             QAccessible::Notification);
    QCOMPARE(QAccessible::queryAccessibleInterface(announcement->findChild<QLabel*>())
                 ->text(QAccessible::Name),
             heard);
    // A press with something to tell says it in the notice alone.
    key()->clear();
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QVERIFY(!noticeText().isEmpty());
    QCOMPARE(said(), heard);
}

void windowTest::noticeButtonsAndTheEyeAreReachedByTab() {
    key()->setText("k");
    plain()->setPlainText(QString::fromUtf8("Ch\u00e8re"));
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QVERIFY(control<QPushButton>("noticeOffer")->isVisible());
    cypher()->setFocus();
    QStringList visited;
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             QStringList({"chkSeal", "noticeOffer", "noticeClose", "revealButton", "txtKey"}));
    // The close button names Esc, which closes the notice from anywhere.
    QCOMPARE(control<QToolButton>("noticeClose")->accessibleName(),
             QString("Close the notice (Esc)"));
    // Space on the eye shows the key.
    control<QToolButton>("revealButton")->setFocus();
    QTest::keyClick(control<QToolButton>("revealButton"), Qt::Key_Space);
    QCOMPARE(key()->echoMode(), QLineEdit::Normal);
}
