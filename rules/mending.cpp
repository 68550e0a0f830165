#include "mending.h"

#include "alphabet.h"
#include "clsCoder.h"
#include "cyphertextLayout.h"
#include "secureWipe.h"
#include "textModel.h"
#include "unicodeText.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace textRules {

namespace {

// How far back a window looks for the turn from text into noise, how far ahead an edit must read
// as text again, and the least of that which is judged at all (an edit near the very end is
// not, since a few symbols read as text by chance).
constexpr std::size_t windowLength = 16;
constexpr std::size_t lookAhead = 32;
constexpr std::size_t leastLookAhead = 16;
constexpr std::size_t shortestTail = 8;
constexpr std::size_t shortestAnywhereTail = 8;
// In score units. Text scores about +12 a symbol and noise about -20: a window below zero has
// turned to noise, one at a bit a symbol has turned back, and an edit must beat leaving things as
// they are by well over what chance gives.
constexpr int bit = scoreUnitsPerBit;
constexpr int textPerSymbol = 1 * bit;
constexpr int editMargin = 12 * bit;
// Two places for one edit whose readings differ by less than this are as likely as each other.
constexpr int uncertainMargin = 4 * bit;
// The last few symbols are uncertain where an edit among them would make them read better by
// this: over texts in the program's languages about one clean ending in two hundred does, while
// of a lost symbol that leaves four to eight random symbols at the end, four in five are told.
constexpr int tailMargin = 8 * bit;
// What a symbol counts towards noise is its score below a bit; a climb of uncertainScore is the
// least that the scan for noise keeps (see scanForNoise).
constexpr int noiseBias = 1 * bit;
constexpr int uncertainScore = 16 * bit;
constexpr int unreadableScore = 24 * bit;
// What each edit costs before it is weighed: an edit that fits what mail and chat do where they
// leave marks is cheap, a character lost or added anywhere costs more.
constexpr int sitePrior = 1 * bit;
constexpr int anywherePrior = 6 * bit;

// The alphabet value of a character known to be a symbol, without the check that symbolValue
// makes: the mender's loop takes it for every symbol of a text.
std::int16_t valueOf(char symbol) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(symbol) - firstSymbol + 1);
}

// The score of a message's last symbol. The text model is trained on running text, where '!' and
// '?' are rare, while a message often ends with one ("Merci!", "ok?"): a mark that ends a
// sentence scores there as the likeliest of them would.
int lastSymbolScore(std::int16_t previous, std::int16_t value) {
    const char symbol = valueSymbol(value);
    if (symbol != '.' && symbol != '!' && symbol != '?')
        return symbolScore(previous, value);
    return std::max({symbolScore(previous, symbolValue('.')),
                     symbolScore(previous, symbolValue('!')),
                     symbolScore(previous, symbolValue('?'))});
}

enum class SiteKind { start, lineBreak, foreign, stripped };

// A place where mail, chat or a word processor leave marks, before the given symbol `at`.
struct Site {
    SiteKind kind;
    std::size_t at;
    TextPlace place;
    // The given symbols from `at` that stand for a typographic character.
    std::size_t replaced = 0;
    // Its other readings.
    std::span<const std::string_view> others;
    // The given symbols from `at` that look like reply quoting ('>' and spaces).
    std::size_t quote = 0;
    // For a stripped site (what the lines' structure showed a transport added): what leaving it
    // out is.
    MendKind stripped = MendKind::replyQuote;
    // For a line break of a laid-out text: no space can have been lost there, since a laid-out
    // line never ends or starts with one.
    bool laidOut = false;
};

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

const Typographic* typographicOf(char32_t character) {
    for (const Typographic& entry : typographic)
        if (entry.characters.find(character) != std::u32string_view::npos)
            return &entry;
    return nullptr;
}

bool isLineBreak(char32_t character) {
    return character == U'\n' || character == U'\r' || character == 0x85 || character == 0x2028 ||
           character == 0x2029;
}

// The box as the mender reads it. A given symbol is a symbol of the box, or one of the symbols
// that a typographic character most likely replaced. Where each stands in the box follows from
// the sites, since between two sites the given symbols take one unit each; one byte a symbol
// rather than a place keeps a long text's reading in the cache.
struct ReadCyphertext {
    std::string given;
    std::vector<Site> sites;
    // Whether a typographic character stands for symbols, so that the given symbols are not the
    // symbols that the cipher takes.
    bool typographicSeen = false;
    // Whether a text of several lines has one that holds more symbols than a laid-out one, or
    // two lines that end where the layout would not have ended them: a paragraph reflowed
    // (joined with spaces and broken again), where a break may also have moved a space. A
    // laid-out text's lines often end a symbol or three after a space, and its own odd
    // stretches are no sign of a reflow; read as moved, they would be rewritten.
    bool reflowed = false;
};

// No mail program quotes deeper than this; reading further would read a run of '>' once for
// every line break in it.
constexpr std::size_t longestQuote = 16;

// The given symbols from `at` that look like reply quoting: '>' with an optional space after it,
// as often as it comes, up to longestQuote.
std::size_t quoteAt(std::string_view given, std::size_t at) {
    std::size_t length = 0;
    while (at + length < given.size() && length < longestQuote && given[at + length] == '>') {
        ++length;
        if (at + length < given.size() && given[at + length] == ' ')
            ++length;
    }
    return length;
}

// What a transport did to every line alike, read from the lines themselves: a prefix of '>',
// spaces and tabs that every line with symbols starts with (reply quoting, an indent), and spaces
// after every line but the last (flowed mail). A laid-out cyphertext has neither, since no line
// of it starts or ends with a space or starts with '>'.
struct Structure {
    std::u16string prefix;
    bool trailingSpaces = false;

    bool any() const { return !prefix.empty() || trailingSpaces; }
};

bool isQuoteUnit(char16_t unit) { return unit == u'>' || unit == u' ' || unit == u'\t'; }

