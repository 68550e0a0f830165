#pragma once
// Enter presses a focused button as Space does. Qt gives Enter only to a default button, and
// the window has none: Enter in a box must not press Encrypt or Decrypt unasked.

#include <QObject>

class QPushButton;

class EnterPresses : public QObject {
public:
    explicit EnterPresses(QObject* parent);

    // Enter or the keypad's Enter, without modifiers, presses button while it has the focus.
    void watch(QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
