#include "frmVeldramo.h"

#include "accessibility.h"
#include "engineText.h"
#include "noticeBanner.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The window is laid out in twips, 15 to a logical pixel (312 x 255 pixels at 96 dpi).
constexpr double twipsPerPixel = 15.0;
constexpr int clientWidthTwips = 4680;
constexpr int clientHeightTwips = 3825;

// A press over this many characters may take long enough to be seen: the cursor says that
// the program is busy meanwhile.
constexpr qsizetype longPress = 100000;

// Drops the clicks and keys that reach the application while it is installed; see Press.
class InputDropper : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

// One press, from its start to its end, on the one UI thread. A long one shows the busy
// cursor while it works. Clicks and keys made during it wait in the queue meanwhile; at its
// end they are taken out and dropped, so that a second click on a button that seems stuck
// does not run a second press afterwards.
class Press {
public:
    Press(bool& pressing, qsizetype size) : running(pressing), busy(size >= longPress) {
        running = true;
        QCoreApplication::instance()->installEventFilter(&dropper);
        if (busy) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            // Lets the cursor reach the screen before the work starts.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    ~Press() {
        QCoreApplication::processEvents();
        QCoreApplication::instance()->removeEventFilter(&dropper);
        if (busy)
            QGuiApplication::restoreOverrideCursor();
        running = false;
    }

    Press(const Press&) = delete;
    Press& operator=(const Press&) = delete;

private:
    bool& running;
    const bool busy;
    InputDropper dropper;
};