Structure findStructure(std::u16string_view text) {
    Structure structure;
    std::size_t lines = 0;
    std::size_t endingInSpace = 0;
    bool lastEndsInSpace = false;
    bool first = true;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find(u'\n', start), text.size());
        std::u16string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        std::size_t lead = 0;
        while (lead < line.size() && isQuoteUnit(line[lead]))
            ++lead;
        if (lead < line.size()) {
            if (first) {
                structure.prefix = line.substr(0, lead);
                first = false;
            } else {
                std::size_t common = 0;
                while (common < structure.prefix.size() && common < lead &&
                       structure.prefix[common] == line[common])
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

ReadCyphertext readCyphertext(std::u16string_view text, const Structure* structure = nullptr,
                              bool mending = true) {
    ReadCyphertext read;
    read.given.resize(text.size());
    std::size_t givenCount = 0;
    read.sites.push_back({SiteKind::start, 0, {0, 0}, 0, {}, 0});
    // The structure's prefix at a line's start, as much of it as the line has.
    const auto stripPrefix = [&](std::size_t& index) {
        if (!structure || structure->prefix.empty())
            return;
        std::size_t length = 0;
        while (length < structure->prefix.size() && index + length < text.size() &&
               text[index + length] == structure->prefix[length])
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
        if (isSymbol(static_cast<char32_t>(text[index]))) {
            char* const given = read.given.data();
            do
                given[givenCount++] = static_cast<char>(text[index++]);
            while (index < text.size() && isSymbol(static_cast<char32_t>(text[index])));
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

// One part of an edit: symbols left out, symbols put back that are known (a space eaten by a
// wrap, the symbols a typographic character replaced), symbols put back that are lost.
struct Step {
    MendKind kind;
    std::size_t skip = 0;
    std::string_view insert;
    std::size_t lost = 0;
};

struct Edit {
    std::array<Step, 2> steps;
    std::size_t stepCount = 0;
    int prior = 0;
    // The mend's place in the cyphertext is the site's (a typographic character, a line break)
    // rather than that of the symbols it touches.
    bool atSite = false;

    Edit& add(Step step) {
        steps[stepCount++] = step;
        return *this;
    }
};

std::vector<Edit> anywhereEdits() {
    std::vector<Edit> edits;
    for (std::size_t count = 1; count <= 3; ++count) {
        const int prior = anywherePrior + static_cast<int>(count - 1) * 2 * bit;
        edits.push_back(Edit{}.add({MendKind::lostCharacter, 0, {}, count}));
        edits.back().prior = prior;
        edits.push_back(Edit{}.add({MendKind::extraCharacter, count, {}, 0}));
        edits.back().prior = prior;
    }
    return edits;
}

const std::vector<Edit>& editsAnywhere() {
    static const std::vector<Edit> edits = anywhereEdits();
    return edits;
}

std::vector<Edit> siteEdits(const Site& site) {
    std::vector<Edit> edits;
    auto push = [&edits](Edit edit, int prior, bool atSite) {
        edit.prior = prior;
        edit.atSite = atSite;
        edits.push_back(edit);
    };
    constexpr std::string_view spaces = "   ";
    switch (site.kind) {
    case SiteKind::start:
        for (std::size_t count = 1; count <= 3; ++count)
            push(Edit{}.add({MendKind::trimmedSpace, 0, spaces.substr(0, count), 0}),
                 sitePrior * static_cast<int>(count), false);
        if (site.quote > 0)
            push(Edit{}.add({MendKind::replyQuote, site.quote, {}, 0}), sitePrior, false);
        break;
    case SiteKind::lineBreak:
        for (std::size_t quote : {std::size_t{0}, site.quote}) {
            for (std::size_t count = 0; count <= (site.laidOut ? 0 : 3); ++count) {
                if (count == 0 && quote == 0)
                    continue;
                Edit edit;
                if (count > 0)
                    edit.add({count == 1 ? MendKind::wrappedSpace : MendKind::trimmedSpace, 0,
                              spaces.substr(0, count), 0});
                if (quote > 0)
                    edit.add({MendKind::replyQuote, quote, {}, 0});
                push(edit, sitePrior * static_cast<int>(std::max<std::size_t>(count, 1)), false);
            }
            if (site.quote == 0)
                break;
        }
        break;
    case SiteKind::stripped:
        break;
    case SiteKind::foreign:
        for (const std::string_view other : site.others)
            push(Edit{}.add({MendKind::typographic, site.replaced, other, 0}), sitePrior, true);
        if (site.replaced > 0)
            push(Edit{}.add({MendKind::extraCharacter, site.replaced, {}, 0}), 2 * sitePrior, true);
        push(Edit{}.add({MendKind::changedCharacter, site.replaced, {}, 1}), 2 * sitePrior, true);
        break;
    }
    return edits;
}

std::int16_t decryptValue(std::int16_t symbol, std::int16_t key) {
    const int difference = symbol - key;
    return static_cast<std::int16_t>(difference <= 0 ? difference + alphabetSize : difference);
}

// The keystream, drawn once as far as the mender looks, one byte a value: encrypting 'z' (value
// 91) gives each key value as the symbol of that value.
class Keystream {
public:
    Keystream(std::string_view key, std::size_t length) {
        coder.newCoding(key);
        grow(length);
    }
    // With the cyphertext it gives the plaintext: wiped, as every copy of it on the way is.
    ~Keystream() { secureWipe(drawn); }
    Keystream(const Keystream&) = delete;
    Keystream& operator=(const Keystream&) = delete;
    std::int16_t at(std::size_t index) {
        if (index >= drawn.size()) [[unlikely]]
            grow(index + 1 + drawn.size() / 8);
        return valueOf(drawn[index]);
    }
    // The values from `from`, `count` of them drawn at least, as symbols.
    const char* from(std::size_t from, std::size_t count) {
        if (from + count > drawn.size())
            grow(from + count + drawn.size() / 8);
        return drawn.data() + from;
    }

private:
    // In pieces, so that the 'z's to encrypt stay in the cache and no long text of them is made.
    void grow(std::size_t length) {
        static const std::string zs(4096, 'z');
        reserveWiping(drawn, length);
        while (drawn.size() < length) {
            std::string piece = coder.encrypt(std::string_view(zs).substr(0, length - drawn.size()));
            drawn += piece;
            secureWipe(piece);
        }
    }
    clsCoder coder;
    std::string drawn;
};

// Where the decryption stands before a given symbol: the keystream value it takes and the
// plaintext symbol before it.
struct Position {
    std::size_t stream = 0;
    std::int16_t previous = 0;
};

struct Candidate {
    std::optional<Edit> edit;
    std::size_t at = 0;
    int total = std::numeric_limits<int>::min();
};

class Mender {
public:
    Mender(const ReadCyphertext& read, Keystream& keystream, bool mend = true)
        : given(read.given), sites(read.sites), keys(keystream), mending(mend),
          reflowed(read.reflowed) {
        mendLimit = given.size() / 4 + 8;
        plaintext.reserve(given.size() + 8);
    }

    void run();

    // Where a stretch of the plaintext came from in the box: between two mends the plaintext
    // and the given symbols go in step.
    TextPlace boxPlaceOf(TextPlace stretch) const {
        const auto givenAt = [this](std::size_t index) {
            // The last mend that ends at or before `index` in the plaintext.
            std::size_t from = 0;
            std::size_t fromGiven = 0;
            const auto after = std::upper_bound(
                mends.begin(), mends.end(), index, [](std::size_t at, const Mend& mend) {
                    return at < mend.plaintext.start + mend.plaintext.length;
                });
            if (after != mends.begin()) {
                const std::size_t mend = static_cast<std::size_t>(after - mends.begin()) - 1;
                from = mends[mend].plaintext.start + mends[mend].plaintext.length;
                fromGiven = mendEnds[mend];
            }
            return std::min(given.size(), fromGiven + (index - from));
        };
        const std::size_t first = givenAt(stretch.start);
        const std::size_t last = givenAt(stretch.start + stretch.length);
        return placeOf(first, last > first ? last - first : 0);
    }

    std::u16string plaintext;
    std::vector<Mend> mends;
    // For each mend, the given symbol after it, so that a place in the plaintext can be found in
    // the box.
    std::vector<std::size_t> mendEnds;
    // Places in the plaintext where an edit read better but was not made, since in a laid-out
    // text the symbols may as well be the message's own, or since too few symbols are left after
    // it to confirm it: shown as they are, and as uncertain.
    std::vector<TextPlace> doubted;
    // The score of the plaintext as judgeText scores it, kept only while there is no mend (a
    // rewind always leads to one).
    long totalScore = 0;
    // Whether, while there is no mend, the count towards noise that scanForNoise makes ever
    // climbed as far as a stretch it reports, and where it ends: if it never did and ends low, a
    // clean text's plaintext needs no second pass.
    bool climbed = false;
    long noiseClimb = 0;

private:
    struct Reading {
        int score = 0;
        std::size_t count = 0;
    };
    // The score of `count` given symbols from `from` (fewer at the end), read from `position`.
    // Out of line: the searches call it from many places, and inlined copies of it are most of
    // the size the mender adds to the web page.
    [[gnu::noinline]] Reading readAhead(std::size_t from, Position start, std::size_t count) {
        Reading reading;
        const std::size_t end = std::min(given.size(), from + count);
        for (std::size_t index = from; index < end; ++index) {
            const std::int16_t value = decryptValue(valueOf(given[index]), keys.at(start.stream++));
            reading.score += symbolScore(start.previous, value);
            start.previous = value;
        }
        reading.count = end > from ? end - from : 0;
        return reading;
    }
    // Whether what follows an edit at `at` reads as text: as far as lookAhead, but no further
    // than the next line break, where mail and chat may have done their next damage (a short
    // line of a quoted reply), and not less than leastLookAhead. At a site, where the damage
    // is likeliest, the last line may be shorter: nothing follows it that could read either way.
    [[gnu::noinline]] bool readsAsText(std::size_t at, Position from, bool atSite) {
        std::size_t length = lookAhead;
        const auto after =
            std::upper_bound(sites.begin(), sites.end(), at,
                             [](std::size_t place, const Site& site) { return place < site.at; });
        const auto lineBreak = std::find_if(
            after, sites.end(), [](const Site& site) { return site.kind == SiteKind::lineBreak; });
        if (lineBreak != sites.end())
            length = std::clamp(lineBreak->at - at, leastLookAhead, lookAhead);
        const Reading reading = readAhead(at, from, length);
        const bool toTheEnd = at + reading.count == given.size();
        // A short end is judged with what is left only after a stretch long enough to have
        // shown the message to be text: in a short message that is itself random, a few
        // symbols read as text by chance after some edit.
        const std::size_t least = !toTheEnd ? leastLookAhead
                                  : atSite   ? shortestTail
                                  : at >= 2 * lookAhead ? shortestAnywhereTail
                                                        : leastLookAhead;
        // A short end reads as text by chance more often, so it must read as text well: an
        // edit there that does not is left for the scan to call uncertain.
        const int perSymbol = toTheEnd && reading.count < leastLookAhead && !atSite
                                  ? 2 * textPerSymbol
                                  : textPerSymbol;
        return reading.count >= least &&
               reading.score >= perSymbol * static_cast<int>(reading.count);
    }
    // Where an edit at `at` leaves the decryption, and the score of the symbols it puts back.
    struct Landing {
        std::size_t at;
        Position position;
        int score;
    };
    [[gnu::noinline]] std::optional<Landing> land(const Edit& edit, std::size_t at,
                                                  Position from) {
        int score = 0;
        for (std::size_t step = 0; step < edit.stepCount; ++step) {
            const Step& part = edit.steps[step];
            for (const char symbol : part.insert) {
                const std::int16_t value = decryptValue(valueOf(symbol), keys.at(from.stream++));
                score += symbolScore(from.previous, value);
                from.previous = value;
            }
            if (part.lost > 0) {
                from.stream += part.lost;
                from.previous = 0;
            }
            at += part.skip;
        }
        if (at > given.size())
            return std::nullopt;
        return Landing{at, from, score};
    }

    void processSite(const Site& site);
    bool mendTailQuote();
    bool mendTail();
    void doubtTail();
    bool search(std::size_t last);
    struct Tried;
    bool searchPair(std::size_t first, std::size_t last, const std::vector<Tried>& singles);
    void advanceTo(std::size_t stop);
    bool mendMovedSpace(const Site& site);
    bool readTo(std::size_t stop);
    void apply(const Edit& edit, const Site* site);
    void rewind(std::size_t at);
    TextPlace placeOf(std::size_t from, std::size_t count) const;
    TextPlace placeOfGiven(std::size_t index) const;

    // What the mender knew before it read a given symbol, kept for as long as an edit may go
    // back to it: a search reaches windowLength + 4 symbols back and the quote of a short last
    // line windowLength + leastLookAhead. Kept for the last few symbols only, since a long
    // text's worth costs more in page faults than all the mending; and
    // kept in two parts, since the loop over the symbols writes one of them for every symbol:
    // for each symbol, the plaintext symbol before it and its score; for each stretch read in
    // one go, in which the keystream and the plaintext advance with the given symbols and the
    // mends stay as they are, where it began.
    struct Before {
        Position position;
        std::size_t plaintextSize;
        std::size_t mendCount;
    };
    struct Stretch {
        std::size_t first;
        Position position;
        std::size_t plaintextSize;
        std::size_t mendCount;
    };
    static constexpr std::size_t historyLength = 128;
    static_assert((historyLength & (historyLength - 1)) == 0 &&
                  historyLength > 2 * (windowLength + leastLookAhead));
    // A stretch holds one symbol at least, so the stretches of the last historyLength symbols
    // are among the last historyLength stretches.
    std::size_t stretchOf(std::size_t index) const {
        assert(index < next && index + historyLength > next);
        std::size_t newest = stretchCount;
        while (stretches[(newest - 1) % historyLength].first > index) {
            --newest;
            assert(newest > 0 && stretchCount - newest < historyLength);
        }
        return newest - 1;
    }
    Before before(std::size_t index) const {
        const Stretch& stretch = stretches[stretchOf(index) % historyLength];
        const std::size_t offset = index - stretch.first;
        // Inside a stretch the symbol before is the plaintext's last.
        const std::int16_t previous =
            offset == 0 ? stretch.position.previous
                        : valueOf(static_cast<char>(plaintext[stretch.plaintextSize + offset - 1]));
        return {{stretch.position.stream + offset, previous},
                stretch.plaintextSize + offset,
                stretch.mendCount};
    }
    int scoreAt(std::size_t index) const {
        assert(index < next && index + historyLength > next);
        return scores[index % historyLength];
    }
    Position positionAt(std::size_t index) const { return before(index).position; }

    std::string_view given;
    const std::vector<Site>& sites;
    Keystream& keys;
    std::array<std::int8_t, historyLength> scores{};
    std::array<Stretch, historyLength> stretches{};
    std::size_t stretchCount = 0;

    std::size_t next = 0; // the next given symbol
    Position position;
    std::size_t nextSite = 0;
    std::size_t windowStart = 0;
    int windowScore = 0;
    bool inText = true; // a message starts as text until it reads otherwise
    bool tailDone = false;
    bool tailSearched = false;
    bool tailDoubted = false;
    bool mending;
    // Searches for two edits together weigh some thousand readings each: they are rationed by
    // the length of the text, so that a box that needs one at every turn still costs a bounded
    // amount a symbol.
    std::size_t pairSearches = 0;
    bool reflowed;
    std::size_t movedThrough = 0;
    std::size_t mendLimit;
};

// Between two sites the given symbols take one unit each; those that stand for a typographic
// character take its place.
TextPlace Mender::placeOfGiven(std::size_t index) const {
    const auto after =
        std::upper_bound(sites.begin(), sites.end(), index,
                         [](std::size_t at, const Site& site) { return at < site.at; });
    // The start is a site at 0, so there is always one at or before the symbol.
    const Site& site = *std::prev(after);
    if (index < site.at + site.replaced)
        return site.place;
    return {site.place.start + site.place.length + (index - site.at - site.replaced), 1};
}

TextPlace Mender::placeOf(std::size_t from, std::size_t count) const {
    if (from >= given.size()) {
        if (given.empty())
            return {0, 0};
        const TextPlace last = placeOfGiven(given.size() - 1);
        return {last.start + last.length, 0};
    }
    const TextPlace first = placeOfGiven(from);
    if (count == 0)
        return {first.start, 0};
    const TextPlace last = placeOfGiven(std::min(from + count, given.size()) - 1);
    return {first.start, last.start + last.length - first.start};
}

void Mender::apply(const Edit& edit, const Site* site) {
    for (std::size_t step = 0; step < edit.stepCount; ++step) {
        const Step& part = edit.steps[step];
        Mend mend{part.kind, placeOf(next, part.skip), {plaintext.size(), 0}};
        if (!part.insert.empty() || part.lost > 0)
            mend.cyphertext = placeOf(next, 0);
        if (site && (edit.atSite || site->kind == SiteKind::lineBreak) &&
            part.kind != MendKind::replyQuote)
            mend.cyphertext = site->place;
        for (const char symbol : part.insert) {
            const std::int16_t value = decryptValue(valueOf(symbol), keys.at(position.stream++));
            plaintext.push_back(static_cast<char16_t>(valueSymbol(value)));
            position.previous = value;
        }
        if (part.lost > 0) {
            plaintext.insert(plaintext.end(), part.lost, lostMark);
            position.stream += part.lost;
            position.previous = 0;
        }
        mend.plaintext.length = plaintext.size() - mend.plaintext.start;
        next += part.skip;
        mends.push_back(mend);
        mendEnds.push_back(next);
    }
    if (edit.steps[0].skip + edit.steps[0].insert.size() + edit.steps[0].lost > 0) {
        windowStart = std::max(windowStart, next);
        windowScore = 0;
    }
}

// A typographic character is read as the symbols it most likely replaced; its other readings are
// weighed with every other edit once the decryption turns to noise.
void Mender::processSite(const Site& site) {
    if (site.kind == SiteKind::stripped) {
        mends.push_back({site.stripped, site.place, {plaintext.size(), 0}});
        mendEnds.push_back(site.at);
        return;
    }
    if (site.replaced == 0)
        return;
    mends.push_back({MendKind::typographic, site.place, {plaintext.size(), site.replaced}});
    mendEnds.push_back(site.at + site.replaced);
}

void Mender::rewind(std::size_t at) {
    const Before then = before(at);
    // The stretches after the one that holds `at` were read on a path now left.
    stretchCount = stretchOf(at) + 1;
    next = at;
    position = then.position;
    plaintext.resize(then.plaintextSize);
    mends.resize(then.mendCount);
    mendEnds.resize(then.mendCount);
    while (!doubted.empty() && doubted.back().start >= plaintext.size())
        doubted.pop_back();
    while (nextSite > 0 && sites[nextSite - 1].at > at)
        --nextSite;
}

// An edit tried in a search: where, which of that place's edits, where it lands, the total of
// the stretch with it and the score of the symbols before it.
struct Mender::Tried {
    std::size_t at;
    std::size_t which;
    Edit edit;
    const Site* site;
    Landing landing;
    int total;
    int prefix;
};

// Reads on to `stop` with nothing judged on the way, taking the sites passed as run does.
void Mender::advanceTo(std::size_t stop) {
    while (next < stop) {
        while (nextSite < sites.size() && sites[nextSite].at <= next) {
            const Site& site = sites[nextSite++];
            if (site.at == next)
                processSite(site);
        }
        const std::size_t until =
            std::min(stop, nextSite < sites.size() ? sites[nextSite].at : given.size());
        windowStart = until;
        readTo(until);
    }
}

// Two damages a few symbols apart (a lost symbol near the space that joined two lines, an eaten
// space beside an added one where a paragraph was reflowed) leave no single edit after which the
// text reads: the best few edits are each tried with every edit a little after them.
bool Mender::searchPair(std::size_t first, std::size_t last, const std::vector<Tried>& singles) {
    constexpr std::size_t firstEdits = 6;
    constexpr std::size_t secondReach = 24;
    if (singles.empty() || (pairSearches + 1) * 4096 > given.size() + 65536)
        return false;
    ++pairSearches;
    const std::size_t end = std::min(given.size(), last + 1 + secondReach + lookAhead);
    int asIs = 0;
    for (std::size_t index = first; index <= last; ++index)
        asIs += scoreAt(index);
    asIs += readAhead(last + 1, position, end - last - 1).score;
    // How far the keystream stands from the given symbols as things are.
    const std::size_t asIsOffset = position.stream - (last + 1);

    std::vector<const Tried*> order;
    for (const Tried& each : singles)
        order.push_back(&each);
    const std::size_t kept = std::min(firstEdits, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept),
                      order.end(),
                      [](const Tried* one, const Tried* other) { return one->total > other->total; });
    order.resize(kept);

    struct Pair {
        const Tried* first = nullptr;
        std::size_t at = 0;
        Edit edit;
        const Site* site = nullptr;
        int total = std::numeric_limits<int>::min();
        bool reads = false;
    } best;
    // Every pair tried, so that those that read nearly as well as the best show how far its
    // place is in doubt.
    struct TriedPair {
        const Tried* first;
        std::size_t at;
        int total;
    };
    std::vector<TriedPair> triedPairs;
    struct Refused {
        std::size_t from = 0;
        std::size_t to = 0;
        int total = std::numeric_limits<int>::min();
    } refused;
    // What mail and chat do: one of the two is at a line break or the start, or leaves out a
    // space (the one that joined two lines, or that a reflow added); two edits anywhere would
    // also find a reading in a message that is itself random.
    const auto likely = [this](const Edit& edit, const Site* site, std::size_t at) {
        return (site && site->kind != SiteKind::foreign) ||
               (edit.steps[0].kind == MendKind::extraCharacter && given[at] == ' ');
    };
    for (const Tried* one : order) {
        if (one->site && one->site->kind == SiteKind::foreign)
            continue;
        const bool firstLikely = likely(one->edit, one->site, one->at);
        Position from = one->landing.position;
        int between = 0;
        const std::size_t secondEnd = std::min(end - 1, one->landing.at + secondReach);
        auto site = std::lower_bound(sites.begin(), sites.end(), one->landing.at,
                                     [](const Site& each, std::size_t at) { return each.at < at; });
        for (std::size_t at = one->landing.at; at <= secondEnd; ++at) {
            // Between the two the text must read as well: two wrong edits around a stretch of
            // noise would otherwise pass for two right ones.
            if (between < -uncertainMargin)
                break;
            const auto tryEdit = [&](const Edit& edit, const Site* editSite) {
                if (!firstLikely && !likely(edit, editSite, at))
                    return;
                const std::optional<Landing> landing = land(edit, at, from);
                if (!landing || landing->at >= end)
                    return;
                const Reading rest = readAhead(landing->at, landing->position, end - landing->at);
                const int total = one->prefix + one->landing.score - one->edit.prior + between +
                                  landing->score + rest.score - edit.prior;
                // Two edits that leave the keystream where it was (a space added here, one eaten
                // there) change only the symbols between them, and what follows reads as it did.
                // Outside a reflowed text they must turn a stretch long enough to judge into
                // text, not merely into something less odd: else an odd stretch of the message
                // itself (a code, an address) would be rewritten. The stretch is doubted instead.
                // A reflow moves spaces a few symbols at a time.
                if (!reflowed && landing->position.stream - landing->at == asIsOffset) {
                    const std::size_t span = at - one->landing.at;
                    const int spanScore = one->landing.score + between + landing->score;
                    const int perSymbol =
                        span < leastLookAhead ? 2 * textPerSymbol : textPerSymbol;
                    if (span < shortestJudged || spanScore < perSymbol * static_cast<int>(span)) {
                        if (total > refused.total)
                            refused = {one->at, landing->at, total};
                        return;
                    }
                }
                triedPairs.push_back({one, at, total});
                if (total > best.total) {
                    best = {one, at, edit, editSite, total,
                            readsAsText(landing->at, landing->position, editSite != nullptr)};
                }
            };
            for (const Edit& edit : editsAnywhere())
                tryEdit(edit, nullptr);
            for (; site != sites.end() && site->at == at; ++site)
                if (site->kind == SiteKind::start || site->kind == SiteKind::lineBreak)
                    for (const Edit& edit : siteEdits(*site))
                        tryEdit(edit, &*site);
            const std::int16_t value =
                decryptValue(valueOf(given[at]), keys.at(from.stream++));
            between += symbolScore(from.previous, value);
            from.previous = value;
        }
    }
    if (!best.first || !best.reads || best.total < asIs + 2 * editMargin) {
        if (refused.total >= asIs + 2 * editMargin) {
            // The given symbols from `last` on are not read yet: as they stand, each takes one
            // place of the plaintext.
            const std::size_t start = before(refused.from).plaintextSize;
            doubted.push_back({start, plaintext.size() + (refused.to - (last + 1)) - start});
        }
        return false;
    }
    const Tried chosen = *best.first;
    const Pair second = best;
    rewind(chosen.at);
    if (chosen.edit.atSite && chosen.site && !mends.empty() &&
        mends.back().kind == MendKind::typographic &&
        mends.back().cyphertext.start == chosen.site->place.start) {
        mends.pop_back();
        mendEnds.pop_back();
    }
    const std::size_t plaintextAt = plaintext.size();
    apply(chosen.edit, chosen.site);
    advanceTo(second.at);
    apply(second.edit, second.site);
    // Another pair that reads nearly as well: what lies between the two is uncertain, and as far
    // before and after as that pair's edits reach.
    std::size_t earliest = chosen.at;
    std::size_t latest = second.at;
    bool near = false;
    for (const TriedPair& each : triedPairs) {
        if (each.total + uncertainMargin < best.total ||
            (each.first == second.first && each.at == second.at))
            continue;
        near = true;
        earliest = std::min(earliest, each.first->at);
        latest = std::max(latest, each.at);
    }
    if (near) {
        const std::size_t start = plaintextAt - std::min(plaintextAt, chosen.at - earliest);
        mends.back().uncertain = {
            start, std::max<std::size_t>(plaintext.size() + (latest - second.at) - start, 1)};
    }
    windowStart = std::max(next, second.at + 1);
    windowScore = 0;
    return true;
}

bool Mender::search(std::size_t last) {
    if (!mending || mends.size() >= mendLimit)
        return false;
    const std::size_t reach = windowLength + 4;
    const std::size_t first = std::max(windowStart, last + 1 > reach ? last + 1 - reach : 0);
    const std::size_t end = std::min(given.size(), last + 1 + lookAhead);
    int prefix = 0;
    for (std::size_t index = first; index <= last; ++index)
        prefix += scoreAt(index);
    const int asIs = prefix + readAhead(last + 1, position, end - last - 1).score;

    Candidate best;
    std::size_t bestIndex = 0;
    const Site* bestSite = nullptr;
    std::vector<Tried> tried;
    bool bestReads = false;
    prefix = 0;
    auto site = std::lower_bound(sites.begin(), sites.end(), first,
                                 [](const Site& each, std::size_t at) { return each.at < at; });
    std::vector<std::pair<Edit, const Site*>> edits;
    for (std::size_t at = first; at <= last; ++at) {
        edits.clear();
        for (const Edit& edit : editsAnywhere())
            edits.emplace_back(edit, nullptr);
        for (; site != sites.end() && site->at == at; ++site)
            for (const Edit& edit : siteEdits(*site))
                edits.emplace_back(edit, &*site);
        for (std::size_t which = 0; which < edits.size(); ++which) {
            const auto& [edit, editSite] = edits[which];
            const std::optional<Landing> landing = land(edit, at, positionAt(at));
            if (!landing || landing->at >= end)
                continue;
            const Reading rest = readAhead(landing->at, landing->position, end - landing->at);
            const int total = prefix + landing->score + rest.score - edit.prior;
            tried.push_back({at, which, edit, editSite, *landing, total, prefix});
            if (total > best.total) {
                best = {edit, at, total};
                bestIndex = which;
                bestSite = editSite;
                bestReads = readsAsText(landing->at, landing->position, editSite != nullptr);
            }
        }
        prefix += scoreAt(at);
    }
    if (!best.edit || !bestReads || best.total < asIs + editMargin)
        return searchPair(first, last, tried);
    const Edit chosen = *best.edit;
    rewind(best.at);
    // Another reading of a typographic character takes the place of the usual one.
    if (chosen.atSite && bestSite && !mends.empty() && mends.back().kind == MendKind::typographic &&
        mends.back().cyphertext.start == bestSite->place.start) {
        mends.pop_back();
        mendEnds.pop_back();
    }
    const std::size_t plaintextAt = plaintext.size();
    apply(chosen, bestSite);
    // Another edit, here or a little before or after, that reads nearly as well: the model of
    // symbol pairs cannot tell which it was, so the characters between are uncertain.
    std::size_t earliest = best.at;
    std::size_t latest = best.at;
    bool near = false;
    for (const Tried& each : tried) {
        if (each.total + uncertainMargin < best.total ||
            (each.at == best.at && each.which == bestIndex && each.site == bestSite))
            continue;
        near = true;
        earliest = std::min(earliest, each.at);
        latest = std::max(latest, each.at);
    }
    if (near) {
        const std::size_t put = std::max<std::size_t>(plaintext.size() - plaintextAt, 1);
        const std::size_t start = plaintextAt - (best.at - earliest);
        mends.back().uncertain = {start, put + (latest - best.at) + (best.at - earliest)};
    }
    // Never the same place twice: a lost symbol leaves `next` where it was.
    windowStart = std::max(windowStart, best.at + 1);
    windowScore = 0;
    return true;
}

// A reply quotes every line, but the last line may be too short to judge: once quoting has been
// found, a quote left at a line start in the unjudged tail is taken for quoting too.
bool Mender::mendTailQuote() {
    if (!mending || tailDone || std::none_of(mends.begin(), mends.end(), [](const Mend& mend) {
            return mend.kind == MendKind::replyQuote;
        }))
        return false;
    tailDone = true;
    for (auto site = sites.rbegin(); site != sites.rend(); ++site) {
        if (site->kind != SiteKind::lineBreak || site->at < windowStart)
            break;
        if (site->quote == 0 || given.size() - site->at >= windowLength + leastLookAhead)
            continue;
        rewind(site->at);
        apply(Edit{}.add({MendKind::replyQuote, site->quote, {}, 0}), &*site);
        return true;
    }
    return false;
}

// The window turns to noise only once windowLength symbols of it read badly, so damage in the
// last few symbols is looked for with the shorter stretch that is left: where the end reads
// worse than text, it is searched for an edit once.
bool Mender::mendTail() {
    if (!mending || tailSearched || given.size() < 3 * lookAhead || !inText)
        return false;
    tailSearched = true;
    const std::size_t from = std::max({windowStart, given.size() > windowLength ? given.size() - windowLength : 0});
    int suffix = 0;
    int worst = 0;
    for (std::size_t index = given.size(); index > from; --index) {
        suffix += scoreAt(index - 1);
        if (given.size() - index + 1 >= 3)
            worst = std::min(worst, suffix);
    }
    if (worst > -8 * bit)
        return false;
    return search(given.size() - 1);
}

// A damage among the last few symbols leaves too few after it for any edit to be confirmed, and
// they read as a message's own odd ending might. They are compared with what each edit there
// would make of them: where one reads far better, the symbols from its place on are uncertain.
void Mender::doubtTail() {
    const std::size_t length = given.size();
    if (tailDoubted || length < 3 * lookAhead || next != length ||
        (!plaintext.empty() && plaintext.back() == lostMark))
        return;
    tailDoubted = true;
    const std::size_t first = std::max(windowStart, length - shortestTail);
    int best = std::numeric_limits<int>::min();
    std::vector<std::pair<std::size_t, int>> gains;
    int asIs = 0;
    for (std::size_t at = length; at > first;) {
        --at;
        const Position from = positionAt(at);
        asIs += at + 1 < length
                    ? scoreAt(at)
                    : lastSymbolScore(from.previous, valueOf(static_cast<char>(plaintext.back())));
        for (const Edit& edit : editsAnywhere()) {
            const std::optional<Landing> landing = land(edit, at, from);
            if (!landing)
                continue;
            const int read = landing->score +
                             readAhead(landing->at, landing->position, length - landing->at).score;
            const int edited = read - edit.prior;
            gains.emplace_back(at, edited - asIs);
            best = std::max(best, edited - asIs);
        }
    }
    if (best < tailMargin)
        return;
    std::size_t earliest = length;
    for (const auto& [at, gain] : gains)
        if (gain + uncertainMargin >= best)
            earliest = std::min(earliest, at);
    const std::size_t start = before(earliest).plaintextSize;
    doubted.push_back({start, plaintext.size() - start});
}

// A reflow joins lines with a space and breaks them again at a space, so that a break may stand
// where the space was while the space it added stands a symbol or three before: the keystream
// stays in step, and only the few symbols between read wrong. At every break where the symbols
// just before read worse than text, the space among them is tried at the break instead: taken
// in a reflowed text, and only doubted in one whose lines could be the layout's own.
bool Mender::mendMovedSpace(const Site& site) {
    constexpr int reflowMargin = 6 * bit;
    const std::size_t at = site.at;
    if (!mending || site.kind != SiteKind::lineBreak || at < 2 || at >= given.size() ||
        at <= movedThrough || mends.size() + 2 > mendLimit)
        return false;
    movedThrough = at;
    const std::size_t ahead = std::min<std::size_t>(4, given.size() - at);
    for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
        const std::size_t space = at - back;
        if (given[space] != ' ' || space < windowStart || space + historyLength <= next + 1)
            continue;
        int asIs = readAhead(at, position, ahead).score;
        int between = 0;
        for (std::size_t index = space; index < at; ++index)
            between += scoreAt(index);
        asIs += between;
        Position from = positionAt(space);
        int moved = 0;
        for (std::size_t index = space + 1; index <= at; ++index) {
            const char symbol = index < at ? given[index] : ' ';
            const std::int16_t value = decryptValue(valueOf(symbol), keys.at(from.stream++));
            moved += symbolScore(from.previous, value);
            from.previous = value;
        }
        moved += readAhead(at, from, ahead).score;
        // Only where the symbols before the break read worse than text, and moved read as text.
        if (between >= textPerSymbol * static_cast<int>(back) || moved < asIs + reflowMargin ||
            moved < textPerSymbol * static_cast<int>(back + ahead))
            continue;
        if (!reflowed) {
            // Lines no longer than laid-out ones: the layout may have broken there itself, a
            // symbol or three after a space of the cyphertext, and the odd symbols be the
            // message's own. Shown as they are, as uncertain.
            const std::size_t start = before(space).plaintextSize;
            doubted.push_back({start, plaintext.size() - start});
            return false;
        }
        rewind(space);
        apply(Edit{}.add({MendKind::extraCharacter, 1, {}, 0}), nullptr);
        advanceTo(at);
        apply(Edit{}.add({MendKind::wrappedSpace, 0, " ", 0}), &site);
        windowStart = std::max(windowStart, next);
        windowScore = 0;
        return true;
    }
    return false;
}

void Mender::run() {
    for (;;) {
        while (nextSite < sites.size() && sites[nextSite].at <= next) {
            const Site& site = sites[nextSite++];
            if (site.at == next) {
                processSite(site);
                if (mendMovedSpace(site))
                    break;
            }
        }
        if (nextSite < sites.size() && sites[nextSite].at < next)
            continue;
        if (next >= given.size()) {
            if (mendTailQuote() || mendTail())
                continue;
            doubtTail();
            break;
        }
        const std::size_t stop = nextSite < sites.size() ? sites[nextSite].at : given.size();
        if (readTo(stop) && !search(next - 1))
            inText = false;
    }
}

// The loop that every symbol of a text goes through, so its state is in locals that the compiler
// keeps in registers, and it runs from one site to the next, where nothing but the reading
// changes. Stops early, after the symbol where the window has turned from text to noise.
bool Mender::readTo(std::size_t stop) {
    const std::size_t first = next;
    stretches[stretchCount++ % historyLength] = {first, position, plaintext.size(), mends.size()};
    const char* const keyValues = keys.from(position.stream, stop - first) - first;
    const std::size_t plaintextStart = plaintext.size();
    plaintext.resize(plaintextStart + stop - first);
    char16_t* const out = plaintext.data() + plaintextStart - first;
    const char* const givenSymbols = given.data();
    std::int8_t* const read = scores.data();
    // Its address held once: a table of vague linkage is reached through the global offset
    // table, which the compiler would read again for every symbol.
    const textModelTable::Scores& table = textModelTable::scores;
    std::int16_t previous = position.previous;
    long total = totalScore;
    int window = windowScore;
    long climb = noiseClimb;
    bool high = climbed;
    std::size_t index = first;
    const auto readOne = [&] {
        // The symbols' difference is their values' difference.
        const int difference = static_cast<unsigned char>(givenSymbols[index]) -
                               static_cast<unsigned char>(keyValues[index]);
        const auto value =
            static_cast<std::int16_t>(difference <= 0 ? difference + alphabetSize : difference);
        const std::int8_t score =
            table[static_cast<std::size_t>(previous)][static_cast<std::size_t>(value - 1)];
        read[index % historyLength] = score;
        total += score;
        climb = std::max(0L, climb - score - noiseBias);
        high = high || climb >= unreadableScore;
        previous = value;
        out[index] = static_cast<char16_t>(valueSymbol(value));
        ++index;
        return score;
    };
    // The window fills from windowStart before it is judged; once full, every symbol that
    // enters it pushes the oldest out.
    const std::size_t full = windowStart + windowLength;
    while (index < stop && index < full) {
        const int score = readOne();
        if (index > windowStart)
            window += score;
    }
    bool turned = false;
    bool text = inText;
    if (index >= full) {
        // Judged already when the symbol that filled the window came in an earlier stretch.
        bool judged = index > full || first == full;
        while (!turned) {
            if (judged) {
                if (index >= stop)
                    break;
                window += readOne() - read[(index - 1 - windowLength) % historyLength];
            }
            judged = true;
            if (!text && window >= textPerSymbol * static_cast<int>(windowLength))
                text = true;
            else if (text && window < 0)
                turned = true;
        }
    }
    inText = text;
    plaintext.resize(plaintextStart + index - first);
    next = index;
    position = {position.stream + index - first, previous};
    totalScore = total;
    windowScore = window;
    noiseClimb = climb;
    climbed = high;
    return turned;
}

std::string symbolsOf(std::u16string_view text) {
    std::string symbols;
    for (const char16_t unit : text)
        if (isSymbol(static_cast<char32_t>(unit)))
            symbols.push_back(static_cast<char>(unit));
    return symbols;
}

// Whether all the symbols lie in a set that codes and passwords are drawn from (letters and
// digits; digits with the marks that numbers, dates and times are written with), which random
// symbols rarely do over a long stretch: such a stretch is a message of its own kind, not noise.
bool looksLikeCode(std::string_view symbols) {
    const auto inSet = [symbols](auto&& member) {
        return std::all_of(symbols.begin(), symbols.end(), member);
    };
    const auto alphanumeric = [](char symbol) {
        return (symbol >= 'a' && symbol <= 'z') || (symbol >= 'A' && symbol <= 'Z') ||
               (symbol >= '0' && symbol <= '9');
    };
    const auto numeric = [](char symbol) {
        return (symbol >= '0' && symbol <= '9') ||
               std::string_view(" -+.,:/()#").find(symbol) != std::string_view::npos;
    };
    return inSet(alphanumeric) || inSet(numeric);
}

// Below this many symbols the class of the symbols says too little, and a text is judged noise
// only when its score is far below what text gives.
constexpr std::size_t shortestClassJudged = 24;
// A text of fewer symbols than shortestJudged, down to this, is judged noise only when it scores
// below clearNoisePerSymbol a symbol; ordinary text of shortestJudged or more, below
// noisePerSymbol. Text scores about +12 a symbol and noise about -20: of wrong decryptions of
// eight symbols about one in 450 scores above -1 a symbol (of ten, one in 1,500; of sixteen, one
// in 50,000), while a short note with figures ("ok? 6:40 ten") stays above it.
constexpr std::size_t shortestEverJudged = 5;
constexpr int noisePerSymbol = -bit / 4;
constexpr int clearNoisePerSymbol = -3 * bit;

// How a text of the cipher's symbols reads whose score is `score`.
Reading judgeScored(std::string_view symbols, long score) {
    const std::size_t length = symbols.size();
    if (length < shortestEverJudged)
        return Reading::tooShort;
    if (length < shortestClassJudged) {
        const int perSymbol = length < shortestJudged ? clearNoisePerSymbol : noisePerSymbol;
        if (score >= perSymbol * static_cast<long>(length))
            return length < shortestJudged ? Reading::tooShort : Reading::text;
        // A short code or password reads as badly as noise, and is let be.
        return looksLikeCode(symbols) ? Reading::tooShort : Reading::noise;
    }
    if (score >= 0)
        return Reading::text;
    // How the symbols fall into lower case, upper case, digits, the space and the rest, which
    // tells a list of codes or a text in an unknown tongue from random symbols.
    std::array<double, 5> counts{};
    for (const char symbol : symbols) {
        const int group = symbol >= 'a' && symbol <= 'z'   ? 0
                          : symbol >= 'A' && symbol <= 'Z' ? 1
                          : symbol >= '0' && symbol <= '9' ? 2
                          : symbol == ' '                  ? 3
                                                           : 4;
        counts[static_cast<std::size_t>(group)] += 1;
    }
    constexpr std::array<double, 5> shares = {26.0 / 91, 26.0 / 91, 10.0 / 91, 1.0 / 91, 28.0 / 91};
    double gTest = 0;
    for (std::size_t group = 0; group < counts.size(); ++group)
        if (counts[group] > 0)
            gTest += 2 * counts[group] *
                     std::log(counts[group] / (shares[group] * static_cast<double>(length)));
    // Random symbols give a G-test of about 4 (four degrees of freedom); above 40 happens by
    // chance less than once in a hundred million.
    return gTest > 40 || looksLikeCode(symbols) ? Reading::text : Reading::noise;
}

// The stretches of a plaintext that read as noise. Each symbol counts its score below a bit
// towards noise; a stretch is where that count climbs from nothing by unreadableScore or more
// (about six symbols of noise, while text falls back by some 13 a symbol), and ends where it
// peaked. At the end, where fewer symbols are left than that takes, a climb of uncertainScore
// over four symbols or more is uncertain. Lost marks count neither way.
constexpr std::size_t shortestUncertain = 4;

struct NoiseScan {
    std::vector<TextPlace> unreadable;
    std::vector<TextPlace> uncertain;
};

// With climbed false (the mender read the whole text without a mend, and its count towards noise
// never reached unreadableScore, nor ended at uncertainScore), only the end needs a look.
NoiseScan scanForNoise(std::u16string_view plaintext, bool climbed = true) {
    NoiseScan scan;
    std::int16_t previous = 0;
    long climb = 0;
    long peak = 0;
    std::size_t start = 0;
    std::size_t peakEnd = 0;
    std::string symbols;
    const auto close = [&](bool atEnd) {
        // Most climbs are a symbol or two that read a little worse than text: nothing to keep.
        if (peak < uncertainScore) {
            climb = 0;
            peak = 0;
            return;
        }
        // The first and last symbols of noise may read as text by chance: a stretch reaches
        // further each way, never into the one before.
        const std::size_t before = scan.unreadable.empty() ? 0
                                   : scan.unreadable.back().start + scan.unreadable.back().length;
        // Back as far as the symbols before, taken together, read no better than noise does.
        const auto toNoiseAt = [&plaintext](std::size_t index) {
            if (plaintext[index] == lostMark)
                return 0;
            const std::int16_t prior =
                index == 0 || plaintext[index - 1] == lostMark
                    ? std::int16_t{0}
                    : valueOf(static_cast<char>(plaintext[index - 1]));
            return -symbolScore(prior, valueOf(static_cast<char>(plaintext[index]))) -
                   noiseBias;
        };
        // (Text falls back by some 13 a symbol, so this reaches one symbol of text at most.)
        std::size_t earliest = start;
        int back = 0;
        for (std::size_t index = start; index > before && start - index < 8;) {
            back += toNoiseAt(--index);
            if (back < -6 * bit)
                break;
            earliest = index;
        }
        start = std::max(before, earliest >= 1 ? earliest - 1 : 0);
        peakEnd = std::min(plaintext.size(), peakEnd + 2);
        const TextPlace stretch{start, peakEnd - start};
        symbols.clear();
        for (std::size_t index = start; index < peakEnd; ++index)
            if (plaintext[index] != lostMark)
                symbols.push_back(static_cast<char>(plaintext[index]));
        if (!looksLikeCode(symbols)) {
            if (peak >= unreadableScore)
                scan.unreadable.push_back(stretch);
            else if (atEnd && peak >= uncertainScore && stretch.length >= shortestUncertain)
                scan.uncertain.push_back(stretch);
        }
        climb = 0;
        peak = 0;
    };
    for (std::size_t index = 0; climbed && index < plaintext.size(); ++index) {
        if (plaintext[index] == lostMark) {
            previous = 0;
            continue;
        }
        const std::int16_t value = valueOf(static_cast<char>(plaintext[index]));
        const int toNoise = -(index + 1 < plaintext.size() ? symbolScore(previous, value)
                                                           : lastSymbolScore(previous, value)) -
                            noiseBias;
        previous = value;
        if (climb == 0) {
            if (toNoise <= 0)
                continue;
            start = index;
        }
        climb += toNoise;
        if (climb > peak) {
            peak = climb;
            peakEnd = index + 1;
        }
        if (climb <= 0) {
            // Noise that reads a little like text after the peak falls back slowly: the stretch
            // reaches as far as text would have fallen back from the peak by now.
            const std::size_t fall = static_cast<std::size_t>(peak / (4 * bit));
            peakEnd = std::max(peakEnd, index + 1 > fall ? index + 1 - fall : 0);
            close(false);
        }
    }
    if (climb > 0) {
        // Still climbing at the end: the end is as far as the stretch reaches.
        if (peakEnd + 4 >= plaintext.size())
            peakEnd = plaintext.size();
        close(true);
    }
    // The last two or three symbols, too few for a stretch, are uncertain where they read as
    // badly as random symbols do half the time and a message's ending almost never does (its
    // count towards noise 50 or more over three, 60 over two).
    const std::size_t length = plaintext.size();
    const bool endCovered = std::any_of(
        scan.unreadable.begin(), scan.unreadable.end(),
        [length](const TextPlace& stretch) { return stretch.start + stretch.length >= length; });
    if (!endCovered && length >= 8 &&
        std::none_of(plaintext.end() - 4, plaintext.end(),
                     [](char16_t unit) { return unit == lostMark; })) {
        std::int16_t before = valueOf(static_cast<char>(plaintext[length - 4]));
        std::array<int, 3> toNoise{};
        for (std::size_t back = 3; back >= 1; --back) {
            const std::int16_t value = valueOf(static_cast<char>(plaintext[length - back]));
            toNoise[3 - back] =
                -(back == 1 ? lastSymbolScore(before, value) : symbolScore(before, value)) -
                noiseBias;
            before = value;
        }
        const int lastTwo = toNoise[1] + toNoise[2];
        const int lastThree = lastTwo + toNoise[0];
        if (lastThree >= 50 || lastTwo >= 60) {
            const std::size_t back = lastThree >= 50 ? 3 : 2;
            if (scan.uncertain.empty() ||
                scan.uncertain.back().start + scan.uncertain.back().length < length)
                scan.uncertain.push_back({length - back, back});
        }
    }
    // The stretches' symbols are the plaintext's: wiped, as every copy of it is.
    secureWipe(symbols);
    return scan;
}

// A decryption read one way (as the box stands, or with the lines' structure taken off), judged.
MendedDecryption judgeMended(Mender& mender, std::string_view exact) {
    MendedDecryption result;
    if (mender.mends.empty()) {
        // The mender read exactly the cipher's decryption, and has scored it as it read.
        result.reading = judgeScored(exact, mender.totalScore);
    } else {
        std::string symbols = symbolsOf(mender.plaintext);
        result.reading = judgeText(symbols);
        secureWipe(symbols);
    }
    if (result.reading == Reading::noise && !mender.mends.empty()) {
        // Mends that leave the whole reading as noise found nothing: most likely the key is not
        // the sender's, and the cipher's own decryption is the answer.
        mender.plaintext = fromSymbols(exact);
        mender.mends.clear();
        mender.mendEnds.clear();
        result.reading = judgeText(exact);
    }
    const std::size_t length = mender.plaintext.size();
    if (result.reading == Reading::noise) {
        result.unreadable.push_back({{0, length}, mender.boxPlaceOf({0, length})});
        result.mended = std::move(mender.plaintext);
        return result;
    }
    // A text too short to judge as a whole has no stretch that could be judged either.
    NoiseScan scan =
        result.reading == Reading::tooShort
            ? NoiseScan{}
            : scanForNoise(mender.plaintext, !mender.mends.empty() || mender.climbed ||
                                                 mender.noiseClimb >= uncertainScore);
    // A mend followed closely by noise is not confirmed: it is left out of the mends, and the
    // stretch reaches back over the marks it put in.
    std::vector<bool> confirmed(mender.mends.size(), true);
    for (std::vector<TextPlace>* stretches : {&scan.unreadable, &scan.uncertain}) {
        for (TextPlace& stretch : *stretches) {
            std::size_t start = stretch.start;
            for (std::size_t mend = 0; mend < mender.mends.size(); ++mend) {
                const TextPlace place = mender.mends[mend].plaintext;
                if (place.start + place.length + leastLookAhead < stretch.start ||
                    place.start > stretch.start + stretch.length)
                    continue;
                confirmed[mend] = false;
                if (place.length > 0)
                    start = std::min(start, place.start);
            }
            stretch = {start, stretch.start + stretch.length - start};
        }
    }
    // Two mends close together around a stretch that reads worse than text may be two wrong
    // edits that happen to put the keystream back in step: the stretch is uncertain.
    for (std::size_t mend = 0; mend + 1 < mender.mends.size(); ++mend) {
        const TextPlace one = mender.mends[mend].plaintext;
        const TextPlace other = mender.mends[mend + 1].plaintext;
        const std::size_t from = one.start + one.length;
        if (mender.mends[mend].kind == MendKind::replyQuote ||
            mender.mends[mend + 1].kind == MendKind::replyQuote || other.start < from ||
            other.start - from > lookAhead)
            continue;
        long score = 0;
        std::int16_t previous = 0;
        for (std::size_t index = from; index < other.start; ++index) {
            if (mender.plaintext[index] == lostMark) {
                previous = 0;
                continue;
            }
            const std::int16_t value = valueOf(static_cast<char>(mender.plaintext[index]));
            score += symbolScore(previous, value);
            previous = value;
        }
        if (score < textPerSymbol * static_cast<long>(other.start - from))
            scan.uncertain.push_back({one.start, other.start + other.length - one.start});
    }
    // Doubts inside what the scan gives already add nothing; one that reaches the end joins the
    // uncertain end the scan may have found.
    for (const TextPlace& place : mender.doubted) {
        if (place.start >= length || place.length == 0)
            continue;
        const TextPlace doubt{place.start, std::min(place.length, length - place.start)};
        const std::size_t end = doubt.start + doubt.length;
        const auto covers = [&](const TextPlace& each) {
            return each.start <= doubt.start && each.start + each.length >= end;
        };
        if (std::any_of(scan.unreadable.begin(), scan.unreadable.end(), covers) ||
            std::any_of(scan.uncertain.begin(), scan.uncertain.end(), covers))
            continue;
        const auto atEnd =
            std::find_if(scan.uncertain.begin(), scan.uncertain.end(), [&](const TextPlace& each) {
                return end == length && each.start + each.length == length;
            });
        if (atEnd != scan.uncertain.end()) {
            const std::size_t start = std::min(atEnd->start, doubt.start);
            *atEnd = {start, length - start};
        } else {
            scan.uncertain.push_back(doubt);
        }
    }
    for (const TextPlace& stretch : scan.unreadable)
        result.unreadable.push_back({stretch, mender.boxPlaceOf(stretch)});
    for (const TextPlace& stretch : scan.uncertain)
        result.uncertain.push_back({stretch, mender.boxPlaceOf(stretch)});
    for (std::size_t mend = 0; mend < mender.mends.size(); ++mend) {
        Mend& each = mender.mends[mend];
        if (!confirmed[mend])
            continue;
        if (each.uncertain.length > 0) {
            const std::size_t end = std::min(length, each.uncertain.start + each.uncertain.length);
            each.uncertain = {each.uncertain.start, end - each.uncertain.start};
            result.uncertain.push_back({each.uncertain, mender.boxPlaceOf(each.uncertain)});
        }
        result.mends.push_back(each);
    }
    // In their order: the few that mends gave go in among those the scan found.
    for (std::size_t sorted = 1; sorted < result.uncertain.size(); ++sorted)
        for (std::size_t place = sorted;
             place > 0 && result.uncertain[place].plaintext.start <
                              result.uncertain[place - 1].plaintext.start;
             --place)
            std::swap(result.uncertain[place], result.uncertain[place - 1]);
    result.mended = std::move(mender.plaintext);
    return result;
}

// The symbols that do not read as the message, unreadable or uncertain: the fewer, the better
// the reading.
std::size_t doubtful(const MendedDecryption& result) {
    std::size_t count = 0;
    for (const std::vector<MarkedPlace>* places : {&result.unreadable, &result.uncertain})
        for (const MarkedPlace& place : *places)
            count += place.plaintext.length;
    return count;
}

// The symbols lost, added or changed that a reading took the box to have suffered, which no
// transport does to every line alike: a reading that needs fewer is the likelier, even where it
// doubts a few symbols more.
std::size_t slips(const MendedDecryption& result) {
    return static_cast<std::size_t>(
        std::count_if(result.mends.begin(), result.mends.end(), [](const Mend& mend) {
            return mend.kind == MendKind::lostCharacter || mend.kind == MendKind::extraCharacter ||
                   mend.kind == MendKind::changedCharacter;
        }));
}

} // namespace

Reading judgeText(std::string_view symbols) {
    long score = 0;
    std::int16_t previous = 0;
    for (const char symbol : symbols) {
        const std::int16_t value = symbolValue(symbol);
        score += symbolScore(previous, value);
        previous = value;
    }
    return judgeScored(symbols, score);
}

MendedDecryption decryptMended(std::string_view key, std::u16string_view cyphertext) {
    const ReadCyphertext read = readCyphertext(cyphertext);
    Keystream keystream(key, read.given.size() + 8);
    Mender mender(read, keystream);
    mender.run();
    std::string exact;
    if (mender.mends.empty()) {
        // With no mend (a typographic character is one) the mender read exactly the cipher's
        // decryption, and has scored it too.
        // Through plain pointers, since a store to a string's char may alias the string itself,
        // which keeps the compiler from vectorising.
        const std::size_t length = mender.plaintext.size();
        exact.resize(length);
        char* const symbols = exact.data();
        const char16_t* const plaintext = mender.plaintext.data();
        for (std::size_t index = 0; index < length; ++index)
            symbols[index] = static_cast<char>(plaintext[index]);
    } else {
        const std::string symbols = read.typographicSeen ? symbolsOf(cyphertext) : read.given;
        const char* keyValues = keystream.from(0, symbols.size());
        exact.resize(symbols.size());
        for (std::size_t index = 0; index < symbols.size(); ++index)
            exact[index] =
                valueSymbol(decryptValue(valueOf(symbols[index]), valueOf(keyValues[index])));
    }
    MendedDecryption result = judgeMended(mender, exact);
    // What a transport did to every line alike is taken off, and the reading with it kept when
    // it reads at least as well or needs fewer slips.
    if (!result.readsAsMessage() || result.changed()) {
        const Structure structure = findStructure(cyphertext);
        if (structure.any()) {
            const ReadCyphertext stripped = readCyphertext(cyphertext, &structure);
            Mender strippedMender(stripped, keystream);
            strippedMender.run();
            MendedDecryption other = judgeMended(strippedMender, exact);
            if (other.reading != Reading::noise &&
                (doubtful(other) <= doubtful(result) || slips(other) < slips(result)))
                result = std::move(other);
        }
    }
    // Edits that no stretch after them confirmed leave no mend to speak of, and the plaintext is
    // then the cipher's own decryption, judged as it stands.
    std::u16string asItStands = fromSymbols(exact);
    const bool unmended = result.mends.empty() && result.mended != asItStands;
    secureWipe(asItStands);
    if (unmended) {
        secureWipe(exact);
        secureWipe(result.mended);
        return decryptUnmended(key, cyphertext);
    }
    result.exact = std::move(exact);
    return result;
}

MendedDecryption decryptUnmended(std::string_view key, std::u16string_view cyphertext) {
    const ReadCyphertext read = readCyphertext(cyphertext, nullptr, false);
    Keystream keystream(key, read.given.size() + 8);
    Mender mender(read, keystream, false);
    mender.run();
    std::string exact = symbolsOf(mender.plaintext);
    MendedDecryption result = judgeMended(mender, exact);
    result.exact = std::move(exact);
    return result;
}

} // namespace textRules
