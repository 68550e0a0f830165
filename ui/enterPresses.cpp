/*
 * Filters the key presses of each watched button and turns a plain Enter into an animated click
 * before the button sees it.
 */
#include "enterPresses.h"

#include <QKeyEvent>
#include <QPushButton>

EnterPresses::EnterPresses(QObject* parent) : QObject(parent) {}

void EnterPresses::watch(QPushButton* button) {
    button->setAutoDefault(false);
    button->setDefault(false);
    button->installEventFilter(this);
}

bool EnterPresses::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    // The keypad's Enter carries KeypadModifier, so that bit is masked out; Ctrl+Enter still
    // passes through.
    if ((keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) &&
        (keyEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Held down, Enter presses once, as Space does.
        if (!keyEvent->isAutoRepeat())
            static_cast<QPushButton*>(watched)->animateClick();
        // Repeats are consumed too, so they reach neither the button nor its parent.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
