// The window driven through its real widgets: found by name, typed into, pressed by mouse
// and by access key.

#include "clsCoder.h"
#include "frmVeldramo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

// What the engine makes of the boxes' text, for comparing with what the window shows.
QString engineEncrypt(const QString& key, const QString& plaintext) {
    clsCoder coder;
    coder.newCoding(key.toStdString());
    return QString::fromStdString(coder.encrypt(plaintext.toStdString()));
}

// The characters that survive a round trip: space to 'z', everything else dropped whole.
QString keptCharacters(const QString& text) {
    QString kept;
    for (const QChar character : text)
        if (character.unicode() >= 32 && character.unicode() <= 122)
            kept += character;
    return kept;
}

} // namespace

class windowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionAndFixedFrame();
    void controls_data();
    void controls();
    void focusStartsInTheKeyAndTabFollowsTheOrder();
    void keyIsMaskedUntilRevealed();
    void maskedKeyGivesNothingToCopyOrCut();
    void screenReadersHearNames();

    void pressesConvertTheWholeBox_data();
    void pressesConvertTheWholeBox();
    void freshKeystreamThroughTheWindow();
    void typedTextAndAccessKeys();
    void keyChangeTakesEffectAtTheNextPress();
    void pastedLongPlaintext();
    void keysLongerThanALineBoxHoldsByDefault();
    void emptyBoxesEmptyTheOther();

private:
    template <class Widget> Widget* control(const char* name) const {
        Widget* widget = window->findChild<Widget*>(name);
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QLineEdit* key() const { return control<QLineEdit>("txtKey"); }
    QPlainTextEdit* plain() const { return control<QPlainTextEdit>("txtPlain"); }
    QPlainTextEdit* cypher() const { return control<QPlainTextEdit>("txtCypher"); }
    QPushButton* encrypt() const { return control<QPushButton>("cmdEncrypt"); }
    QPushButton* decrypt() const { return control<QPushButton>("cmdDecrypt"); }

    std::unique_ptr<frmVeldramo> window;
};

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
    // 4680 x 3825 twips, grown uniformly where the font needs it.
    QVERIFY(window->width() >= 312);
    QVERIFY(std::abs(window->height() - window->width() * 3825.0 / 4680.0) <= 1.0);
}

void windowTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");

    QTest::newRow("Label1") << "Label1"
                            << "QLabel"
                            << "Key:" << QRect(240, 240, 375, 255);
    QTest::newRow("txtKey") << "txtKey"
                            << "QLineEdit"
                            << "" << QRect(840, 240, 3495, 285);
    QTest::newRow("Label2") << "Label2"
                            << "QLabel"
                            << "Plaintext:" << QRect(240, 840, 1935, 255);
    QTest::newRow("Label3") << "Label3"
                            << "QLabel"
                            << "Cyphertext:" << QRect(2400, 840, 1935, 255);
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
    const QStringList expected = {"txtPlain", "cmdEncrypt", "cmdDecrypt", "txtCypher", "txtKey"};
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
    QCOMPARE(key()->accessibleName(), QString("Key"));
    QCOMPARE(plain()->accessibleName(), QString("Plaintext"));
    QCOMPARE(cypher()->accessibleName(), QString("Cyphertext"));
    QCOMPARE(encrypt()->accessibleName(), QString("Encrypt"));
    QCOMPARE(decrypt()->accessibleName(), QString("Decrypt"));
    QCOMPARE(control<QLabel>("Label1")->buddy(), key());
    QCOMPARE(control<QLabel>("Label2")->buddy(), plain());
    QCOMPARE(control<QLabel>("Label3")->buddy(), cypher());
}

void windowTest::pressesConvertTheWholeBox_data() {
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("plaintext");

    QTest::newRow("plain words") << "open sesame"
                                 << "Attack at dawn.";
    QTest::newRow("empty key") << ""
                               << "Nothing keys the deck.";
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
    plain()->setPlainText("abc");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QCOMPARE(cypher()->toPlainText(), QString("e_m"));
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
    cypher()->setPlainText("stale cyphertext");
    QTest::mouseClick(encrypt(), Qt::LeftButton);
    QCOMPARE(cypher()->toPlainText(), QString());

    plain()->setPlainText("stale plaintext");
    QTest::mouseClick(decrypt(), Qt::LeftButton);
    QCOMPARE(plain()->toPlainText(), QString());
}

QTEST_MAIN(windowTest)
#include "windowTest.moc"