// Replaces the whole text of a box with the engine's result, which is all ASCII. Emptied
// first, the box takes the new text in little more than half the time that setPlainText over
// a long old text needs, for the same text, cursor and empty undo history.
void replaceText(QPlainTextEdit* box, const std::string& text) {
    box->clear();
    box->setPlainText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

struct Placement {
    QWidget* widget;
    int left;
    int top;
    int width;
    int height;
};

QIcon eyeIcon(const QColor& ink, bool crossedOut) {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath lids;
    lids.moveTo(6, 32);
    lids.quadTo(32, 6, 58, 32);
    lids.quadTo(32, 58, 6, 32);
    painter.drawPath(lids);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(32, 32), 8, 8);
    if (crossedOut)
        painter.drawLine(12, 54, 52, 10);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

frmVeldramo::frmVeldramo(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Label1(new QLabel(tr("&Key:"), this)), txtKey(new QLineEdit(this)),
      revealKey(new QAction(this)), Label2(new QLabel(tr("&Plaintext:"), this)),
      Label3(new QLabel(tr("&Cyphertext:"), this)), txtPlain(new QPlainTextEdit(this)),
      txtCypher(new QPlainTextEdit(this)), cmdEncrypt(new QPushButton(tr("&Encrypt"), this)),
      cmdDecrypt(new QPushButton(tr("&Decrypt"), this)), notice(new NoticeBanner(this)) {
    installAccessibility();
    setObjectName("frmVeldramo");
    setWindowTitle(tr("Veldramo Solitaire Encryption Program"));
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(QString(":/icons/veldramo-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);

    Label1->setObjectName("Label1");
    Label2->setObjectName("Label2");
    Label3->setObjectName("Label3");
    txtKey->setObjectName("txtKey");
    txtPlain->setObjectName("txtPlain");
    txtCypher->setObjectName("txtCypher");
    cmdEncrypt->setObjectName("cmdEncrypt");
    cmdDecrypt->setObjectName("cmdDecrypt");
    revealKey->setObjectName("revealKey");

    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setAlignment(Qt::AlignCenter);
    Label3->setAlignment(Qt::AlignCenter);
    Label1->setBuddy(txtKey);
    Label2->setBuddy(txtPlain);
    Label3->setBuddy(txtCypher);

    // The key is the whole secret, so it is masked until its owner asks to see it; while
    // masked, the box gives its text neither to copy nor to cut.
    txtKey->setEchoMode(QLineEdit::Password);
    // A line box stops at 32,767 characters unless told otherwise; the key has no limit.
    txtKey->setMaxLength(std::numeric_limits<int>::max());
    revealKey->setCheckable(true);
    // The eye is no stop in the tab order; its shortcut reaches it from anywhere in the window.
    revealKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    revealKey->setShortcutContext(Qt::WindowShortcut);
    txtKey->addAction(revealKey, QLineEdit::TrailingPosition);
    for (QToolButton* button : txtKey->findChildren<QToolButton*>())
        if (button->defaultAction() == revealKey)
            revealButton = button;
    connect(revealKey, &QAction::toggled, this, &frmVeldramo::showKey);
    showKey(false);
    txtKey->installEventFilter(this);
    // What the shown key puts in the X selection, so that masking it again can take it back.
    connect(txtKey, &QLineEdit::selectionChanged, this, [this] {
        if (txtKey->echoMode() == QLineEdit::Normal && txtKey->hasSelectedText())
            keyInSelection = txtKey->selectedText();
    });

    for (QPlainTextEdit* box : {txtPlain, txtCypher}) {
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A tab would be dropped by the cipher anyway; Tab moves on instead.
        box->setTabChangesFocus(true);
    }

    for (QPushButton* button : {cmdEncrypt, cmdDecrypt}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        // Enter presses a focused button as Space does, though neither is a default button.
        button->installEventFilter(this);
    }

    txtKey->setAccessibleName(tr("Key"));
    txtPlain->setAccessibleName(tr("Plaintext"));
    txtCypher->setAccessibleName(tr("Cyphertext"));
    cmdEncrypt->setAccessibleName(tr("Encrypt"));
    cmdDecrypt->setAccessibleName(tr("Decrypt"));

    setTabOrder(txtKey, txtPlain);
    setTabOrder(txtPlain, cmdEncrypt);
    setTabOrder(cmdEncrypt, cmdDecrypt);
    setTabOrder(cmdDecrypt, txtCypher);
    txtKey->setFocus();

    // Esc closes a notice from the keyboard, since its close button takes no focus.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, notice,
            &NoticeBanner::dismiss);

    connect(cmdEncrypt, &QPushButton::clicked, this, &frmVeldramo::cmdEncryptClick);
    connect(cmdDecrypt, &QPushButton::clicked, this, &frmVeldramo::cmdDecryptClick);

    placeControls();
    move(screen()->availableGeometry().center() - rect().center());
}

void frmVeldramo::cmdEncryptClick() {
    if (pressing)
        return;
    const QString plainText = txtPlain->toPlainText();
    const Press press(pressing, plainText.size());
    notice->dismiss();
    clsCoder& coder = this->coder();
    coder.newCoding(engineText(txtKey->text()).bytes);
    const EngineText plaintext = engineText(plainText);
    replaceText(txtCypher, coder.encrypt(plaintext.bytes));
    // What the cipher left out of the plaintext will not come back at the other end.
    const QString leftOut = leftOutNotice(plaintext);
    if (!leftOut.isEmpty())
        notice->showOver(txtPlain, leftOut, NoticeBanner::Kind::information);
}

void frmVeldramo::cmdDecryptClick() {
    if (pressing)
        return;
    const QString cypherText = txtCypher->toPlainText();
    const Press press(pressing, cypherText.size());
    notice->dismiss();
    clsCoder& coder = this->coder();
    coder.newCoding(engineText(txtKey->text()).bytes);
    const EngineText cyphertext = engineText(cypherText);
    replaceText(txtPlain, coder.decrypt(cyphertext.bytes));
    // A cyphertext holds nothing but its symbols and the line breaks mail adds. Anything else
    // was changed on the way, and the keystream slips from there on.
    const QString foreign = foreignNotice(cyphertext);
    if (!foreign.isEmpty())
        notice->showOver(txtCypher, foreign, NoticeBanner::Kind::warning);
}

bool frmVeldramo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);

    if (watched == txtKey && txtKey->echoMode() != QLineEdit::Normal) {
        // A masked box copies nothing but would still delete on a cut, losing the key unseen;
        // so while masked a cut does nothing at all.
        if (keyEvent->matches(QKeySequence::Cut))
            return true;
        // Alt with a letter that is no shortcut reaches the box as that letter, which would
        // change the key where nobody sees it. (Ctrl+Alt is AltGr on Windows, which types.)
        const Qt::KeyboardModifiers modifiers = keyEvent->modifiers();
        if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
            !keyEvent->text().isEmpty())
            return true;
    }

    if ((watched == cmdEncrypt || watched == cmdDecrypt) &&
        (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) &&
        (keyEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!keyEvent->isAutoRepeat())
            static_cast<QPushButton*>(watched)->animateClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmVeldramo::closeEvent(QCloseEvent* event) {
    releaseKeySelection();
    QWidget::closeEvent(event);
}

void frmVeldramo::showKey(bool shown) {
    txtKey->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    if (!shown)
        releaseKeySelection();
    revealKey->setIcon(eyeIcon(palette().color(QPalette::Text), shown));
    revealKey->setText(shown ? tr("Hide the key") : tr("Show the key"));
    const QString shortcut = revealKey->shortcut().toString(QKeySequence::NativeText);
    revealKey->setToolTip(tr("%1 (%2)").arg(revealKey->text(), shortcut));
    if (revealButton)
        revealButton->setAccessibleDescription(
            shown ? tr("Masks the key again; %1 does the same from anywhere in the window")
                        .arg(shortcut)
                  : tr("Shows the key in clear; %1 does the same from anywhere in the window")
                        .arg(shortcut));
    // A screen reader is told through the box's name, which it speaks when the name changes.
    txtKey->setAccessibleName(shown ? tr("Key, shown") : tr("Key"));
}

void frmVeldramo::releaseKeySelection() {
    // The shown key, once selected, sits in the X selection, where a middle click anywhere
    // pastes it. Masked again, the window gives that selection up, if nothing replaced it.
    // What was copied to the clipboard on purpose stays.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!keyInSelection.isEmpty() && clipboard->supportsSelection() && clipboard->ownsSelection() &&
        clipboard->text(QClipboard::Selection) == keyInSelection)
        clipboard->clear(QClipboard::Selection);
    keyInSelection.clear();
}

void frmVeldramo::placeControls() {
    const Placement placements[] = {
        {Label1, 240, 240, 375, 255},       {txtKey, 840, 240, 3495, 285},
        {Label2, 240, 840, 1935, 255},      {Label3, 2400, 840, 1935, 255},
        {txtPlain, 240, 1320, 1935, 1695},  {txtCypher, 2400, 1320, 1935, 1695},
        {cmdEncrypt, 240, 3240, 1935, 375}, {cmdDecrypt, 2400, 3240, 1935, 375},
    };

    // Where the default font needs more room than the twips give (a caption, the key box's
    // line of text), the whole layout grows by the same factor, so nothing is clipped and
    // the proportions stay.
    double scale = 1.0;
    for (const Placement& placement : placements) {
        if (qobject_cast<QPlainTextEdit*>(placement.widget))
            continue;
        const QSize needed = placement.widget->sizeHint();
        scale = std::max({scale, needed.width() * twipsPerPixel / placement.width,
                          needed.height() * twipsPerPixel / placement.height});
    }

    const auto pixels = [scale](int twips) {
        return static_cast<int>(std::lround(twips * scale / twipsPerPixel));
    };
    for (const Placement& placement : placements)
        placement.widget->setGeometry(pixels(placement.left), pixels(placement.top),
                                      pixels(placement.width), pixels(placement.height));
    setFixedSize(pixels(clientWidthTwips), pixels(clientHeightTwips));
}

clsCoder& frmVeldramo::coder() {
    if (!theCoder)
        theCoder.emplace();
    return *theCoder;
}
