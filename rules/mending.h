#pragma once
// Decryption that mends what mail and chat do to a cyphertext. One symbol lost or added puts the
// keystream out of step and turns the rest into noise; typographic quotes, dashes and ellipses,
// a wrap that eats a space, trimmed edges and reply quoting each do the same. What a transport
// does to every line alike (a quote prefix, an indent, a trailing space) is recognised from the
// lines themselves and taken off first; then the mender finds where a decryption turns from text
// into noise, puts the keystream back in step there, and keeps an edit only when what follows
// reads as text again. Whatever it could not mend it does not pass off as the message: every
// stretch of the result that still reads as noise is given as unreadable, the end judged with
// the shorter window that is left there. A clean cyphertext always gives exactly what the cipher
// gives, with no mend, whatever its message.
//
// Cost: linear in the box's length, whatever it holds. Every symbol is read a bounded number of
// times (a search looks at most windowLength + 4 symbols back and lookAhead ahead, a quote is
// read at most 16 symbols far, the mends are at most a quarter of the symbols), and the searches
// for two damages together are rationed by the length read; the structure of the lines costs
// one pass and at most a second reading of the whole.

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
// The same in a plaintext held one byte a character (MendedDecryption::mended): the low byte of
// lostMark, which no symbol is, and which reads as lostMark does where a unit is taken as a byte.
inline constexpr char lostMarkByte = static_cast<char>(lostMark & 0xFF);

struct Mend {
    MendKind kind;
    // In the cyphertext as given: what was left out or replaced, or an empty place where
    // something was put back.
    TextPlace cyphertext;
    // In the mended plaintext: what the mend gave (put-back symbols, lost marks), or an empty
    // place where something was left out.
    TextPlace plaintext;
    // In the mended plaintext, where the text model could not pin the mend down to one place:
    // the few characters it may be among, its marks included; empty when its place is certain.
    TextPlace uncertain{0, 0};
};

// A stretch of the plaintext that the decryption shows but cannot vouch for, and the part of the
// box it came from.
struct MarkedPlace {
    TextPlace plaintext;
    TextPlace cyphertext;
};

enum class Reading {
    text,     // reads as text
    noise,    // reads as random symbols, and no mending helped: most likely not the sender's key
    tooShort, // too short to tell
};

struct MendedDecryption {
    // What the cipher gives for the cyphertext's symbols as they stand.
    std::string exact;
    // The plaintext after the mends, one byte a character (lostMarkByte for a lost one); empty
    // when there is no mend, the plaintext being `exact` then, which is not held twice.
    std::string mended;
    // In the order of the cyphertext.
    std::vector<Mend> mends;
    // How the mended plaintext reads.
    Reading reading = Reading::tooShort;
    // Where the mended plaintext still reads as noise (a damage no edit put back in step), in
    // its order; the whole of it when the reading is noise. Only mends after which the text
    // reads again are in `mends`; an edit tried inside an unreadable stretch is part of it.
    std::vector<MarkedPlace> unreadable;
    // Where it may be wrong: a mend whose place is not certain, or the last few symbols, too few
    // to be judged unreadable, that read worse than text does.
    std::vector<MarkedPlace> uncertain;

    bool changed() const { return !mends.empty(); }
    // The plaintext one byte a character: the mended one, or the exact one with no mend.
    std::string_view plaintext() const { return changed() ? std::string_view(mended) : exact; }
    // Whether every character is in step with the message or a lost mark: nothing unreadable or
    // uncertain, and not noise as a whole. A text too short to judge counts as read.
    bool readsAsMessage() const {
        return reading != Reading::noise && unreadable.empty() && uncertain.empty();
    }
};

// The fewest symbols of ordinary text that are judged as text or noise; a shorter text is judged
// only where its score leaves no doubt.
inline constexpr std::size_t shortestJudged = 8;

// `cyphertext` as the box holds it: it may hold line breaks, reply quoting and characters that no
// cyphertext holds. `key` is keyed as clsCoder::newCoding keys it.
MendedDecryption decryptMended(std::string_view key, std::u16string_view cyphertext);

// The cipher's decryption of the box's symbols as they stand, with no mend, judged as
// decryptMended judges: where it reads as noise is given as unreadable.
MendedDecryption decryptUnmended(std::string_view key, std::u16string_view cyphertext);

// The same two for a box of ASCII held one byte a unit (asciiUnits), which they decrypt alike.
MendedDecryption decryptMended(std::string_view key, std::string_view asciiCyphertext);
MendedDecryption decryptUnmended(std::string_view key, std::string_view asciiCyphertext);

// How a text of the cipher's symbols reads.
Reading judgeText(std::string_view symbols);

// A plaintext held one byte a character as the boxes hold it, lostMarkByte as lostMark.
std::u16string widenPlaintext(std::string_view plaintext);
// The same in UTF-8, as the command line writes it.
std::string plaintextUtf8(std::string_view plaintext);

namespace mending {
// Inside the mender, whose plaintext is held one byte a character, a lost character's mark is
// that byte.
inline constexpr char lostMark = lostMarkByte;
} // namespace mending

} // namespace textRules
