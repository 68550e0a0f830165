#include "longLines.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

LongLines::LongLines(QObject* parent)
    : QObject(parent), normalFlashTime(QApplication::cursorFlashTime()) {
    // A paste or a press changes a box once; typing changes it often, so the check waits for
    // a pause. Walking the paragraphs costs one step each, not one per character.
    pending.setSingleShot(true);
    pending.setInterval(100);
    connect(&pending, &QTimer::timeout, this, &LongLines::check);
}

void LongLines::watch(QPlainTextEdit* box) {
    boxes.push_back(box);
    connect(box, &QPlainTextEdit::textChanged, &pending, qOverload<>(&QTimer::start));
}

qsizetype LongLines::longestLine() const {
    qsizetype longest = 0;
    for (const QPlainTextEdit* box : boxes)
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            longest = std::max<qsizetype>(longest, block.length() - 1);
    return longest;
}

void LongLines::check() {
    const bool still = longestLine() >= stillCursorLine;
    if (still == stilled)
        return;
    stilled = still;
    QApplication::setCursorFlashTime(still ? 0 : normalFlashTime);
}
