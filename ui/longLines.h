#pragma once
// Keeps a box that holds one line of millions of characters from keeping the window busy.
//
// Qt lays out a whole paragraph again to draw the cursor in it: every blink of the cursor in
// a box whose one line has 5,000,000 characters runs QTextLine::cursorToX, which itemizes the
// whole line, and the idle window uses a whole core (seen in a debugger, from
// QWidgetTextControl::timerEvent). While such a line is in a box the cursor stops blinking.
// What the user pasted stays as it is: only the blink goes.

#include <QObject>
#include <QTimer>

#include <vector>

class QPlainTextEdit;

class LongLines : public QObject {
public:
    explicit LongLines(QObject* parent);
    // Watches box from now on.
    void watch(QPlainTextEdit* box);
    // The longest line in any watched box, in characters.
    qsizetype longestLine() const;

private:
    void check();

    std::vector<QPlainTextEdit*> boxes;
    QTimer pending;
    int normalFlashTime;
    bool stilled = false;
};

// A line from this many characters on keeps the cursor still.
inline constexpr qsizetype stillCursorLine = 100000;
