#pragma once
// The key box's rules: the key is the whole secret, so it is masked until its owner asks to
// see it, gives nothing away while masked (no copy, no cut, no letter typed unseen by Alt),
// keeps no history from which undo could bring an earlier or a cleared key back, and takes
// back the X selection a shown key put there. What reaches a screen reader is mended in
// accessibility.cpp.

#include <QObject>
#include <QString>

class QAction;
class QLineEdit;
class QToolButton;
class QWidget;

class MaskedKey : public QObject {
    Q_OBJECT

public:
    // Takes charge of box, a child of window; the eye's shortcut works anywhere in window.
    MaskedKey(QLineEdit* box, QWidget* window);

    bool isShown() const;
    // The eye that shows and hides the key.
    QAction* revealAction() const { return revealKey; }
    // The eye's button inside the box, which Tab reaches too.
    QToolButton* eye() const { return revealButton; }
    // Names the box, and its caption, for a screen reader: shown, or how much it holds.
    void nameBox();
    // Gives up the X selection that the shown key put there, if nothing replaced it.
    void releaseSelection();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showKey(bool shown);
    void forgetHistory();

    QLineEdit* box;
    QAction* revealKey;
    QToolButton* revealButton = nullptr;
    // The last selection of the shown key, which the box also put in the X selection.
    QString keyInSelection;
};
