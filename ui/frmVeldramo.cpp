#include "frmVeldramo.h"

#include "accessibility.h"
#include "announcer.h"
#include "boxFiles.h"
#include "capsLock.h"
#include "decryptNotice.h"
#include "focusLook.h"
#include "keyWipe.h"
#include "longLines.h"
#include "maskedKey.h"
#include "message.h"
#include "noticeBanner.h"
#include "noticeText.h"
#include "press.h"
#include "replacement.h"
#include "sealBox.h"
#include "secretText.h"
#include "secureWipe.h"
#include "translations.h"
#include "travellingText.h"
#include "wipeText.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string_view>

namespace {

// The window is laid out in twips, 15 to a logical pixel (312 x 255 pixels at 96 dpi).
constexpr double twipsPerPixel = 15.0;
constexpr int clientWidthTwips = 4680;
// The boxes and what lies below their top edge, which moves up when the boxes must be made
// shorter for the window to fit the screen.
constexpr int boxTopTwips = 1320;
constexpr int boxHeightTwips = 1695;
// The margin at the window's edges, also between the buttons and a notice.
constexpr int marginTwips = 240;
// The Seal check box, in a row of its own under Encrypt, which makes the client area
// 3825 + 105 + 255 twips tall.
constexpr int sealTopTwips = 3720;
constexpr int sealHeightTwips = 255;
// The right-hand button's left edge and width: the notice ends where it ends.
constexpr int rightButtonLeftTwips = 2400;
constexpr int rightButtonWidthTwips = 1935;
// A box keeps room for this many lines of text, however small the screen.
constexpr int fewestBoxLines = 3;
// The extra selections that mark what a notice speaks of; beyond this many, the first ones.
constexpr qsizetype mostHighlights = 2000;

std::u16string_view view(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString fromSymbols(const std::string& symbols) {
    return QString::fromLatin1(symbols.data(), static_cast<qsizetype>(symbols.size()));
}

// The character at place in box, a pair of surrogates as one; read from the document itself,
// so that no copy of the plaintext is left behind.
char32_t characterAt(const QPlainTextEdit* box, const textRules::TextPlace& place) {
    const QTextDocument* document = box->document();
    const int start = static_cast<int>(place.start);
    const QChar first = document->characterAt(start);
    const QChar second = document->characterAt(start + 1);
    if (first.isHighSurrogate() && second.isLowSurrogate())
        return QChar::surrogateToUcs4(first, second);
    return first.unicode();
}

// A part of a Decrypt's notice in the window's words.
QString decryptWords(textRules::DecryptPart part, const textRules::DecryptResult& result,
                     const textRules::DecryptNotice& told) {
    using textRules::DecryptPart;
    switch (part) {
    case DecryptPart::capsLock:
        return NoticeText::capsLockOn();
    case DecryptPart::keyEmpty:
        return NoticeText::keyEmptyOnDecrypt(result.key);
    case DecryptPart::keyUnused:
        return NoticeText::keyUnused(result.key);
    case DecryptPart::nothingToDecrypt:
        return NoticeText::nothingToDecrypt();
    case DecryptPart::cyphertextInPlaintextBox:
        return NoticeText::cyphertextInPlaintextBox();
    case DecryptPart::mended:
        return NoticeText::mended(result.mends);
    case DecryptPart::noise:
        return NoticeText::noise();
    case DecryptPart::foreign:
        return NoticeText::foreign(result.cyphertext, textRules::readsAsMessage(result));
    case DecryptPart::unreadable:
        return NoticeText::unreadable(result.unreadable.size(), told.fromLine);
    case DecryptPart::uncertain:
        return NoticeText::uncertain(result.uncertain.size());
    case DecryptPart::seal:
        return NoticeText::seal(result.seal, result.reading);
    case DecryptPart::plaintextUndo:
        return NoticeText::plaintextUndo();
    }
    return QString();
}

struct Placement {
    QWidget* widget;
    int left;
    int top;
    int width;
    int height;
};

} // namespace

// rcc compiles the icons (veldramo.qrc) into this static library with an initialiser that
// nothing refers to, so the linker would leave them out of the program and the window would
// have no icon. Naming the initialiser brings it in wherever the window is linked. At global
// scope: Q_INIT_RESOURCE declares the initialiser in the scope it is used in.
static void linkIcons() {
    Q_INIT_RESOURCE(veldramo);
}

frmVeldramo::frmVeldramo(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Label1(new QLabel(tr("&Key:"), this)), txtKey(new QLineEdit(this)),
      Label2(new QLabel(tr("&Plaintext:"), this)), Label3(new QLabel(tr("&Cyphertext:"), this)),
      txtPlain(new SecretTextEdit(this)), txtCypher(new TravellingTextEdit(this)),
      cmdEncrypt(new QPushButton(tr("&Encrypt"), this)),
      cmdDecrypt(new QPushButton(tr("&Decrypt"), this)), chkSeal(new SealBox(this)),
      notice(new NoticeBanner(this)), longLines(new LongLines(this)) {
    // Before any accessible interface of the key box exists, so that it is the mended one.
    installAccessibility();
    // The key and the cyphertext are the cipher's symbols, read left to right in any language;
    // in a right-to-left window their boxes move, but their text stays as it is typed.
    txtKey->setLayoutDirection(Qt::LeftToRight);
    txtCypher->setLayoutDirection(Qt::LeftToRight);
    announcer = new Announcer(this);
    maskedKey = new MaskedKey(txtKey, this);
    keyWipe = new KeyWipe(txtKey);
    capsLock = new CapsLockWarning(txtKey, this, announcer);
    setObjectName("frmVeldramo");
    setWindowTitle(tr("Veldramo Solitaire Encryption Program"));
    linkIcons();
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

    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setAlignment(Qt::AlignCenter);
    Label3->setAlignment(Qt::AlignCenter);
    Label1->setBuddy(txtKey);
    Label2->setBuddy(txtPlain);
    Label3->setBuddy(txtCypher);
    maskedKey->nameBox();

    for (QPlainTextEdit* box : {txtPlain, txtCypher}) {
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A tab would be dropped by the cipher anyway; Tab moves on instead.
        box->setTabChangesFocus(true);
        longLines->watch(box);
    }

    for (QPushButton* button : {cmdEncrypt, cmdDecrypt}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        // Enter presses a focused button as Space does, though neither is a default button.
        button->installEventFilter(this);
    }

    txtPlain->setAccessibleName(tr("Plaintext"));
    txtCypher->setAccessibleName(tr("Cyphertext"));
    cmdEncrypt->setAccessibleName(tr("Encrypt"));
    cmdDecrypt->setAccessibleName(tr("Decrypt"));

    auto* focusLook = new FocusLook(this);
    for (QWidget* box : std::initializer_list<QWidget*>{txtKey, txtPlain, txtCypher})
        focusLook->watch(box);

    setTabOrder(txtKey, txtPlain);
    setTabOrder(txtPlain, cmdEncrypt);
    setTabOrder(cmdEncrypt, cmdDecrypt);
    setTabOrder(cmdDecrypt, txtCypher);
    // After the five controls of the window's first form, whose order stays as it was, the
    // Seal box (Alt+S reaches it directly).
    setTabOrder(txtCypher, chkSeal);
    // Then the notice's buttons while it shows, then the eye: one Shift+Tab back from the key.
    QList<QWidget*> lastStops = notice->tabStops();
    lastStops.append(maskedKey->eye());
    QWidget* previous = chkSeal;
    for (QWidget* next : lastStops) {
        if (next) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    txtKey->setFocus();
    // Shown or masked, the key box looks different; a screen reader is told in words.
    connect(maskedKey->revealAction(), &QAction::toggled, announcer, [this](bool shown) {
        announcer->say(shown ? NoticeText::keyShown() : NoticeText::keyHidden());
    });

    // Esc closes a notice from anywhere in the window; F8 goes to the first of the characters
    // it highlights.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, notice,
            &NoticeBanner::dismiss);
    connect(new QShortcut(QKeySequence(Qt::Key_F8), this), &QShortcut::activated, this,
            &frmVeldramo::leadToFirstPlace);
    connect(notice, &NoticeBanner::activated, this, &frmVeldramo::leadToFirstPlace);
    connect(notice, &NoticeBanner::offerTaken, this, [this] {
        if (offered == Offer::replace)
            replaceAndEncrypt();
        else if (offered == Offer::move)
            moveToCyphertextBox();
    });
    connect(notice, &NoticeBanner::shownChanged, this, [this] {
        if (!notice->isShown()) {
            clearHighlights();
            offered = Offer::none;
            wipeText(heldForMove);
        }
        placeControls();
        keepOnScreen();
    });

    // Files for the two text boxes only: a key is never read from a file nor written to one,
    // where it would outlive the window.
    boxFiles = new BoxFiles(notice, this);
    boxFiles->watch(txtPlain, BoxFiles::Holds::plaintext);
    boxFiles->watch(txtCypher, BoxFiles::Holds::cyphertext);
    boxFiles->refuseFiles(txtKey);
    // A cyphertext copied, dragged or saved out may travel: encrypting again with plain forms
    // then makes a second message under the key, and the watch keeps the first.
    static_cast<TravellingTextEdit*>(txtCypher)->textLeft = [this] { reuseWatch.cyphertextLeft(); };
    connect(boxFiles, &BoxFiles::cyphertextSaved, this, [this] { reuseWatch.cyphertextLeft(); });

    connect(cmdEncrypt, &QPushButton::clicked, this, &frmVeldramo::cmdEncryptClick);
    connect(cmdDecrypt, &QPushButton::clicked, this, &frmVeldramo::cmdDecryptClick);

    placeControls();
    move(screen()->availableGeometry().center() - rect().center());
}

void frmVeldramo::openGivenFile(const QString& path) {
    boxFiles->openFile(nullptr, path);
    txtKey->setFocus();
}

void frmVeldramo::runPress(const QPlainTextEdit* read, const std::function<void()>& work) {
    if (pressing)
        return;
    // The document's characters count its last line's end, which the box's text has not.
    const Press running(pressing, read->document()->characterCount() - 1);
    notice->dismiss();
    work();
}

void frmVeldramo::cmdEncryptClick() {
    runPress(txtPlain, [this] { encryptPlaintext(); });
}

void frmVeldramo::cmdDecryptClick() {
    runPress(txtCypher, [this] { decryptCyphertext(); });
}

void frmVeldramo::replaceAndEncrypt() {
    runPress(txtPlain, [this] { replacePlaintextAndEncrypt(); });
}

void frmVeldramo::encryptPlaintext() {
    // The window's own copy of the plaintext, wiped when the press is done.
    QString plainText = txtPlain->toPlainText();
    const textRules::EncryptResult result = textRules::encryptMessage(
        view(txtKey->text()), view(plainText), &reuseWatch, chkSeal->isChecked());
    wipeText(plainText);
    showEncrypted(result, txtCypher->toPlainText(), QString());
}

void frmVeldramo::showEncrypted(const textRules::EncryptResult& result,
                                const QString& cyphertextBefore, const QString& replaced) {
    if (!result.encrypted) {
        // The cyphertext box keeps what it holds; the key is what needs the user's attention.
        // The focus moves first, so that a screen reader speaks the notice after the box.
        txtKey->setFocus();
        showNotice({NoticeText::keyRefused(result.key)}, true, nullptr, {}, {txtKey});
        return;
    }
    const textRules::EncryptPress press =
        textRules::judgeEncryptPress(result, view(cyphertextBefore));
    replaceUndoably(txtCypher, fromSymbols(result.cyphertext));
    // What the cipher left out of the plaintext will not come back at the other end.
    // A reused or guessable key is a warning: the cyphertext may be read by others.
    const QString reused = NoticeText::keyReused(result.reuse);
    const QString guessable = NoticeText::keyGuessable(result.strength);
    const QString unused = NoticeText::keyUnused(result.key);
    // Each part goes stale when what it speaks of changes: the plaintext always, the key and
    // the emptied cyphertext box where a part speaks of them.
    QList<QWidget*> subjects = {txtPlain};
    if (!reused.isEmpty() || !guessable.isEmpty() || !unused.isEmpty())
        subjects << txtKey;
    if (press.replacedText)
        subjects << txtCypher;
    if (!result.plaintext.places.empty())
        leadSaid = NoticeText::firstLeftOut(characterAt(txtPlain, result.plaintext.places.front()));
    // Sealing is the cure for a key used again.
    const bool noticed = showNotice(
        {replaced, reused, reused.isEmpty() ? QString() : NoticeText::sealCure(), guessable, unused,
         press.nothingToEncrypt ? NoticeText::nothingToEncrypt() : QString(),
         NoticeText::leftOut(result.plaintext),
         press.replacedText ? NoticeText::cyphertextUndo() : QString()},
        !reused.isEmpty() || !guessable.isEmpty() || press.replacedText, txtPlain,
        result.plaintext.places, subjects);
    // Nothing to tell: a screen reader hears that the press did its work all the same.
    if (!noticed)
        announcer->say(NoticeText::encrypted(result.cyphertext.size()));
    // Letters with accents, other scripts, typographic marks and line breaks between words have
    // plain forms that the cipher keeps.
    if (result.replaceable) {
        notice->offer(tr("&Replace them and encrypt again"));
        offered = Offer::replace;
    }
}

void frmVeldramo::moveToCyphertextBox() {
    // Taken before the press starts: the notice goes with it, and forgets what it held.
    QString moved = std::exchange(heldForMove, QString());
    if (!moved.isEmpty())
        runPress(txtPlain, [this, &moved] {
            replaceUndoably(txtCypher, moved);
            decryptCyphertext();
        });
    wipeText(moved);
}

void frmVeldramo::decryptCyphertext() {
    const QString cypherText = txtCypher->toPlainText();
    const textRules::DecryptResult result =
        textRules::decryptMessage(view(txtKey->text()), view(cypherText));
    // The window's own copy of what the plaintext box held, wiped when the press is done.
    QString plainBefore = txtPlain->toPlainText();
    const textRules::DecryptPress mistake =
        textRules::judgeDecryptPress(result, view(plainBefore), capsLock->isOn());
    if (mistake.cyphertextInPlaintextBox)
        heldForMove = QString(plainBefore.constData(), plainBefore.size());
    wipeText(plainBefore);
    // Mended, the plaintext box takes the exact decryption first: one step of undo gives it
    // back, one more what the box held before.
    if (!result.mends.empty()) {
        QString exact = fromSymbols(result.exact);
        replaceUndoably(txtPlain, exact);
        wipeText(exact);
    }
    QString plainText = QString::fromUtf16(result.plaintext.data(),
                                           static_cast<qsizetype>(result.plaintext.size()));
    replaceUndoably(txtPlain, plainText);
    wipeText(plainText);

    const textRules::DecryptNotice told =
        textRules::noticeDecryption(result, mistake, view(cypherText));
    QStringList said;
    for (const textRules::DecryptPart part : told.parts)
        said << decryptWords(part, result, told);
    // The cyphertext always; the key where a part speaks of it; the plaintext where the way
    // back is told, which is done once taken.
    QList<QWidget*> subjects = {txtCypher};
    if (told.aboutKey)
        subjects << txtKey;
    if (told.says(textRules::DecryptPart::plaintextUndo))
        subjects << txtPlain;
    if (told.lead == textRules::DecryptLead::firstMend)
        leadSaid = NoticeText::firstMended(result.mends.front().kind);
    else if (told.lead == textRules::DecryptLead::firstForeign)
        leadSaid = NoticeText::firstForeign(characterAt(txtCypher, told.cyphertextPlaces.front()));
    // Nothing to tell: a screen reader hears that the press did its work all the same.
    if (!showNotice(said, told.warning, txtCypher, told.cyphertextPlaces, subjects,
                    told.doubtedPlaintext))
        announcer->say(NoticeText::decrypted(result.plaintext.size()));
    if (mistake.cyphertextInPlaintextBox && notice->isShown()) {
        notice->offer(tr("&Move it to the cyphertext box and decrypt"));
        offered = Offer::move;
    }
}

void frmVeldramo::replacePlaintextAndEncrypt() {
    QString plainText = txtPlain->toPlainText();
    // The cyphertext made a moment ago is replaced; if it never left its box it could not
    // travel, and the key still counts one message.
    const std::string writer = writerLanguage();
    textRules::ReplacedEncryption replaced = textRules::replaceAndEncrypt(
        view(txtKey->text()), view(plainText), writer, &reuseWatch, chkSeal->isChecked());
    // Said with what the press found: which characters became which.
    const QString replacedSaid =
        NoticeText::replaced(textRules::scanText(view(plainText)), replaced.replaced, writer);
    wipeText(plainText);
    // The plaintext box then shows exactly what is encrypted; one undo brings the original back.
    QString shown =
        QString::fromUtf16(replaced.text.data(), static_cast<qsizetype>(replaced.text.size()));
    replaceUndoably(txtPlain, shown);
    wipeText(shown);
    secureWipe(replaced.text);
    showEncrypted(replaced.result, txtCypher->toPlainText(), replacedSaid);
}

namespace {

// The places of box, highlighted black on amber, which reads in light and dark palettes alike.
QList<QTextEdit::ExtraSelection> highlights(QPlainTextEdit* box,
                                            const std::vector<textRules::TextPlace>& places) {
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat marked;
    marked.setBackground(QColor(0xff, 0xc2, 0x4d));
    marked.setForeground(QColor(Qt::black));
    QTextCursor cursor(box->document());
    const int end = box->document()->characterCount() - 1;
    for (const textRules::TextPlace& place : places) {
        if (marks.size() >= mostHighlights)
            break;
        cursor.setPosition(std::min(static_cast<int>(place.start), end));
        cursor.setPosition(std::min(static_cast<int>(place.start + place.length), end),
                           QTextCursor::KeepAnchor);
        marks.append({cursor, marked});
    }
    return marks;
}

} // namespace

bool frmVeldramo::showNotice(const QStringList& parts, bool warning, QPlainTextEdit* box,
                             const std::vector<textRules::TextPlace>& places,
                             const QList<QWidget*>& subjects,
                             const std::vector<textRules::TextPlace>& doubtedPlaintext) {
    QStringList said;
    for (const QString& part : parts)
        if (!part.isEmpty())
            said << part;
    if (said.isEmpty())
        return false;

    if (!doubtedPlaintext.empty()) {
        txtPlain->setExtraSelections(highlights(txtPlain, doubtedPlaintext));
        plaintextHighlighted = true;
    }
    if (box && !places.empty()) {
        const QList<QTextEdit::ExtraSelection> marks = highlights(box, places);
        highlighted = box;
        firstPlace = static_cast<qsizetype>(places.front().start);
        box->setExtraSelections(marks);
        said << NoticeText::leadHint(QKeySequence(Qt::Key_F8).toString(QKeySequence::NativeText));
    }
    notice->showNotice(said.join(QLatin1Char('\n')),
                       warning ? NoticeBanner::Kind::warning : NoticeBanner::Kind::information,
                       subjects);
    return true;
}

void frmVeldramo::clearHighlights() {
    if (highlighted)
        highlighted->setExtraSelections({});
    if (plaintextHighlighted)
        txtPlain->setExtraSelections({});
    plaintextHighlighted = false;
    highlighted = nullptr;
    firstPlace = -1;
    leadSaid.clear();
}

void frmVeldramo::leadToFirstPlace() {
    if (!notice->isShown() || !highlighted || firstPlace < 0)
        return;
    QTextCursor cursor(highlighted->document());
    cursor.setPosition(static_cast<int>(firstPlace));
    highlighted->setTextCursor(cursor);
    highlighted->setFocus();
    highlighted->ensureCursorVisible();
    // Where the cursor went and why, after the box's own name.
    announcer->say(leadSaid);
}

bool frmVeldramo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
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
    maskedKey->releaseSelection();
    keyWipe->wipeBox();
    QWidget::closeEvent(event);
}

void frmVeldramo::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a shown window knows how tall its title bar is.
    placeControls();
    keepOnScreen();
}

