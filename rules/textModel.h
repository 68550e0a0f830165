#pragma once
// The judge of "text or noise": how much likelier a symbol is after the one before it in a human
// message than in a stream of random symbols, in quarter bits. A message in any language written
// in the cipher's characters scores well above zero a symbol (about +3 bits), a decryption that
// is out of step with its keystream well below (about -5 bits), since the table is a proper
// distribution and every wrong decryption is uniformly random. The table is trained by
// scripts/trainTextModel.py.

#include "alphabet.h"

#include <array>
#include <cassert>
#include <cstdint>

namespace textRules {

inline constexpr int scoreUnitsPerBit = 4;

namespace textModelTable {

inline constexpr int contextCount = 33;
inline constexpr int nothingKnown = contextCount - 1;

// The rows of the trained table, by the class of the previous symbol: a letter whatever its case
// (0..25), a space, a digit, . ! ?, , ; :, an opening mark, anything else; as the training script
// has it.
constexpr int contextOf(char symbol) {
    if (symbol >= 'a' && symbol <= 'z')
        return symbol - 'a';
    if (symbol >= 'A' && symbol <= 'Z')
        return symbol - 'A';
    if (symbol == ' ')
        return 26;
    if (symbol >= '0' && symbol <= '9')
        return 27;
    if (symbol == '.' || symbol == '!' || symbol == '?')
        return 28;
    if (symbol == ',' || symbol == ';' || symbol == ':')
        return 29;
    if (symbol == '\'' || symbol == '"' || symbol == '(' || symbol == '[' || symbol == '<' ||
        symbol == '`')
        return 30;
    return 31;
}

inline constexpr std::int8_t trained[contextCount][alphabetSize] = {
#include "textModelTable.inc"
};

using Scores = std::array<std::array<std::int8_t, alphabetSize>, alphabetSize + 1>;

// The trained rows spread out to one row per previous alphabet value (about 8 KB, which stays in
// the first-level cache), so that scoring a symbol is a single load in the mender's loop, which
// runs once for every symbol of a text. Row 0 (nothing known: the start, a lost symbol) is the
// symbols' overall frequency.
inline constexpr Scores scores = [] {
    Scores table{};
    for (std::int16_t previous = 0; previous <= alphabetSize; ++previous) {
        const int context = previous == 0 ? nothingKnown : contextOf(valueSymbol(previous));
        for (std::size_t value = 0; value < static_cast<std::size_t>(alphabetSize); ++value)
            table[static_cast<std::size_t>(previous)][value] = trained[context][value];
    }
    return table;
}();

} // namespace textModelTable

// The score of the symbol with alphabet value `value` (1..91) after the symbol with alphabet
// value `previous`, or after nothing known when `previous` is 0.
inline int symbolScore(std::int16_t previous, std::int16_t value) {
    assert(previous >= 0 && previous <= alphabetSize && value >= 1 && value <= alphabetSize);
    return textModelTable::scores[static_cast<std::size_t>(previous)]
                                 [static_cast<std::size_t>(value - 1)];
}

} // namespace textRules
