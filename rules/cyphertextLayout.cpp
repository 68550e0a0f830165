#include "cyphertextLayout.h"

namespace textRules {

namespace {

// Lines are cut between 48 and 64 symbols, so a run of awkward symbols still leaves a choice.
constexpr std::size_t shortestLine = 48;

// Whether a line may start at `start`: not with a space (trimmed, or four of them a code block),
// nor with '>' or "From " (quoted or escaped by mail), '/' (a chat command), nor with what
// Markdown makes structure of: '#' (a heading), '-', '*' or '+' (a list or a rule), a number
// and '.' (a numbered list), '=' (an underlined heading).
bool goodLineStart(std::string_view symbols, std::size_t start) {
    const std::string_view rest = symbols.substr(start);
    if (std::string_view(" >/#-*+=").find(rest.front()) != std::string_view::npos ||
        rest.starts_with("From "))
        return false;
    const std::size_t digits = rest.find_first_not_of("0123456789");
    return digits == 0 || digits == std::string_view::npos || rest[digits] != '.';
}

} // namespace

bool startsLineWell(std::string_view text) {
    return text.empty() || goodLineStart(text, 0);
}

std::size_t laidOutLineAt(std::string_view symbols, std::size_t start) {
    // The longest line that ends on no space and leaves a good start for the next; failing that
    // (only a text with long runs of spaces), the longest line.
    for (std::size_t candidate = layoutLineLength; candidate >= shortestLine; --candidate)
        if (symbols[start + candidate - 1] != ' ' && goodLineStart(symbols, start + candidate))
            return candidate;
    return layoutLineLength;
}

std::string layOutCyphertext(std::string_view symbols) {
    std::string laidOut;
    laidOut.reserve(symbols.size() + symbols.size() / shortestLine + 1);
    std::size_t start = 0;
    while (symbols.size() - start > layoutLineLength) {
        const std::size_t length = laidOutLineAt(symbols, start);
        laidOut.append(symbols.substr(start, length));
        laidOut.push_back('\n');
        start += length;
    }
    laidOut.append(symbols.substr(start));
    return laidOut;
}

} // namespace textRules
