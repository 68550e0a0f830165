/*
 * Keeps a second reference to the key box's current text, so that each textChanged can wipe the
 * state just left, and takes over keyboard and middle-click pastes to wipe their copy too.
 */
#include "keyWipe.h"

#include "wipeText.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

KeyWipe::KeyWipe(QLineEdit* keyBox) : QObject(keyBox), box(keyBox), held(keyBox->text()) {
    setObjectName("keyWipe");
    connect(box, &QLineEdit::textChanged, this, &KeyWipe::changed);
    box->installEventFilter(this);
}

// When the box deletes this as its child, its line edit part is already gone, so only held may be
// touched here.
KeyWipe::~KeyWipe() {
    wipeText(held);
}

void KeyWipe::wipeBox() {
    box->setText(QString());
    changed();
}

void KeyWipe::changed() {
    // Wiped before the assignment, which would otherwise let the old buffer go with the key still
    // in it.
    wipeText(held);
    held = box->text();
}

void KeyWipe::paste(QClipboard::Mode mode) {
    // insert() would change even a read-only box.
    if (box->isReadOnly())
        return;
    QString pasted = QGuiApplication::clipboard()->text(mode);
    // An empty paste still goes through when text is selected, since insert() then deletes the
    // selection.
    if (!pasted.isEmpty() || box->hasSelectedText())
        box->insert(pasted);
    wipeText(pasted);
}

bool KeyWipe::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    // A middle click pastes the selection, where a system has one, at the place its press put
    // the cursor.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        // Without this, insert() would replace the selected text instead of adding at the cursor.
        box->deselect();
        paste(QClipboard::Selection);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
