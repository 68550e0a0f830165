#pragma once
// What the mender weighs by: how far it looks, the score margins an edit must win by, and the
// value arithmetic every part of it shares. Scores are in the text model's units.

#include "alphabet.h"
#include "textModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace textRules::mending {

// How far back a window looks for the turn from text into noise, how far ahead an edit must read
// as text again, and the least of that which is judged at all (an edit near the very end is
// not, since a few symbols read as text by chance).
inline constexpr std::size_t windowLength = 16;
inline constexpr std::size_t lookAhead = 32;
inline constexpr std::size_t leastLookAhead = 16;
inline constexpr std::size_t shortestTail = 8;
inline constexpr std::size_t shortestAnywhereTail = 8;
// In score units. Text scores about +12 a symbol and noise about -20: a window below zero has
// turned to noise, one at a bit a symbol has turned back, and an edit must beat leaving things as
// they are by well over what chance gives.
inline constexpr int bit = scoreUnitsPerBit;
inline constexpr int textPerSymbol = 1 * bit;
inline constexpr int editMargin = 12 * bit;
// Two places for one edit whose readings differ by less than this are as likely as each other.
inline constexpr int uncertainMargin = 4 * bit;
// The same slip at another place a symbol or two off, which puts the keystream where the chosen
// place does, and that reads within placementMargin of it (each lost symbol read across): the
// characters in which the two places differ are uncertain, with those of every place within
// placementReach. Over single slips in messages of the model's languages under many keys, the
// model of symbol pairs places about one in eight a symbol or more off; with these margins about
// one in sixty is left certain, while about two exact mends in five are called uncertain. A
// wider margin tells more of the one and calls more of the other uncertain: at 6 bits one in
// 180 is left certain and two exact mends in three are called uncertain.
inline constexpr int placementMargin = 4 * bit;
inline constexpr int placementReach = 8 * bit;
// How much worse than the chosen place, as the search reads it, a place may read and still be
// weighed again: reading across a lost symbol may change a reading by as much.
inline constexpr int placementWindow = 16 * bit;
// The last few symbols are uncertain where an edit among them would make them read better by
// this: over texts in the program's languages about one clean ending in two hundred does, while
// of a lost symbol that leaves four to eight random symbols at the end, four in five are told.
inline constexpr int tailMargin = 8 * bit;
// What a symbol counts towards noise is its score below a bit; a climb of uncertainScore is the
// least that the scan for noise keeps (see scanForNoise).
inline constexpr int noiseBias = 1 * bit;
inline constexpr int uncertainScore = 16 * bit;
// A climb of oddScore before the end is looked at again: a few symbols between two slips that
// leave the keystream in step after them climb as far.
inline constexpr int oddScore = 12 * bit;
inline constexpr int unreadableScore = 24 * bit;
// What each edit costs before it is weighed: an edit that fits what mail and chat do where they
// leave marks is cheap, a character lost or added anywhere costs more.
inline constexpr int sitePrior = 1 * bit;
inline constexpr int anywherePrior = 6 * bit;

// The alphabet value of a character known to be a symbol, without the check that symbolValue
// makes: the mender's loop takes it for every symbol of a text.
inline std::int16_t valueOf(char symbol) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(symbol) - firstSymbol + 1);
}

// The score of a message's last symbol. The text model is trained on running text, where '!' and
// '?' are rare, while a message often ends with one ("Merci!", "ok?"): a mark that ends a
// sentence scores there as the likeliest of them would.
inline int lastSymbolScore(std::int16_t previous, std::int16_t value) {
    const char symbol = valueSymbol(value);
    if (symbol != '.' && symbol != '!' && symbol != '?')
        return symbolScore(previous, value);
    return std::max({symbolScore(previous, symbolValue('.')),
                     symbolScore(previous, symbolValue('!')),
                     symbolScore(previous, symbolValue('?'))});
}

inline std::int16_t decryptValue(std::int16_t symbol, std::int16_t key) {
    const int difference = symbol - key;
    return static_cast<std::int16_t>(difference <= 0 ? difference + alphabetSize : difference);
}

} // namespace textRules::mending
