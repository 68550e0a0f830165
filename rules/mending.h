#pragma once
// Decryption that mends what mail and chat do to a cyphertext. One symbol lost or added puts the
// keystream out of step and turns the rest into noise; typographic quotes, dashes and ellipses,
// a wrap that eats a space, trimmed edges and reply quoting each do the same. The mender finds
// where a decryption turns from text into noise, puts the keystream back in step there, and
// keeps an edit only when what follows reads as text again. A clean cyphertext always gives
// exactly what the cipher gives, with no mend, whatever its message.

#include "textScan.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace textRules {

enum class MendKind {
    typographic,      // a typographic quote, dash or ellipsis put back as the symbols it replaced
    lostCharacter,    // symbols lost (a bad copy): a lostMark each in the plaintext
    extraCharacter,   // symbols or a foreign character added: left out
    changedCharacter, // a symbol changed into a character no cyphertext holds: a lostMark
    wrappedSpace,     // a line break that took the place of a space: the space put back
    trimmedSpace,     // spaces trimmed from an edge or a line end: put back
    replyQuote,       // "> " at a line start, added by a reply: left out
};

// Where a lost character stands in the mended plaintext; it is no symbol, so it can never pass
// for a letter of the message.
inline constexpr char16_t lostMark = u'\uFFFD';

struct Mend {
    MendKind kind;
    // In the cyphertext as given: what was left out or replaced, or an empty place where
    // something was put back.
    TextPlace cyphertext;
    // In the mended plaintext: what the mend gave (put-back symbols, lost marks), or an empty
    // place where something was left out.
    TextPlace plaintext;
};

enum class Reading {
    text,     // reads as text
    noise,    // reads as random symbols, and no mending helped: most likely not the sender's key
    tooShort, // too short to tell
};

struct MendedDecryption {
    // What the cipher gives for the cyphertext's symbols as they stand.
    std::string exact;
    // The plaintext after the mends; the exact decryption when there is none.
    std::u16string mended;
    // In the order of the cyphertext.
    std::vector<Mend> mends;
    // How the mended plaintext reads.
    Reading reading = Reading::tooShort;

    bool changed() const { return !mends.empty(); }
};

// The fewest symbols that are judged as text or noise.
inline constexpr std::size_t shortestJudged = 24;

// `cyphertext` as the box holds it: it may hold line breaks, reply quoting and characters that no
// cyphertext holds. `key` is keyed as clsCoder::newCoding keys it.
MendedDecryption decryptMended(std::string_view key, std::u16string_view cyphertext);

// How a text of the cipher's symbols reads.
Reading judgeText(std::string_view symbols);

} // namespace textRules
