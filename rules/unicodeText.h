#pragma once
// Texts as the front ends hold them. The window's boxes and the web page's fields hold UTF-16,
// so the text rules take UTF-16 and give places in UTF-16 units, which both can use as they
// are; the command line reads and writes UTF-8 and converts at its edges.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace textRules {

// One character of a UTF-16 text: its code point and how many units it takes. A lone
// surrogate reads as itself, one unit long, so every text can be walked.
struct CodePoint {
    char32_t value;
    std::size_t units;
};
CodePoint codePointAt(std::u16string_view text, std::size_t index);

// A text of ASCII alone, without a NUL or a CR, is the same in UTF-8 as in the UTF-16 that the
// boxes hold, unit for unit: the rules that read a box read it alike held one byte a unit, in a
// std::string_view, so that the command line reads a long input without a UTF-16 copy.
bool asciiUnits(std::string_view bytes);
// A unit of either form as a code point (a lone surrogate as itself).
inline char32_t unitValue(char16_t unit) {
    return unit;
}
inline char32_t unitValue(char unit) {
    return static_cast<unsigned char>(unit);
}
inline CodePoint codePointAt(std::string_view asciiText, std::size_t index) {
    return {unitValue(asciiText[index]), 1};
}

// How a conversion goes through a text: a run of plain ASCII a block at a time, the way every
// caller takes, or each character on its own, the plain way that the tests hold the fast one to.
// Both give the same result on every text.
enum class TextPath { blocks, characters };

// What a decoding of UTF-8 does besides decoding.
struct Utf8Reading {
    // CR LF and a lone CR become LF, as the boxes hold line breaks.
    bool lineFeeds = false;
    // A NUL stops the decoding as a byte that is no UTF-8 does.
    bool stopAtNul = false;
    TextPath path = TextPath::blocks;
};

struct Utf8Decoding {
    // The UTF-16 form of the bytes before `end`.
    std::u16string text;
    // Where the decoding stopped: the size of the bytes when all of them were decoded, else the
    // first byte of the character that is no UTF-8 (or the NUL).
    std::size_t end = 0;
};

// Decodes UTF-8 in one pass, as far as the bytes are UTF-8 (no stray byte, overlong form,
// surrogate or code point beyond U+10FFFF).
Utf8Decoding decodeUtf8(std::string_view bytes, Utf8Reading reading);

// The UTF-16 form of a UTF-8 text, or nothing when the bytes are not UTF-8.
std::optional<std::u16string> fromUtf8(std::string_view bytes, TextPath path = TextPath::blocks);
// The UTF-8 form; a lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
// A text of the cipher's symbols (all ASCII) as UTF-16.
std::u16string fromSymbols(std::string_view symbols);

} // namespace textRules
