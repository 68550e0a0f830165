#include "boxReading.h"

#include "alphabet.h"
#include "cyphertextLayout.h"
#include "unicodeText.h"

#include <algorithm>
#include <array>

namespace textRules::mending {

struct Typographic {
    std::u32string_view characters;
    std::string_view usual;
    std::vector<std::string_view> others;
};

// What word processors, phones and mail make of the cipher's symbols, and the symbols each
// most likely stood for.
const std::array<Typographic, 6> typographic = {{
    {U"\u2018\u2019\u201A\u201B\u2032", "'", {"`"}},
    {U"\u201C\u201D\u201E\u201F\u2033\u00AB\u00BB", "\"", {"''"}},
    {U"\u2013\u2012\u2212", "-", {" - ", "--"}},
    {U"\u2014\u2015", "--", {"-", " - ", "---"}},
    {U"\u2026", "...", {".."}},
    {U"\u00A0\u2002\u2003\u2007\u2009\u202F", " ", {}},
}};

static const Typographic* typographicOf(char32_t character) {
    for (const Typographic& entry : typographic)
        if (entry.characters.find(character) != std::u32string_view::npos)
            return &entry;
    return nullptr;
}

static bool isLineBreak(char32_t character) {
    return character == U'\n' || character == U'\r' || character == 0x85 || character == 0x2028 ||
           character == 0x2029;
}

thread_local KeptBuffer<std::string> keptGiven;
thread_local KeptBuffer<std::vector<Site>> keptSites;

// No mail program quotes deeper than this; reading further would read a run of '>' once for
// every line break in it.
constexpr std::size_t longestQuote = 16;

// The given symbols from `at` that look like reply quoting: '>' with an optional space after it,
// as often as it comes, up to longestQuote.
static std::size_t quoteAt(std::string_view given, std::size_t at) {
    std::size_t length = 0;
    while (at + length < given.size() && length < longestQuote && given[at + length] == '>') {
        ++length;
        if (at + length < given.size() && given[at + length] == ' ')
            ++length;
    }
    return length;
}

static bool isQuoteUnit(char16_t unit) {
    return unit == u'>' || unit == u' ' || unit == u'\t';
}

template <typename Unit> static Structure structureOf(std::basic_string_view<Unit> text) {
    Structure structure;
    std::size_t lines = 0;
    std::size_t endingInSpace = 0;
    bool lastEndsInSpace = false;
    bool first = true;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find(Unit{'\n'}, start), text.size());
        std::basic_string_view<Unit> line = text.substr(start, end - start);
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        std::size_t lead = 0;
        while (lead < line.size() && isQuoteUnit(line[lead]))
            ++lead;
        if (lead < line.size()) {
            if (first) {
                structure.prefix.assign(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(lead));
                first = false;
            } else {
                std::size_t common = 0;
                while (common < structure.prefix.size() && common < lead &&
                       structure.prefix[common] == unitValue(line[common]))
                    ++common;
                structure.prefix.resize(common);
            }
            ++lines;
            if (lastEndsInSpace)
                ++endingInSpace;
            lastEndsInSpace = line.back() == u' ';
        }
        start = end + 1;
    }
    if (lines < 2)
        return {};
    structure.trailingSpaces = endingInSpace == lines - 1;
    return structure;
}

Structure findStructure(std::u16string_view text) {
    return structureOf(text);
}

Structure findStructure(std::string_view asciiText) {
    return structureOf(asciiText);
}

