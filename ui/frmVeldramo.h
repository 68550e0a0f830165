#pragma once
// The program's one window: a key box, a plaintext box and a cyphertext box, and two buttons
// that each key a fresh deck from the key box and convert one text box into the other.

#include "formLayout.h"
#include "keyReuse.h"
#include "message.h"
#include "mistakenPress.h"
#include "textScan.h"

#include <QWidget>

#include <functional>
#include <vector>

class Announcer;
class BoxFiles;
class CapsLockWarning;
class KeyWipe;
class LongLines;
class MaskedKey;
class NoticeBanner;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SealBox;

class frmVeldramo : public QWidget {
    Q_OBJECT

public:
    explicit frmVeldramo(QWidget* parent = nullptr);

    // Opens the file that the program was started with into the box its text belongs in, the
    // cyphertext box when it reads as a cyphertext, else the plaintext box; the focus stays in
    // the key box, which is what the user fills in next.
    void openGivenFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The presses, Encrypt, Decrypt and the notice's Replace and Move, each through runPress.
    void cmdEncryptClick();
    void cmdDecryptClick();
    // Replaces what the cipher lacks in the plaintext by its plain forms and encrypts again.
    void replaceAndEncrypt();
    // The one way a press starts: not while another runs, with the busy cursor while a long
    // text (read's) is converted, the last press's notice gone first.
    void runPress(const QPlainTextEdit* read, const std::function<void()>& work);
    void encryptPlaintext();
    void decryptCyphertext();
    void replacePlaintextAndEncrypt();
    // Puts an Encrypt's cyphertext in its box, replacing what it held, and says what it found,
    // or why it made none; replaced: how many characters a replacement by plain forms changed,
    // which replacedSaid says first.
    void showEncrypted(const textRules::EncryptResult& result, std::size_t replaced = 0,
                       const QString& replacedSaid = QString());
    // Moves what the plaintext box held, a cyphertext in the wrong box, to the cyphertext box,
    // and decrypts it.
    void moveToCyphertextBox();
    // Shows what a press found, joined into one notice about box, with the places in box
    // that it speaks of highlighted, and in the plaintext box the places it cannot vouch for.
    // It goes away when any of subjects changes. False when the press found nothing to tell.
    bool showNotice(const QStringList& parts, bool warning, QPlainTextEdit* box,
                    const std::vector<textRules::TextPlace>& places,
                    const QList<QWidget*>& subjects,
                    const std::vector<textRules::TextPlace>& doubtedPlaintext = {});
    void clearHighlights();
    void leadToFirstPlace();

    QLabel* Label1;
    QLineEdit* txtKey;
    QLabel* Label2;
    QLabel* Label3;
    QPlainTextEdit* txtPlain;
    QPlainTextEdit* txtCypher;
    QPushButton* cmdEncrypt;
    QPushButton* cmdDecrypt;
    // Whether Encrypt seals, under the Encrypt button.
    SealBox* chkSeal;
    MaskedKey* maskedKey;
    // What a press left out or found amiss, in a strip below the buttons.
    NoticeBanner* notice;
    LongLines* longLines;
    // Where the controls above go, and the window's size.
    FormLayout formLayout;
    BoxFiles* boxFiles;

    // The box whose characters the notice highlights, and where the first of them lies.
    QPlainTextEdit* highlighted = nullptr;
    bool plaintextHighlighted = false;
    qsizetype firstPlace = -1;
    // What a screen reader hears when F8 leads there: the character and why it is highlighted.
    QString leadSaid;
    // What a screen reader hears that no control on screen says.
    Announcer* announcer;
    KeyWipe* keyWipe;
    CapsLockWarning* capsLock;
    // Which keys encrypted which messages in this run, as keyed hashes only.
    textRules::KeyReuseWatch reuseWatch;
    // What the notice offers to do.
    enum class Offer { none, replace, move };
    Offer offered = Offer::none;
    // A cyphertext that a Decrypt found in the plaintext box, for the notice's offer to move;
    // forgotten with the notice.
    QString heldForMove;
    // A press runs to its end before another can start.
    bool pressing = false;
};
