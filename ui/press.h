#pragma once
// One press of Encrypt or Decrypt, from its start to its end, on the one UI thread, and how
// its result goes into a box.

#include <QObject>

class QPlainTextEdit;
class QString;

// Drops the clicks and keys that reach the application while it is installed; see Press.
class InputDropper : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A long press shows the busy cursor while it works. Clicks and keys made during it wait in
// the queue meanwhile; at its end they are taken out and dropped, so that a second click on a
// button that seems stuck does not run a second press afterwards.
class Press {
public:
    Press(bool& pressing, qsizetype size);
    ~Press();

    Press(const Press&) = delete;
    Press& operator=(const Press&) = delete;

private:
    bool& running;
    const bool busy;
    InputDropper dropper;
};

// Replaces the whole text of box with text as one step that the box's undo takes back, and
// puts the cursor at the start, where the new text begins.
void replaceUndoably(QPlainTextEdit* box, const QString& text);

// What a box holds, as it was typed or pasted: its lines joined by line breaks and every other
// character as it stands. (toPlainText turns a no-break space into a space, so that the text
// rules would never see it and could not say that it is left out.)
QString typedText(const QPlainTextEdit* box);
