#pragma once
// The program's one window: a key box, a plaintext box and a cyphertext box, and two buttons
// that each key a fresh deck from the key box and convert one text box into the other.

#include "clsCoder.h"

#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class NoticeBanner;

class frmVeldramo : public QWidget {
    Q_OBJECT

public:
    explicit frmVeldramo(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdEncryptClick();
    void cmdDecryptClick();
    void showKey(bool shown);
    void releaseKeySelection();
    void placeControls();
    clsCoder& coder();

    QLabel* Label1;
    QLineEdit* txtKey;
    QAction* revealKey;
    QToolButton* revealButton = nullptr;
    QLabel* Label2;
    QLabel* Label3;
    QPlainTextEdit* txtPlain;
    QPlainTextEdit* txtCypher;
    QPushButton* cmdEncrypt;
    QPushButton* cmdDecrypt;
    // What a press left out or found amiss, over the box it speaks of.
    NoticeBanner* notice;

    // Created at the first press; each press keys it afresh, so nothing carries over.
    std::optional<clsCoder> theCoder;
    // The last selection of the shown key, which the box also put in the X selection.
    QString keyInSelection;
    // A press runs to its end before another can start.
    bool pressing = false;
};
