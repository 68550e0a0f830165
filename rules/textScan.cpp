#include "textScan.h"

#include "alphabet.h"
#include "secureWipe.h"
#include "unicodeText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace textRules {

namespace {

struct Range {
    char32_t first;
    char32_t last;
    CharacterKind kind;
};

// Checked in order; the first range that holds a character gives its kind. The ranges follow
// Unicode's blocks and general categories where a block mixes kinds (Latin-1 has letters,
// punctuation and symbols side by side).
constexpr Range ranges[] = {
    {U'\t', U'\t', CharacterKind::tab},
    {U'\n', U'\n', CharacterKind::lineBreak},
    {U'\r', U'\r', CharacterKind::lineBreak},
    {0x0000, 0x001F, CharacterKind::control},
    {U'{', U'~', CharacterKind::asciiSymbol},
    {0x007F, 0x0084, CharacterKind::control},
    {0x0085, 0x0085, CharacterKind::lineBreak},
    {0x0086, 0x009F, CharacterKind::control},
    {0x00A0, 0x00A0, CharacterKind::space},
    {0x00AB, 0x00AB, CharacterKind::quotationMark},
    {0x00BB, 0x00BB, CharacterKind::quotationMark},
    {0x00AD, 0x00AD, CharacterKind::control}, // the soft hyphen, a format character
    {0x00A1, 0x00A1, CharacterKind::punctuation},
    {0x00A7, 0x00A7, CharacterKind::punctuation},
    {0x00B6, 0x00B7, CharacterKind::punctuation},
    {0x00BF, 0x00BF, CharacterKind::punctuation},
    {0x00AA, 0x00AA, CharacterKind::accentedLetter}, // ª
    {0x00BA, 0x00BA, CharacterKind::accentedLetter}, // º
    {0x00A2, 0x00BF, CharacterKind::symbol},
    {0x00D7, 0x00D7, CharacterKind::symbol}, // ×
    {0x00F7, 0x00F7, CharacterKind::symbol}, // ÷
    {0x00C0, 0x024F, CharacterKind::accentedLetter},
    {0x0250, 0x02AF, CharacterKind::accentedLetter}, // IPA letters
    {0x02B0, 0x02FF, CharacterKind::symbol},         // spacing modifiers
    {0x0300, 0x036F, CharacterKind::accentedLetter}, // combining accents
    {0x037E, 0x037E, CharacterKind::punctuation},    // the Greek question mark
    {0x0370, 0x058F, CharacterKind::otherLetter},    // Greek, Cyrillic, Armenian
    {0x0590, 0x08FF, CharacterKind::otherLetter},    // Hebrew, Arabic, Syriac, Thaana
    {0x0900, 0x1CFF, CharacterKind::otherLetter},    // the scripts of India and Asia, ...
    {0x1D00, 0x1EFF, CharacterKind::accentedLetter}, // phonetic and extended Latin
    {0x1F00, 0x1FFF, CharacterKind::otherLetter},    // Greek with accents
    {0x2000, 0x200A, CharacterKind::space},
    {0x200B, 0x200F, CharacterKind::control},
    {0x2010, 0x2015, CharacterKind::dash},
    {0x2018, 0x201F, CharacterKind::quotationMark},
    {0x2028, 0x2029, CharacterKind::lineBreak},
    {0x202A, 0x202E, CharacterKind::control},
    {0x202F, 0x202F, CharacterKind::space},
    {0x2039, 0x203A, CharacterKind::quotationMark},
    {0x2016, 0x205E, CharacterKind::punctuation},
    {0x205F, 0x205F, CharacterKind::space},
    {0x2060, 0x206F, CharacterKind::control},
    {0x2212, 0x2212, CharacterKind::dash}, // the minus sign
    {0x2070, 0x2BFF, CharacterKind::symbol},
    {0x2C60, 0x2C7F, CharacterKind::accentedLetter},
    {0x2C00, 0x2DFF, CharacterKind::otherLetter},
    {0x2E00, 0x2E7F, CharacterKind::punctuation},
    {0x3000, 0x3000, CharacterKind::space},
    {0x300C, 0x300F, CharacterKind::quotationMark},
    {0x301D, 0x301F, CharacterKind::quotationMark},
    {0x3001, 0x303F, CharacterKind::punctuation},
    {0x2E80, 0xA4FF, CharacterKind::otherLetter}, // kana, CJK, Yi
    {0xA720, 0xA7FF, CharacterKind::accentedLetter},
    {0xA500, 0xD7FF, CharacterKind::otherLetter}, // ..., Hangul
    {0xF900, 0xFAFF, CharacterKind::otherLetter},
    {0xFB00, 0xFB06, CharacterKind::accentedLetter}, // ligatures such as ﬁ
    {0xFB07, 0xFDFF, CharacterKind::otherLetter},
    {0xFE00, 0xFE0F, CharacterKind::control}, // variation selectors
    {0xFE58, 0xFE58, CharacterKind::dash},
    {0xFE63, 0xFE63, CharacterKind::dash},
    {0xFEFF, 0xFEFF, CharacterKind::control}, // the byte-order mark
    {0xFE10, 0xFE6F, CharacterKind::punctuation},
    {0xFE70, 0xFEFE, CharacterKind::otherLetter},
    {0xFF02, 0xFF02, CharacterKind::quotationMark},
    {0xFF0D, 0xFF0D, CharacterKind::dash},
    {0xFF01, 0xFF0F, CharacterKind::punctuation},
    {0xFF21, 0xFF3A, CharacterKind::otherLetter}, // full-width Latin
    {0xFF41, 0xFF5A, CharacterKind::otherLetter},
    {0xFF1A, 0xFF65, CharacterKind::punctuation},
    {0xFF66, 0xFFDC, CharacterKind::otherLetter},
    {0xFFF9, 0xFFFB, CharacterKind::control},
    {0x10000, 0x1CFFF, CharacterKind::otherLetter}, // historic scripts
    {0x1D400, 0x1D7FF, CharacterKind::symbol},      // mathematical letters
    {0x20000, 0x3FFFF, CharacterKind::otherLetter}, // CJK extensions
    {0xE0000, 0xE0FFF, CharacterKind::control},     // tags and variation selectors
};

constexpr std::size_t kindCount = static_cast<std::size_t>(CharacterKind::control) + 1;

// The units of symbols alone taken in one go.
constexpr std::size_t block = 16;

// Whether a block of units is all symbols, tested four at a time in a word: a unit below 0x80 is
// at least the space when adding 0x60 sets its bit 7, and at most 'z' when adding 5 does not,
// and neither sum reaches the unit above. (A unit from 0x80 fails the first test, and whatever
// its sums carry into the unit above does not matter then.)
bool allSymbols(const char16_t* units) {
    static_assert(firstSymbol == 0x20 && lastSymbol == 0x7A);
    constexpr std::uint64_t beyondAscii = 0xFF80FF80FF80FF80;
    constexpr std::uint64_t bit7 = 0x0080008000800080;
    constexpr std::uint64_t toSpace = 0x0060006000600060;
    constexpr std::uint64_t pastZ = 0x0005000500050005;
    std::uint64_t words[block * sizeof(char16_t) / sizeof(std::uint64_t)];
    std::memcpy(words, units, sizeof words);
    std::uint64_t others = 0;
    for (const std::uint64_t word : words)
        others |=
            (word & beyondAscii) | (((word + toSpace) & bit7) ^ bit7) | ((word + pastZ) & bit7);
    return others == 0;
}

// The same for a block of a text held one byte a unit, eight at a time.
bool allSymbols(const char* units) {
    constexpr std::uint64_t beyondAscii = 0x8080808080808080;
    constexpr std::uint64_t toSpace = 0x6060606060606060;
    constexpr std::uint64_t pastZ = 0x0505050505050505;
    std::uint64_t words[block / sizeof(std::uint64_t)];
    std::memcpy(words, units, sizeof words);
    std::uint64_t others = 0;
    for (const std::uint64_t word : words)
        others |= (word & beyondAscii) | (((word + toSpace) & beyondAscii) ^ beyondAscii) |
                  ((word + pastZ) & beyondAscii);
    return others == 0;
}

// A block of symbols as bytes, through arrays of its own, which nothing else can alias, so that
// the compiler narrows the whole block at once.
void narrow(const char16_t* units, char* symbols) {
    char16_t from[block];
    char to[block];
    std::memcpy(from, units, sizeof from);
    for (std::size_t offset = 0; offset < block; ++offset)
        to[offset] = static_cast<char>(from[offset]);
    std::memcpy(symbols, to, sizeof to);
}

void narrow(const char* units, char* symbols) {
    std::memcpy(symbols, units, block);
}

template <typename Unit> std::size_t copySymbolsOf(const Unit* units, std::size_t count, char* symbols) {
    std::size_t length = 0;
    while (count - length >= block && allSymbols(units + length)) {
        narrow(units + length, symbols + length);
        length += block;
    }
    while (length < count && isSymbol(unitValue(units[length]))) {
        symbols[length] = static_cast<char>(units[length]);
        ++length;
    }
    return length;
}

template <typename Unit>
TextScan scanUnits(std::basic_string_view<Unit> text, TextPath path, ScanKeeps keeps);

} // namespace

