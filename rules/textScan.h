#pragma once
// What a text gives the cipher and what it leaves out. The cipher takes the symbols space to
// 'z' and drops every other character; a scan finds both in one pass, so that each front end
// can say what a press left out (by kind, with counts) and point at where it was, each in its
// own words and language.

#include "unicodeText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace textRules {

// The kinds of character that the cipher lacks, in the order a notice names them.
enum class CharacterKind {
    lineBreak,      // "\n", "\r", "\r\n" (one break), U+0085, U+2028, U+2029
    tab,            // "\t"
    accentedLetter, // Latin letters beyond ASCII, accented (é, combining accents) or special
                    // (ß, æ, ø, ł, ı, which are no accented letters): "accented or special"
    otherLetter,    // letters of other scripts: Cyrillic, Greek, Arabic, Hebrew, CJK, ...
    quotationMark,  // ‘ ’ “ ” „ « » ‹ › and the like
    dash,           // ‐ – — − and the like
    space,          // a no-break space, a thin space, an ideographic space, ...
    asciiSymbol,    // { | } ~, the four ASCII symbols after 'z'
    punctuation,    // … ¡ ¿ • § and other punctuation
    symbol,         // € © ™, arrows, emoji, and every other character
    control,        // control and format characters (a zero-width space, a byte-order mark)
};

CharacterKind kindOf(char32_t character);

struct LeftOutCharacter {
    char32_t character;
    std::size_t count;
};

// One kind of character left out: how many in all, and each distinct character with its own
// count, in the order the text first has them.
struct LeftOutGroup {
    CharacterKind kind;
    std::size_t count = 0;
    std::vector<LeftOutCharacter> characters;
};

// A place in the scanned text, in UTF-16 units, as the window's and the web page's boxes count.
struct TextPlace {
    std::size_t start;
    std::size_t length;
};

// A place as a box highlights it: a mark of no width cannot be seen, so an empty place covers
// the character where it stands (where something was put back, say).
inline TextPlace atLeastOneCharacter(const TextPlace& place) {
    return {place.start, place.length > 0 ? place.length : 1};
}

struct TextScan {
    TextScan() = default;
    // The symbols are the text itself, a key or a plaintext: wiped before they are freed.
    ~TextScan();
    TextScan(const TextScan&) = default;
    TextScan(TextScan&&) = default;
    TextScan& operator=(const TextScan&) = default;
    TextScan& operator=(TextScan&&) = default;

    // The symbols in order: the text the engine takes; empty when the scan counted them only.
    std::string symbols;
    // How many symbols the text holds, kept or not.
    std::size_t symbolCount = 0;
    // Every character left out, a "\r\n" counting as one.
    std::size_t leftOut = 0;
    // The kinds present, in the order of CharacterKind.
    std::vector<LeftOutGroup> groups;
    // The places of the characters left out other than line breaks, in order; the first
    // placeLimit of them when there are more (allPlaces is then false).
    std::vector<TextPlace> places;
    bool allPlaces = true;

    std::size_t count(CharacterKind kind) const;
    // Left out and no line break: the characters that no cyphertext holds, since line breaks
    // are what mail adds to one.
    std::size_t foreign() const { return leftOut - count(CharacterKind::lineBreak); }
};

inline constexpr std::size_t placeLimit = 10000;

// What a scan keeps of the symbols: a cyphertext's are read again by the mender, and a copy of
// them as long as the text is not worth its memory there.
enum class ScanKeeps { symbols, countOnly };

TextScan scanText(std::u16string_view text, TextPath path = TextPath::blocks,
                  ScanKeeps keeps = ScanKeeps::symbols);
// The same for a text of ASCII held one byte a unit (asciiUnits), which it scans alike.
TextScan scanText(std::string_view asciiText, TextPath path = TextPath::blocks,
                  ScanKeeps keeps = ScanKeeps::symbols);

// Copies the run of symbols that `units` starts with, `count` units at most, into `symbols` as
// bytes, whole blocks of them at a time, and returns its length. `symbols` has room for
// `count` bytes.
std::size_t copySymbols(const char16_t* units, std::size_t count, char* symbols);
std::size_t copySymbols(const char* units, std::size_t count, char* symbols);

} // namespace textRules
