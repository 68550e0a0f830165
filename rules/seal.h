#pragma once
// Sealed messages: a fresh indicator and a check with every message, still readable with the
// plain cipher. A sealed cyphertext is three parts, in the layout that mail leaves alone:
//
//     Veldramo sealed message 4kQ9zTq0LmW2xYbR        <- the label and the indicator
//     ... the body: the message under the key ...
//     ... followed directly by the indicator ...
//     Xw3Jt8Qe0aZ                                     <- the check
//
// The indicator is drawn from the system's random source for every message, so two messages
// under one key never share a keystream, and whoever has only the plain cipher reads the body
// by typing the key and then the indicator as the key. The check is SipHash-2-4 over the
// indicator and the message's symbols, under a 128-bit key taken from the first outputs of a
// second deck, keyed by the key, the indicator and a fixed separator: no cyphertext shows any
// output of that deck, not the body's keystream (which a reader who knows the plaintext knows)
// nor what would follow the message's end. Any change, cut, swap or wrong key is found but for
// one chance in 2^64 for each reading checked (mostSealReadings at most); whoever holds the
// key can seal, so it is no signature.

#include "mending.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace textRules {

// What the first line says before its indicator, so that a person knows what the text is.
inline constexpr std::string_view sealLabel = "Veldramo sealed message";
// Letters and digits: 16 of them are 95 bits, so indicators repeat under one key only after
// some 2^47 messages.
inline constexpr std::size_t indicatorLength = 16;
// Eleven letters and digits hold the check's 64 bits.
inline constexpr std::size_t sealCheckLength = 11;
// The most readings of one cyphertext that are checked: as it stands, without a reply's marks
// at its line starts, as the mender mended it, and with one, two or three spaces put back at its
// end, which mail trims and no line can shelter. A forgery passes one of them at most six times
// in 2^64.
inline constexpr std::size_t mostSealReadings = 6;

// indicatorLength letters and digits from the system's random source.
std::string drawIndicator();
// An indicator under which the body of messageSymbols, sealed under keySymbols, starts its line
// as the layout starts its inner lines (startsLineWell).
std::string drawIndicatorFor(std::string_view keySymbols, std::string_view messageSymbols);

// The check of messageSymbols (the symbols the cipher takes) sealed under keySymbols (those
// that key the deck) with indicator.
std::string sealCheck(std::string_view keySymbols, std::string_view indicator,
                      std::string_view messageSymbols);

// The whole sealed cyphertext, laid out in lines, with "\n" between them.
std::string sealMessage(std::string_view keySymbols, std::string_view messageSymbols,
                        std::string_view indicator);

enum class SealState {
    none,          // no seal: a plain cyphertext
    whole,         // the check holds: exactly what was sealed with this key
    mended,        // changed on the way, mended, and then the check holds: exact again
    broken,        // the check holds for no reading: changed on the way, or not the sender's key
    checkLost,     // the last line, the check, is missing: decrypted, but nothing confirms it
    firstLineLost, // reads as noise and ends in what looks like a check: the indicator is lost
};

struct SealedDecryption {
    SealedDecryption() = default;
    // The plaintext is the secret: wiped before it is freed.
    ~SealedDecryption();
    SealedDecryption(const SealedDecryption&) = default;
    SealedDecryption(SealedDecryption&&) = default;
    SealedDecryption& operator=(const SealedDecryption&) = default;
    SealedDecryption& operator=(SealedDecryption&&) = default;

    SealState state = SealState::none;
    // The body's decryption as the mender gives it, with the places of its mends in the whole
    // cyphertext as given; where the check held, its plaintext is the reading it held for.
    MendedDecryption body;
    // How many readings were checked.
    std::size_t readings = 0;
};

// Reads cyphertext (as the box holds it) as a sealed cyphertext under keySymbols, with or
// without mending. The state is none, and nothing else is set, when it has no seal's first
// line.
SealedDecryption openSeal(std::string_view keySymbols, std::u16string_view cyphertext,
                          bool mend = true);

// Whether the last line of cyphertext has the shape of a seal's check.
bool endsInSealCheck(std::u16string_view cyphertext);

// The same two for a box of ASCII held one byte a unit (asciiUnits), read alike.
SealedDecryption openSeal(std::string_view keySymbols, std::string_view asciiCyphertext,
                          bool mend = true);
bool endsInSealCheck(std::string_view asciiCyphertext);

} // namespace textRules
