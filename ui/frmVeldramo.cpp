#include "frmVeldramo.h"

#include "accessibility.h"
#include "announcer.h"
#include "boxFiles.h"
#include "capsLock.h"
#include "decryptNotice.h"
#include "encryptNotice.h"
#include "enterPresses.h"
#include "focusLook.h"
#include "formLayout.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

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

// A part of an Encrypt's notice in the window's words; replaced: what a replacement by plain
// forms changed, in words already.
QString encryptWords(textRules::EncryptPart part, const textRules::EncryptResult& result,
                     const QString& replaced) {
    using textRules::EncryptPart;
    switch (part) {
    case EncryptPart::keyRefused:
        return NoticeText::keyRefused(result.key);
    case EncryptPart::replaced:
        return replaced;
    case EncryptPart::keyReused:
        return NoticeText::keyReused(result.reuse);
    case EncryptPart::sealCure:
        return NoticeText::sealCure();
    case EncryptPart::keyGuessable:
        return NoticeText::keyGuessable(result.strength);
    case EncryptPart::keyUnused:
        return NoticeText::keyUnused(result.key);
    case EncryptPart::nothingToEncrypt:
        return NoticeText::nothingToEncrypt();
    case EncryptPart::leftOut:
        return NoticeText::leftOut(result.plaintext);
    case EncryptPart::cyphertextUndo:
        return NoticeText::cyphertextUndo();
    }
    return QString();
}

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
      notice(new NoticeBanner(this)), longLines(new LongLines(this)),
      formLayout(this) {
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

    auto* enterPresses = new EnterPresses(this);
    for (QPushButton* button : {cmdEncrypt, cmdDecrypt})
        enterPresses->watch(button);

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
        formLayout.placeControls();
        formLayout.keepOnScreen();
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

    formLayout.placeControls();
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
    QString plainText = typedText(txtPlain);
    const textRules::EncryptResult result = textRules::encryptMessage(
        view(txtKey->text()), view(plainText), &reuseWatch, chkSeal->isChecked());
    wipeText(plainText);
    showEncrypted(result);
}

void frmVeldramo::showEncrypted(const textRules::EncryptResult& result, std::size_t replaced,
                                const QString& replacedSaid) {
    // Whether the box held anything is all the judgement needs of it: no copy of what it holds.
    const textRules::EncryptPress press = textRules::judgeEncryptPress(
        result, txtCypher->document()->isEmpty() ? textRules::CyphertextBox::empty
                                                 : textRules::CyphertextBox::heldText);
    const textRules::EncryptNotice told = textRules::noticeEncryption(result, press, replaced);
    QStringList said;
    for (const textRules::EncryptPart part : told.parts())
        said << encryptWords(part, result, replacedSaid);
    if (!result.encrypted) {
        // The cyphertext box keeps what it holds; the key is what needs the user's attention.
        // The focus moves first, so that a screen reader speaks the notice after the box.
        txtKey->setFocus();
        showNotice(said, told.warning, nullptr, {}, {txtKey});
        return;
    }
    replaceUndoably(txtCypher, fromSymbols(result.cyphertext));
    // Each part goes stale when what it speaks of changes: the plaintext always, the key and
    // the emptied cyphertext box where a part speaks of them.
    QList<QWidget*> subjects = {txtPlain};
    if (told.aboutKey)
        subjects << txtKey;
    if (told.says(textRules::EncryptPart::cyphertextUndo))
        subjects << txtCypher;
    if (told.lead == textRules::EncryptLead::firstLeftOut)
        leadSaid = NoticeText::firstLeftOut(characterAt(txtPlain, told.plaintextPlaces.front()));
    // Nothing to tell: a screen reader hears that the press did its work all the same.
    if (!showNotice(said, told.warning, txtPlain, told.plaintextPlaces, subjects))
        announcer->say(NoticeText::encrypted(result.cyphertext.size()));
    // Letters with accents, other scripts, typographic marks and line breaks between words have
    // plain forms that the cipher keeps.
    if (told.offersReplacement) {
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
    const QString cypherText = typedText(txtCypher);
    const textRules::DecryptResult result =
        textRules::decryptMessage(view(txtKey->text()), view(cypherText));
    // The window's own copy of what the plaintext box held, wiped when the press is done.
    QString plainBefore = typedText(txtPlain);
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
    for (const textRules::DecryptPart part : told.parts())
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
    QString plainText = typedText(txtPlain);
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
    showEncrypted(replaced.result, replaced.replaced, replacedSaid);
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

void frmVeldramo::closeEvent(QCloseEvent* event) {
    maskedKey->releaseSelection();
    keyWipe->wipeBox();
    QWidget::closeEvent(event);
}

void frmVeldramo::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a shown window knows how tall its title bar is.
    formLayout.placeControls();
    formLayout.keepOnScreen();
}