void frmVeldramo::placeControls() {
    const Placement placements[] = {
        {Label1, 240, 240, 375, 255},
        {txtKey, 840, 240, 3495, 285},
        {Label2, 240, 840, 1935, 255},
        {Label3, 2400, 840, 1935, 255},
        {txtPlain, 240, 1320, 1935, 1695},
        {txtCypher, 2400, 1320, 1935, 1695},
        {cmdEncrypt, 240, 3240, 1935, 375},
        {cmdDecrypt, 2400, 3240, 1935, 375},
        {chkSeal, 240, sealTopTwips, 1935, sealHeightTwips},
    };

    // Where the default font needs more room than the twips give (a caption, the key box's
    // line of text), the whole layout grows by the same factor, so nothing is clipped and
    // the proportions stay.
    double neededAcross = 0;
    double neededDown = 0;
    // What the two columns need across: their captions and buttons.
    double columnsNeedAcross = 0;
    for (const Placement& placement : placements) {
        if (qobject_cast<QPlainTextEdit*>(placement.widget))
            continue;
        const QSize needed = placement.widget->sizeHint();
        const double across = needed.width() * twipsPerPixel / placement.width;
        neededAcross = std::max(neededAcross, across);
        if (placement.widget != Label1 && placement.widget != txtKey)
            columnsNeedAcross = std::max(columnsNeedAcross, across);
        neededDown = std::max(neededDown, needed.height() * twipsPerPixel / placement.height);
    }
    const double scale = std::max({1.0, neededAcross, neededDown});

    // The whole window, title bar and frame included, stays within the screen's free area.
    // Across, the layout grows no more than the screen allows, but never so little that a
    // caption or a button is cut; the key's caption then takes its room from the key box.
    // Down, the boxes give up height first, keeping room for a few lines.
    const QRect available = screen()->availableGeometry();
    const bool framed = isVisible() && frameGeometry().height() > height();
    const QSize frame = framed ? frameGeometry().size() - size()
                               : QSize(2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth),
                                       2 * fontMetrics().height() + 8);
    double across = scale;
    const double fitsAcross =
        (available.width() - frame.width()) * twipsPerPixel / clientWidthTwips;
    if (across > fitsAcross)
        across = std::max(columnsNeedAcross, fitsAcross);
    const auto x = [across](int twips) {
        return static_cast<int>(std::lround(twips * across / twipsPerPixel));
    };
    const auto y = [scale](int twips) {
        return static_cast<int>(std::lround(twips * scale / twipsPerPixel));
    };

    // Down, the rows as the twips give them: the key, the captions, the boxes, the buttons.
    // Where the window would be too tall for the screen, the boxes give up height first,
    // keeping room for a few lines; then the gaps between the rows narrow; then the key row,
    // the captions and the buttons come down to what their text needs, never less.
    const int room = available.height() - frame.height();
    const int fewestBoxPixels =
        fewestBoxLines * txtPlain->fontMetrics().lineSpacing() + 2 * txtPlain->frameWidth() + 8;
    const int margin = y(marginTwips);
    // The notice lies under the buttons, from the left edge of the one to the right edge of the
    // other.
    const int noticeWidth = x(rightButtonLeftTwips) + x(rightButtonWidthTwips) - x(marginTwips);
    int noticeHeight = notice->isShown() ? notice->neededHeight(noticeWidth) : 0;
    int keyHeight = y(285);
    int captionHeight = y(255);
    int buttonHeight = y(375);
    int sealHeight = y(sealHeightTwips);
    int boxHeight = y(boxHeightTwips);
    // The gaps above the key, the captions, the boxes, the buttons and the Seal box, and below
    // the Seal box.
    int gaps[] = {y(240),         y(840 - 525),           y(1320 - 1095),
                  y(3240 - 3015), y(sealTopTwips - 3615), y(3825 - 3615)};
    const auto total = [&] {
        int sum = keyHeight + captionHeight + boxHeight + buttonHeight + sealHeight;
        for (const int gap : gaps)
            sum += gap;
        return sum + (notice->isShown() ? noticeHeight + margin : 0);
    };
    if (total() > room)
        boxHeight = std::max(fewestBoxPixels, boxHeight - (total() - room));
    if (total() > room) {
        const int excess = total() - room;
        int gapSum = 0;
        for (const int gap : gaps)
            gapSum += gap;
        const double keep = std::max(0.2, 1.0 - static_cast<double>(excess) / std::max(1, gapSum));
        for (int& gap : gaps)
            gap = static_cast<int>(gap * keep);
    }
    if (total() > room) {
        keyHeight = std::min(keyHeight, txtKey->sizeHint().height());
        captionHeight = std::min(
            captionHeight, std::max(Label2->sizeHint().height(), Label1->sizeHint().height()));
        buttonHeight = std::min(buttonHeight, cmdEncrypt->sizeHint().height());
        sealHeight = std::min(sealHeight, chkSeal->sizeHint().height());
    }
    // What still does not fit comes off the notice, down to two lines of its text.
    if (notice->isShown() && total() > room) {
        const int fewestNoticePixels = 2 * fontMetrics().lineSpacing() + 12;
        noticeHeight = std::max(fewestNoticePixels, noticeHeight - (total() - room));
    }

    const int keyTop = gaps[0];
    const int captionTop = keyTop + keyHeight + gaps[1];
    const int boxTop = captionTop + captionHeight + gaps[2];
    const int buttonTop = boxTop + boxHeight + gaps[3];
    const int sealTop = buttonTop + buttonHeight + gaps[4];
    for (const Placement& placement : placements) {
        int top = keyTop;
        int height = placement.widget == Label1 ? captionHeight : keyHeight;
        if (placement.top == 840)
            top = captionTop, height = captionHeight;
        else if (placement.top == boxTopTwips)
            top = boxTop, height = boxHeight;
        else if (placement.top == 3240)
            top = buttonTop, height = buttonHeight;
        else if (placement.top == sealTopTwips)
            top = sealTop, height = sealHeight;
        placement.widget->setGeometry(x(placement.left), top, x(placement.width), height);
    }
    // The key's caption whole, the key box beside it to the same right edge.
    const QRect keyBox = txtKey->geometry();
    const int captionWidth = std::max(Label1->width(), Label1->sizeHint().width());
    Label1->resize(captionWidth, Label1->height());
    const int keyLeft =
        std::max(keyBox.left(), Label1->geometry().right() + 1 + x(marginTwips) / 2);
    txtKey->setGeometry(keyLeft, keyBox.top(), keyBox.right() + 1 - keyLeft, keyBox.height());
    if (notice->isShown())
        notice->setGeometry(x(marginTwips), sealTop + sealHeight + margin, noticeWidth,
                            noticeHeight);
    // The twips place the controls for a left-to-right reader; a right-to-left one reads the
    // window from its right edge, so every control moves to the mirror image of its place.
    const int clientWidth = x(clientWidthTwips);
    if (layoutDirection() == Qt::RightToLeft) {
        const QList<QWidget*> placed = {Label1,    txtKey,     Label2,     Label3,  txtPlain,
                                        txtCypher, cmdEncrypt, cmdDecrypt, chkSeal, notice};
        for (QWidget* widget : placed) {
            QRect place = widget->geometry();
            place.moveLeft(clientWidth - place.right() - 1);
            widget->setGeometry(place);
        }
    }
    setFixedSize(clientWidth, total());
}

void frmVeldramo::keepOnScreen() {
    if (!isVisible())
        return;
    // Grown by a notice, the window may reach past the screen's foot; it moves up so that all
    // of it can be seen, title bar first.
    const QRect available = screen()->availableGeometry();
    QRect frame = frameGeometry();
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    if (frame.top() < available.top())
        frame.moveTop(available.top());
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.left() < available.left())
        frame.moveLeft(available.left());
    if (frame.topLeft() != frameGeometry().topLeft())
        move(frame.topLeft());
}
