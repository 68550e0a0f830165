#pragma once
// The cipher's alphabet, defined once: the 91 characters from the space to 'z', whose
// alphabet values are 1..91. The deck holds one card for each and the two jokers after them;
// everything that reads or writes a symbol (the coder, the text rules, the front ends) takes
// its bounds from here.

#include <cstdint>

inline constexpr char32_t firstSymbol = U' '; // alphabet value 1
inline constexpr char32_t lastSymbol = U'z';  // alphabet value 91
inline constexpr std::int16_t alphabetSize =
    static_cast<std::int16_t>(lastSymbol - firstSymbol + 1);

// Whether a character (a code point, or a byte read as one) is a symbol of the cipher.
constexpr bool isSymbol(char32_t character) {
    return character >= firstSymbol && character <= lastSymbol;
}
constexpr bool isSymbol(char character) {
    return isSymbol(static_cast<char32_t>(static_cast<unsigned char>(character)));
}
// The alphabet value 1..91 of a symbol, or -1 for any other character.
constexpr std::int16_t symbolValue(char character) {
    const auto code = static_cast<unsigned char>(character);
    return isSymbol(character) ? static_cast<std::int16_t>(code - firstSymbol + 1)
                               : std::int16_t{-1};
}
// The symbol of an alphabet value 1..91.
constexpr char valueSymbol(std::int16_t value) {
    return static_cast<char>(value + static_cast<int>(firstSymbol) - 1);
}

static_assert(alphabetSize == 91);
static_assert(symbolValue(' ') == 1 && symbolValue('A') == 34 && symbolValue('z') == 91);
static_assert(symbolValue('{') == -1 && symbolValue('\n') == -1);