template <typename Unit>
static ReadCyphertext readUnits(std::basic_string_view<Unit> text, const Structure* structure,
                                bool mending) {
    ReadCyphertext read;
    read.given.resize(text.size());
    std::size_t givenCount = 0;
    // Room for the sites of a laid-out box, a line break every 49 to 65 units, so that a long
    // box's are not copied over and over as they grow.
    read.sites.reserve(text.size() / 32 + 2);
    read.sites.push_back({SiteKind::start, 0, {0, 0}, 0, {}, 0});
    // The structure's prefix at a line's start, as much of it as the line has.
    const auto stripPrefix = [&](std::size_t& index) {
        if (!structure || structure->prefix.empty())
            return;
        std::size_t length = 0;
        while (length < structure->prefix.size() && index + length < text.size() &&
               unitValue(text[index + length]) == structure->prefix[length])
            ++length;
        if (length == 0)
            return;
        const bool quoting = structure->prefix.find_first_not_of(u' ') != std::u16string::npos;
        Site site{SiteKind::stripped, givenCount, {index, length}, 0, {}, 0};
        site.stripped = quoting ? MendKind::replyQuote : MendKind::extraCharacter;
        read.sites.push_back(site);
        index += length;
    };
    std::size_t lineStart = 0;
    std::size_t lineGiven = 0;
    // Where each line before a break starts and ends among the given symbols.
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    stripPrefix(lineStart);
    for (std::size_t index = lineStart; index < text.size();) {
        // Nearly every unit of a cyphertext is a symbol, which needs no decoding. There is room
        // for one symbol a unit; only a typographic character that stands for more makes more.
        if (isSymbol(unitValue(text[index]))) {
            const std::size_t run = copySymbols(text.data() + index, text.size() - index,
                                                read.given.data() + givenCount);
            givenCount += run;
            index += run;
            continue;
        }
        const CodePoint point = codePointAt(text, index);
        std::size_t units = point.units;
        if (isLineBreak(point.value)) {
            if (point.value == U'\r' && index + 1 < text.size() && text[index + 1] == u'\n')
                ++units;
            if (structure && structure->trailingSpaces) {
                // Spaces that the line ends with, as far back as the last site.
                std::size_t spaces = 0;
                while (spaces < givenCount - read.sites.back().at && spaces < index &&
                       text[index - spaces - 1] == u' ')
                    ++spaces;
                if (spaces > 0) {
                    givenCount -= spaces;
                    Site site{SiteKind::stripped, givenCount, {index - spaces, spaces}, 0, {}, 0};
                    site.stripped = MendKind::extraCharacter;
                    read.sites.push_back(site);
                }
            }
            // Breaks in a row are one site: a blank line is as much a mark as a single break.
            if (!read.sites.empty() && read.sites.back().kind == SiteKind::lineBreak &&
                read.sites.back().at == givenCount) {
                read.sites.back().place.length = index + units - read.sites.back().place.start;
            } else {
                read.sites.push_back({SiteKind::lineBreak, givenCount, {index, units}, 0, {}, 0});
            }
            read.reflowed = read.reflowed || givenCount - lineGiven > layoutLineLength;
            if (givenCount > lineGiven)
                lines.emplace_back(lineGiven, givenCount);
            lineGiven = givenCount;
            index += units;
            stripPrefix(index);
            continue;
        } else {
            Site site{SiteKind::foreign, givenCount, {index, units}, 0, {}, 0};
            if (const Typographic* entry = mending ? typographicOf(point.value) : nullptr) {
                site.replaced = entry->usual.size();
                site.others = entry->others;
                const std::size_t needed = givenCount + entry->usual.size() + text.size() - index;
                if (needed > read.given.size())
                    read.given.resize(std::max(needed, 2 * read.given.size()));
                for (const char symbol : entry->usual)
                    read.given[givenCount++] = symbol;
                read.typographicSeen = true;
            }
            read.sites.push_back(std::move(site));
        }
        index += units;
    }
    read.reflowed = read.reflowed || (lineGiven > 0 && givenCount - lineGiven > layoutLineLength);
    read.given.resize(givenCount);
    // Laid out: every line before a break ends where the layout ends it, save one that a damage
    // left a symbol or three short; two that do not, and the lines were laid out anew.
    std::size_t otherLines = 0;
    bool damagedLine = true;
    for (const auto& [start, end] : lines) {
        if (givenCount - start <= layoutLineLength)
            continue;
        // Read no further than the next line's start needs: a run of digits is read to its end
        // for a numbered list, which would read a long one once for every line in it.
        const std::size_t laidOutLength =
            laidOutLineAt(std::string_view(read.given).substr(start, 2 * layoutLineLength), 0);
        if (end - start == laidOutLength)
            continue;
        ++otherLines;
        damagedLine = end - start < laidOutLength && end - start + 3 >= laidOutLength;
    }
    read.reflowed = read.reflowed || otherLines >= 2;
    const bool laidOut = !read.reflowed && !lines.empty() && (otherLines == 0 || damagedLine);
    for (Site& site : read.sites) {
        if (site.kind == SiteKind::start || site.kind == SiteKind::lineBreak)
            site.quote = quoteAt(read.given, site.at);
        site.laidOut = laidOut && site.kind == SiteKind::lineBreak;
    }
    return read;
}

ReadCyphertext readCyphertext(std::u16string_view text, const Structure* structure, bool mending) {
    return readUnits(text, structure, mending);
}

ReadCyphertext readCyphertext(std::string_view asciiText, const Structure* structure,
                              bool mending) {
    return readUnits(asciiText, structure, mending);
}

} // namespace textRules::mending
