#pragma once
// Where the window's controls go: the form as it was drawn in twips, row by row and column by
// column, grown for a font that needs more room and fitted to the screen, mirrored for a
// right-to-left reader; and the window kept on screen when a notice grows it.

class NoticeBanner;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class FormLayout {
public:
    // The window's controls, by their names in the form.
    struct Controls {
        QLabel* Label1;
        QLineEdit* txtKey;
        QLabel* Label2;
        QLabel* Label3;
        QPlainTextEdit* txtPlain;
        QPlainTextEdit* txtCypher;
        QPushButton* cmdEncrypt;
        QPushButton* cmdDecrypt;
        QWidget* chkSeal;
        NoticeBanner* notice;
    };

    FormLayout(QWidget* window, const Controls& controls);

    // Places every control and fixes the window's size to what they take, with the notice
    // under the buttons while it shows.
    void placeControls();
    // Moves a shown window that reaches past the screen's free area back into it.
    void keepOnScreen();

private:
    QWidget* window;
    Controls controls;
};
