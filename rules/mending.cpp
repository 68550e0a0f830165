#include "mending.h"

#include "boxReading.h"
#include "mender.h"
#include "mendingKeystream.h"
#include "mendingTuning.h"
#include "noiseJudge.h"
#include "secureWipe.h"
#include "unicodeText.h"

#include <algorithm>
#include <cstddef>

namespace textRules {

using namespace mending;

namespace {

// Whether the symbols from `from`, `count` of them, read as text in step: no lost mark among
// them, and a bit a symbol or better.
bool readsInStep(std::u16string_view plaintext, std::size_t from, std::size_t count) {
    long score = 0;
    std::int16_t previous = 0;
    for (std::size_t index = from; index < from + count; ++index) {
        if (plaintext[index] == lostMark)
            return false;
        const std::int16_t value = valueOf(static_cast<char>(plaintext[index]));
        score += symbolScore(previous, value);
        previous = value;
    }
    return score >= textPerSymbol * static_cast<long>(count);
}

// The longest stretch that two slips are looked for under, and the text before and after it
// that must read in step.
constexpr std::size_t longestSlipsStretch = 48;
constexpr std::size_t inStepBefore = leastLookAhead;
constexpr std::size_t inStepAfter = lookAhead;
// What two slips must read better than the stretch as it stands by (after the two edits' cost)
// for it to be called uncertain: over texts in the program's languages, none that arrived whole
// is.
constexpr int slipsMargin = 16 * bit;

// Whether text in step stands on both sides of a stretch, with no mend near it.
bool inStepAround(std::u16string_view plaintext, const TextPlace& stretch,
                  const std::vector<Mend>& mends) {
    const std::size_t end = stretch.start + stretch.length;
    if (stretch.length > longestSlipsStretch || stretch.start < inStepBefore ||
        end + inStepAfter > plaintext.size())
        return false;
    const std::size_t from = stretch.start - inStepBefore;
    const std::size_t to = end + inStepAfter;
    if (std::any_of(mends.begin(), mends.end(), [&](const Mend& mend) {
            return mend.plaintext.start < to && mend.plaintext.start + mend.plaintext.length >= from;
        }))
        return false;
    return std::find(plaintext.begin() + static_cast<std::ptrdiff_t>(stretch.start),
                     plaintext.begin() + static_cast<std::ptrdiff_t>(end),
                     lostMark) == plaintext.begin() + static_cast<std::ptrdiff_t>(end) &&
           readsInStep(plaintext, from, inStepBefore) && readsInStep(plaintext, end, inStepAfter);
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
    const bool wholeScan =
        !mender.mends.empty() || mender.climbed || mender.noiseClimb >= uncertainScore;
    NoiseScan scan = result.reading == Reading::tooShort ? NoiseScan{}
                                                         : scanForNoise(mender.plaintext, wholeScan);
    // Where the scan had no need to read the whole text, the few lines where it climbed as far as
    // an odd stretch are read again, with text after them, for their odd stretches alone.
    if (!wholeScan && result.reading != Reading::tooShort) {
        for (const TextPlace& read : mender.oddReads) {
            if (read.start >= length)
                break;
            const std::size_t count = std::min(read.length + Mender::oddReach, length - read.start);
            const NoiseScan again =
                scanForNoise(std::u16string_view(mender.plaintext).substr(read.start, count));
            for (const TextPlace& stretch : again.odd)
                if (scan.odd.empty() ||
                    scan.odd.back().start + scan.odd.back().length <= read.start + stretch.start)
                    scan.odd.push_back({read.start + stretch.start, stretch.length});
        }
    }
    // A stretch between text that reads in step on both sides, with no mend near it, is the
    // doing of no single lost or added symbol, after which the text reads as noise on to the next
    // mend. Two slips may have put the keystream back in step (a symbol lost and one added a few
    // symbols on): a stretch that reads a little worse than text, too little to be called
    // unreadable, is uncertain where it reads far better under two such slips. (Symbols changed
    // where they stand read no better under slips than a password does: a stretch that reads as
    // noise is unreadable either way.)
    for (const TextPlace& stretch : scan.odd)
        if (inStepAround(mender.plaintext, stretch, mender.mends) &&
            mender.slipsReadAsText(stretch, slipsMargin) == true)
            scan.uncertain.push_back(stretch);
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
             place > 0 &&
             result.uncertain[place].plaintext.start < result.uncertain[place - 1].plaintext.start;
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
        // One more, for the line break that a text file ends with: a caller that writes one
        // adds it without copying the plaintext into a larger buffer.
        exact.reserve(length + 1);
        exact.resize(length);
        char* const symbols = exact.data();
        const char16_t* const plaintext = mender.plaintext.data();
        for (std::size_t index = 0; index < length; ++index)
            symbols[index] = static_cast<char>(plaintext[index]);
    } else {
        const std::string symbols = read.typographicSeen ? symbolsOf(cyphertext) : read.given;
        const unsigned char* keyValues = keystream.from(0, symbols.size());
        exact.resize(symbols.size());
        for (std::size_t index = 0; index < symbols.size(); ++index)
            exact[index] = valueSymbol(decryptValue(valueOf(symbols[index]), keyValues[index]));
    }
    MendedDecryption result = judgeMended(mender, exact);
    // Read with no mend, the plaintext is the cipher's decryption as it stands.
    bool asItStands = mender.mends.empty();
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
                (doubtful(other) <= doubtful(result) || slips(other) < slips(result))) {
                result = std::move(other);
                asItStands = false;
            }
        }
    }
    // Edits that no stretch after them confirmed leave no mend to speak of, and the plaintext is
    // then the cipher's own decryption, judged as it stands.
    const bool unmended = result.mends.empty() && !asItStands &&
                          !std::equal(result.mended.begin(), result.mended.end(), exact.begin(),
                                      exact.end(), [](char16_t unit, char symbol) {
                                          return unit == static_cast<char16_t>(symbol);
                                      });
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
