#include "mending.h"

#include "alphabet.h"
#include "clsCoder.h"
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
// In score units. Text scores about +12 a symbol and noise about -20: a window below zero has
// turned to noise, one at a bit a symbol has turned back, and an edit must beat leaving things as
// they are by well over what chance gives.
constexpr int bit = scoreUnitsPerBit;
constexpr int textPerSymbol = 1 * bit;
constexpr int editMargin = 12 * bit;
// What each edit costs before it is weighed: an edit that fits what mail and chat do where they
// leave marks is cheap, a character lost or added anywhere costs more.
constexpr int sitePrior = 1 * bit;
constexpr int anywherePrior = 6 * bit;

// The alphabet value of a character known to be a symbol, without the check that symbolValue
// makes: the mender's loop takes it for every symbol of a text.
std::int16_t valueOf(char symbol) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(symbol) - firstSymbol + 1);
}

enum class SiteKind { start, lineBreak, foreign };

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
};

// The given symbols from `at` that look like reply quoting: '>' with an optional space after it,
// as often as it comes.
std::size_t quoteAt(std::string_view given, std::size_t at) {
    std::size_t length = 0;
    while (at + length < given.size() && given[at + length] == '>') {
        ++length;
        if (at + length < given.size() && given[at + length] == ' ')
            ++length;
    }
    return length;
}

