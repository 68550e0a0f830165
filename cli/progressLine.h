#pragma once
// A progress line on standard error while a long input is encrypted or decrypted, so that a
// large file on a slow machine does not look like a hung program. Only on a terminal (a script
// reading standard error sees nothing of it) and only for a long input; redrawn in place as the
// percentage grows, and erased when the work is done, before any notice is told.

#include "keystreamKernel.h"

#include <QString>

#include <cstddef>
#include <string_view>

namespace commandLine {

class ProgressLine {
public:
    // Inputs of fewer characters than this are done before a line would be worth reading.
    static constexpr std::size_t longInput = 4 * 1000 * 1000;

    // words holds %1 for the percentage; the work on text draws one keystream value for each
    // of its symbols (and mending a few more).
    ProgressLine(const QString& programName, const QString& words, std::u16string_view text);
    // The same for a text of ASCII held one byte a unit.
    ProgressLine(const QString& programName, const QString& words, std::string_view asciiText);
    // Erases the line and stops listening.
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Whether a line is shown at all: standard error is a terminal and the input is long.
    bool shown() const { return showing; }

private:
    // Shown for a text of this many symbols, where that is long enough.
    void start(std::size_t symbols);
    static void heard(void* context, std::size_t drawn);
    void draw(int percent);

    QString prefix;
    QString words;
    std::size_t expected = 0;
    std::size_t drawnSoFar = 0;
    int shownPercent = -1;
    qsizetype shownLength = 0;
    bool showing = false;
    keystreamKernel::ProgressListener previous;
};

} // namespace commandLine
