#pragma once
// Leaves no earlier state of the key in the window's memory. A line box keeps its text in one
// buffer and lets it go, unwiped, at every change; here the buffer of each state is held until
// the next change and then wiped, so that a key typed, replaced or cleared is nowhere to be
// read afterwards but in the box, and nowhere at all once the box is empty or closed. A paste
// into the box goes through here too, so that the pasted text is wiped once it is in the box.

#include <QClipboard>
#include <QObject>
#include <QString>

class QLineEdit;

class KeyWipe : public QObject {
public:
    explicit KeyWipe(QLineEdit* box);
    ~KeyWipe() override;

    // Empties the box and wipes what it held: at the window's close.
    void wipeBox();
    // Pastes what mode holds into the box, as the box's own paste does, and wipes the copy
    // the clipboard gave, which the box's own paste lets go unwiped.
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed();

    QLineEdit* box;
    // Shares the box's buffer, so that the box's next change copies it (or lets it go) and
    // leaves this the only holder of the old state, to wipe.
    QString held;
};