ReadCyphertext readCyphertext(std::u16string_view text) {
    ReadCyphertext read;
    read.given.resize(text.size());
    std::size_t givenCount = 0;
    read.sites.push_back({SiteKind::start, 0, {0, 0}, 0, {}, 0});
    for (std::size_t index = 0; index < text.size();) {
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
            // Breaks in a row are one site: a blank line is as much a mark as a single break.
            if (!read.sites.empty() && read.sites.back().kind == SiteKind::lineBreak &&
                read.sites.back().at == givenCount) {
                read.sites.back().place.length = index + units - read.sites.back().place.start;
            } else {
                read.sites.push_back({SiteKind::lineBreak, givenCount, {index, units}, 0, {}, 0});
            }
        } else {
            Site site{SiteKind::foreign, givenCount, {index, units}, 0, {}, 0};
            if (const Typographic* entry = typographicOf(point.value)) {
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
    read.given.resize(givenCount);
    for (Site& site : read.sites)
        if (site.kind != SiteKind::foreign)
            site.quote = quoteAt(read.given, site.at);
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
            for (std::size_t count = 0; count <= 3; ++count) {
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
    Mender(const ReadCyphertext& read, Keystream& keystream)
        : given(read.given), sites(read.sites), keys(keystream) {
        mendLimit = given.size() / 4 + 8;
        plaintext.reserve(given.size() + 8);
    }

    void run();

    std::u16string plaintext;
    std::vector<Mend> mends;
    // The score of the plaintext as judgeText scores it, kept only while there is no mend (a
    // rewind always leads to one).
    long totalScore = 0;

private:
    struct Reading {
        int score = 0;
        std::size_t count = 0;
    };
    // The score of `count` given symbols from `from` (fewer at the end), read from `position`.
    Reading readAhead(std::size_t from, Position start, std::size_t count) {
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
    bool readsAsText(std::size_t at, Position from, bool atSite) {
        std::size_t length = lookAhead;
        const auto after =
            std::upper_bound(sites.begin(), sites.end(), at,
                             [](std::size_t place, const Site& site) { return place < site.at; });
        const auto lineBreak = std::find_if(
            after, sites.end(), [](const Site& site) { return site.kind == SiteKind::lineBreak; });
        if (lineBreak != sites.end())
            length = std::clamp(lineBreak->at - at, leastLookAhead, lookAhead);
        const Reading reading = readAhead(at, from, length);
        const std::size_t least =
            atSite && at + reading.count == given.size() ? shortestTail : leastLookAhead;
        return reading.count >= least &&
               reading.score >= textPerSymbol * static_cast<int>(reading.count);
    }
    // Where an edit at `at` leaves the decryption, and the score of the symbols it puts back.
    struct Landing {
        std::size_t at;
        Position position;
        int score;
    };
    std::optional<Landing> land(const Edit& edit, std::size_t at, Position from) {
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
    bool search(std::size_t last);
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
    }
    if (edit.steps[0].skip + edit.steps[0].insert.size() + edit.steps[0].lost > 0) {
        windowStart = std::max(windowStart, next);
        windowScore = 0;
    }
}

// A typographic character is read as the symbols it most likely replaced; its other readings are
// weighed with every other edit once the decryption turns to noise.
void Mender::processSite(const Site& site) {
    if (site.replaced == 0)
        return;
    mends.push_back({MendKind::typographic, site.place, {plaintext.size(), site.replaced}});
}

void Mender::rewind(std::size_t at) {
    const Before then = before(at);
    // The stretches after the one that holds `at` were read on a path now left.
    stretchCount = stretchOf(at) + 1;
    next = at;
    position = then.position;
    plaintext.resize(then.plaintextSize);
    mends.resize(then.mendCount);
    while (nextSite > 0 && sites[nextSite - 1].at > at)
        --nextSite;
}

bool Mender::search(std::size_t last) {
    if (mends.size() >= mendLimit)
        return false;
    const std::size_t reach = windowLength + 4;
    const std::size_t first = std::max(windowStart, last + 1 > reach ? last + 1 - reach : 0);
    const std::size_t end = std::min(given.size(), last + 1 + lookAhead);
    int prefix = 0;
    for (std::size_t index = first; index <= last; ++index)
        prefix += scoreAt(index);
    const int asIs = prefix + readAhead(last + 1, position, end - last - 1).score;

    Candidate best;
    const Site* bestSite = nullptr;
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
        for (const auto& [edit, editSite] : edits) {
            const std::optional<Landing> landing = land(edit, at, positionAt(at));
            if (!landing || landing->at >= end)
                continue;
            const Reading rest = readAhead(landing->at, landing->position, end - landing->at);
            const int total = prefix + landing->score + rest.score - edit.prior;
            if (total > best.total) {
                best = {edit, at, total};
                bestSite = editSite;
                bestReads = readsAsText(landing->at, landing->position, editSite != nullptr);
            }
        }
        prefix += scoreAt(at);
    }
    if (!best.edit || !bestReads || best.total < asIs + editMargin)
        return false;
    const Edit chosen = *best.edit;
    rewind(best.at);
    // Another reading of a typographic character takes the place of the usual one.
    if (chosen.atSite && bestSite && !mends.empty() && mends.back().kind == MendKind::typographic &&
        mends.back().cyphertext.start == bestSite->place.start)
        mends.pop_back();
    apply(chosen, bestSite);
    // Never the same place twice: a lost symbol leaves `next` where it was.
    windowStart = std::max(windowStart, best.at + 1);
    windowScore = 0;
    return true;
}

// A reply quotes every line, but the last line may be too short to judge: once quoting has been
// found, a quote left at a line start in the unjudged tail is taken for quoting too.
bool Mender::mendTailQuote() {
    if (tailDone || std::none_of(mends.begin(), mends.end(), [](const Mend& mend) {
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

void Mender::run() {
    for (;;) {
        while (nextSite < sites.size() && sites[nextSite].at <= next) {
            const Site& site = sites[nextSite++];
            if (site.at == next)
                processSite(site);
        }
        if (next >= given.size()) {
            if (mendTailQuote())
                continue;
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
    return turned;
}

std::string symbolsOf(std::u16string_view text) {
    std::string symbols;
    for (const char16_t unit : text)
        if (isSymbol(static_cast<char32_t>(unit)))
            symbols.push_back(static_cast<char>(unit));
    return symbols;
}

// How a text of the cipher's symbols reads whose score is `score`.
Reading judgeScored(std::string_view symbols, long score) {
    if (symbols.size() < shortestJudged)
        return Reading::tooShort;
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
            gTest +=
                2 * counts[group] *
                std::log(counts[group] / (shares[group] * static_cast<double>(symbols.size())));
    // Random symbols give a G-test of about 4 (four degrees of freedom); above 40 happens by
    // chance less than once in a hundred million.
    return gTest > 40 ? Reading::text : Reading::noise;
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
    MendedDecryption result;
    if (mender.mends.empty()) {
        // With no mend (a typographic character is one) the mender read exactly the cipher's
        // decryption, and has scored it too.
        // Through plain pointers, since a store to a string's char may alias the string itself,
        // which keeps the compiler from vectorising.
        const std::size_t length = mender.plaintext.size();
        result.exact.resize(length);
        char* const exact = result.exact.data();
        const char16_t* const plaintext = mender.plaintext.data();
        for (std::size_t index = 0; index < length; ++index)
            exact[index] = static_cast<char>(plaintext[index]);
        result.reading = judgeScored(result.exact, mender.totalScore);
        result.mended = std::move(mender.plaintext);
        return result;
    }
    const std::string symbols = read.typographicSeen ? symbolsOf(cyphertext) : read.given;
    const char* keyValues = keystream.from(0, symbols.size());
    result.exact.resize(symbols.size());
    for (std::size_t index = 0; index < symbols.size(); ++index)
        result.exact[index] =
            valueSymbol(decryptValue(valueOf(symbols[index]), valueOf(keyValues[index])));

    result.reading = judgeText(symbolsOf(mender.plaintext));
    // Mends that leave the whole reading as noise found nothing: most likely the key is not the
    // sender's, and the cipher's own decryption is the answer.
    if (result.reading != Reading::noise) {
        result.mended = std::move(mender.plaintext);
        result.mends = std::move(mender.mends);
        return result;
    }
    result.mended = fromSymbols(result.exact);
    result.reading = judgeText(result.exact);
    return result;
}

} // namespace textRules
