#pragma once
// What a screen reader says that no control on screen says: a short word after a press that
// found nothing to tell ("Encrypted, 412 characters"), the key shown or hidden, where F8 went
// and why. Nothing of it shows on screen; the window's boxes show it there.
//
// Qt 6.4 has no announcement event (QAccessibleAnnouncementEvent comes with 6.8), and its AT-SPI
// bridge drops QAccessible::Alert and sends a name change without the name, which Orca cannot
// speak ("bad content sent to speak()" in its debug log). What Orca 43 does speak, wherever the
// focus is, is a notification that starts to show; inside a status bar it speaks the
// notification's label alone, without the word "notification", and flashes the label on the
// braille display. So the announcer is a status bar, hidden from view, holding a notification
// with one label: to say something it sets the label's text and tells the bridge that the
// notification shows. Seen with Orca's debug log or any AT-SPI listener as
// "object:state-changed:showing" from a "notification" inside a "status bar".

#include <QWidget>

class QLabel;

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    // Has a screen reader say text now, in place of whatever it was saying.
    void say(const QString& text);
    // What it said last, for the tests.
    QString lastSaid() const;

private:
    QWidget* notification;
    QLabel* words;
};
