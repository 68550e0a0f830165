#pragma once
// The mender: it reads the box symbol by symbol, and where the decryption turns to noise it
// searches the edits that put it back in step.

#include "boxReading.h"
#include "mendEdits.h"
#include "mending.h"
#include "mendingKeystream.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace textRules::mending {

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
        const std::size_t first = givenIndexOf(stretch.start);
        const std::size_t last = givenIndexOf(stretch.start + stretch.length);
        return placeOf(first, last > first ? last - first : 0);
    }

    // Whether a lost symbol and an added one at the two ends of `stretch`, a stretch of the
    // plaintext that reads as noise between text in step, with no mend near it, make it read as
    // text, better by `margin` than the stretch as it stands: two such slips leave the keystream
    // in step after them, as a message's own odd stretch (a password, a web address) does too.
    // Nothing where the stretch is too near an end or a mend to tell.
    std::optional<bool> slipsReadAsText(TextPlace stretch, int margin);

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
    // Where, while it never climbed that far, the count climbed as far as an odd stretch's (see
    // oddScore): the stretches of the plaintext read then, with oddReach before them, to be
    // looked at again.
    std::vector<TextPlace> oddReads;
    static constexpr std::size_t oddReach = 64;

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
        const std::size_t least = !toTheEnd             ? leastLookAhead
                                  : atSite              ? shortestTail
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
    [[gnu::noinline]] std::optional<Landing> land(const Edit& edit, std::size_t at, Position from) {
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

    // The given symbol that the plaintext's symbol at `index` came from.
    std::size_t givenIndexOf(std::size_t index) const {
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
    }

    void processSite(const Site& site);
    bool mendTailQuote();
    bool mendTail();
    void doubtTail();
    bool search(std::size_t last);
    std::u16string shownWith(const Edit& edit, std::size_t at, std::size_t from, std::size_t to);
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

} // namespace textRules::mending
