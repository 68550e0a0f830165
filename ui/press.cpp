#include "press.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A press over this many characters may take long enough to be seen: the cursor says that
// the program is busy meanwhile.
constexpr qsizetype longPress = 100000;

} // namespace

bool InputDropper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

Press::Press(bool& pressing, qsizetype size) : running(pressing), busy(size >= longPress) {
    running = true;
    QCoreApplication::instance()->installEventFilter(&dropper);
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Lets the cursor reach the screen before the work starts.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

Press::~Press() {
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&dropper);
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    running = false;
}

void replaceUndoably(QPlainTextEdit* box, const QString& text) {
    // One edit block over the whole document: Ctrl+Z brings back what the box held, in one
    // step, where clear() and setPlainText() would have emptied the history with it.
    QTextCursor cursor(box->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    if (text.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(text);
    cursor.endEditBlock();
    cursor.movePosition(QTextCursor::Start);
    box->setTextCursor(cursor);
}
