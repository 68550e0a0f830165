#pragma once
// Where the window's controls go: the form as it was drawn in twips, row by row and column by
// column, grown for a font that needs more room and fitted to the screen, mirrored for a
// right-to-left reader; and the window kept on screen when a notice grows it.

class QWidget;

class FormLayout {
public:
    // window: the form, whose controls are found by their names (Label1, txtKey, Label2,
    // Label3, txtPlain, txtCypher, cmdEncrypt, cmdDecrypt, chkSeal, notice) when placed.
    explicit FormLayout(QWidget* window);

    // Places every control and fixes the window's size to what they take, with the notice
    // under the buttons while it shows.
    void placeControls();
    // Moves a shown window that reaches past the screen's free area back into it.
    void keepOnScreen();

private:
    QWidget* window;
};
