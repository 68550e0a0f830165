#include "textModel.h"

#include "alphabet.h"

#include <array>
#include <cassert>

namespace textRules {

namespace {

constexpr int contextCount = 33;
constexpr int nothingKnown = contextCount - 1;

// The rows of the table, by the class of the previous symbol: a letter whatever its case (0..25),
// a space, a digit, . ! ?, , ; :, an opening mark, anything else; as the training script has it.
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

// Indexed by alphabet value; 0 (nothing known: the start, a lost symbol) takes the symbols'
// overall frequency.
constexpr std::array<std::uint8_t, alphabetSize + 1> contexts = [] {
    std::array<std::uint8_t, alphabetSize + 1> classes{};
    classes[0] = nothingKnown;
    for (std::int16_t value = 1; value <= alphabetSize; ++value)
        classes[static_cast<std::size_t>(value)] =
            static_cast<std::uint8_t>(contextOf(valueSymbol(value)));
    return classes;
}();

constexpr std::int8_t table[contextCount][alphabetSize] = {
#include "textModelTable.inc"
};

} // namespace

int symbolScore(std::int16_t previous, std::int16_t value) {
    assert(previous >= 0 && previous <= alphabetSize && value >= 1 && value <= alphabetSize);
    return table[contexts[static_cast<std::size_t>(previous)]][value - 1];
}

} // namespace textRules
