#include "progressLine.h"

#include "alphabet.h"
#include "byteStreams.h"

#include <algorithm>
#include <cstdio>

namespace commandLine {

using byteStreams::isTerminal;
using byteStreams::writeText;

ProgressLine::ProgressLine(const QString& programName, const QString& lineWords,
                           std::u16string_view text)
    : prefix(programName + QStringLiteral(": ")), words(lineWords) {
    // The symbols are counted only when a line may be shown.
    if (text.size() < longInput || !isTerminal(stderr))
        return;
    start(static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char16_t character) { return isSymbol(char32_t{character}); })));
}

ProgressLine::ProgressLine(const QString& programName, const QString& lineWords,
                           std::string_view asciiText)
    : prefix(programName + QStringLiteral(": ")), words(lineWords) {
    if (asciiText.size() < longInput || !isTerminal(stderr))
        return;
    start(static_cast<std::size_t>(std::count_if(asciiText.begin(), asciiText.end(),
                                                 [](char character) { return isSymbol(character); })));
}

void ProgressLine::start(std::size_t symbols) {
    expected = symbols;
    showing = expected >= longInput;
    if (!showing)
        return;
    previous = keystreamKernel::listen({&ProgressLine::heard, this});
    draw(0);
}

ProgressLine::~ProgressLine() {
    if (!showing)
        return;
    keystreamKernel::listen(previous);
    // Spaces over what was shown, and back to the start of the line, so that what comes next
    // is written where the line was.
    writeText(stderr,
              QLatin1Char('\r') + QString(shownLength, QLatin1Char(' ')) + QLatin1Char('\r'));
}

void ProgressLine::heard(void* context, std::size_t drawn) {
    auto* line = static_cast<ProgressLine*>(context);
    line->drawnSoFar += drawn;
    // Mending draws a little past the end to look ahead, and the end is the line's erasing: it
    // never claims 100% while work remains.
    const std::size_t percent =
        line->drawnSoFar >= line->expected ? 99 : line->drawnSoFar * 100 / line->expected;
    if (static_cast<int>(percent) > line->shownPercent)
        line->draw(static_cast<int>(percent));
}

void ProgressLine::draw(int percent) {
    shownPercent = percent;
    const QString line = prefix + words.arg(percent);
    // A shorter line than the last leaves none of the last behind.
    const qsizetype padding = shownLength > line.size() ? shownLength - line.size() : 0;
    writeText(stderr, QLatin1Char('\r') + line + QString(padding, QLatin1Char(' ')));
    shownLength = std::max(shownLength, line.size());
}

} // namespace commandLine