std::size_t copySymbols(const char16_t* units, std::size_t count, char* symbols) {
    return copySymbolsOf(units, count, symbols);
}

std::size_t copySymbols(const char* units, std::size_t count, char* symbols) {
    return copySymbolsOf(units, count, symbols);
}

CharacterKind kindOf(char32_t character) {
    for (const Range& range : ranges)
        if (character >= range.first && character <= range.last)
            return range.kind;
    return CharacterKind::symbol;
}

TextScan::~TextScan() {
    secureWipe(symbols);
}

std::size_t TextScan::count(CharacterKind kind) const {
    for (const LeftOutGroup& group : groups)
        if (group.kind == kind)
            return group.count;
    return 0;
}

TextScan scanText(std::u16string_view text, TextPath path, ScanKeeps keeps) {
    return scanUnits(text, path, keeps);
}

TextScan scanText(std::string_view asciiText, TextPath path, ScanKeeps keeps) {
    return scanUnits(asciiText, path, keeps);
}

namespace {

template <typename Unit>
TextScan scanUnits(std::basic_string_view<Unit> text, TextPath path, ScanKeeps keeps) {
    TextScan scan;
    const bool keeping = keeps == ScanKeeps::symbols;
    if (keeping)
        scan.symbols.resize(text.size());
    std::size_t symbolCount = 0;
    const Unit* const units = text.data();

    std::array<LeftOutGroup, kindCount> groups{};
    // Each distinct character's kind and where it sits in its group's list: a character met
    // again is not looked up in the ranges again.
    struct Seen {
        CharacterKind kind;
        std::size_t where;
    };
    std::unordered_map<char32_t, Seen> seen;

    for (std::size_t index = 0; index < text.size();) {
        // A block of symbols alone is kept as it stands; looked for only where a symbol is, so
        // that a text in another script pays nothing for it.
        if (path == TextPath::blocks && isSymbol(unitValue(units[index]))) {
            while (text.size() - index >= block) {
                if (!allSymbols(units + index))
                    break;
                if (keeping)
                    narrow(units + index, scan.symbols.data() + symbolCount);
                symbolCount += block;
                index += block;
            }
            if (index == text.size())
                break;
        }
        const Unit unit = text[index];
        if (isSymbol(unitValue(unit))) {
            if (keeping)
                scan.symbols[symbolCount] = static_cast<char>(unit);
            ++symbolCount;
            ++index;
            continue;
        }
        CodePoint point = codePointAt(text, index);
        // "\r\n" is one line break.
        if (point.value == U'\r' && index + 1 < text.size() && text[index + 1] == u'\n')
            point.units = 2;
        auto found = seen.find(point.value);
        if (found == seen.end()) {
            const CharacterKind kind = kindOf(point.value);
            std::vector<LeftOutCharacter>& characters =
                groups[static_cast<std::size_t>(kind)].characters;
            found = seen.emplace(point.value, Seen{kind, characters.size()}).first;
            characters.push_back({point.value, 0});
        }
        const CharacterKind kind = found->second.kind;
        LeftOutGroup& group = groups[static_cast<std::size_t>(kind)];
        ++group.count;
        ++scan.leftOut;
        ++group.characters[found->second.where].count;
        if (kind != CharacterKind::lineBreak) {
            if (scan.places.size() < placeLimit)
                scan.places.push_back({index, point.units});
            else
                scan.allPlaces = false;
        }
        index += point.units;
    }
    if (keeping)
        scan.symbols.resize(symbolCount);
    scan.symbolCount = symbolCount;
    // The groups are indexed by kind, so they come out in the order of CharacterKind.
    for (std::size_t kind = 0; kind < kindCount; ++kind) {
        if (groups[kind].count == 0)
            continue;
        groups[kind].kind = static_cast<CharacterKind>(kind);
        scan.groups.push_back(std::move(groups[kind]));
    }
    return scan;
}

} // namespace

} // namespace textRules
