#pragma once
// How quickly a guesser would find a key. The estimate is zxcvbn's (the C port Debian ships as
// libzxcvbn): it knows common passwords, names, words, dates, keyboard runs and the ways people
// dress them up ("Summer2024!"), and prices a key by the cheapest way to guess it.

#include <string_view>

namespace textRules {

// A guesser who has a cyphertext tries keys offline, on many machines at once, with no
// program to ask and no limit on tries: about ten thousand million keys a second.
inline constexpr double guessesPerSecond = 1e10;
// A key found within this time is one that a front end warns of: a year.
inline constexpr double guessableWithin = 365.25 * 24 * 3600;

struct KeyStrength {
    // False in a build without the estimator, which then warns of no key.
    bool estimated = false;
    // zxcvbn's estimate of the guesses needed, as bits (log2 of the guesses).
    double bits = 0;
    // The time the guesser above needs to find it.
    double seconds = 0;

    bool guessable() const { return estimated && seconds < guessableWithin; }
};

// Of the symbols that key the deck: characters the cipher drops add nothing to a key.
KeyStrength estimateKey(std::string_view keySymbols);

} // namespace textRules
