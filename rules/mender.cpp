#include "mender.h"

#include "mendingTuning.h"
#include "secureWipe.h"

#include <algorithm>
#include <cmath>

namespace textRules::mending {

thread_local KeptBuffer<std::string> Keystream::kept;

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

std::optional<bool> Mender::slipsReadAsText(TextPlace stretch, int margin) {
    // How far from the stretch's ends the slips are looked for: the scan's stretch reaches a few
    // symbols past the noise each way, and its first and last symbols may read as text by chance.
    constexpr std::size_t inside = 16;
    constexpr std::size_t outside = 3;
    // How many symbols after the last place of a slip, in step again, are read with it.
    constexpr std::size_t after = 4;
    constexpr std::size_t longestSlipRegion = 128;
    constexpr int slipsPrior = 2 * anywherePrior;
    const std::size_t end = stretch.start + stretch.length;
    if (stretch.start < outside + 1 || end + outside + after >= plaintext.size())
        return std::nullopt;
    // Each plaintext symbol takes a keystream value, and the given symbols go with the plaintext
    // where no mend lies between: checked, so that nothing is read out of step.
    const std::size_t firstPlain = stretch.start - outside - 1;
    const std::size_t lastPlain = end + outside + after;
    const std::size_t firstGiven = givenIndexOf(firstPlain);
    const auto givenOf = [&](std::size_t plain) { return firstGiven + (plain - firstPlain); };
    if (givenIndexOf(lastPlain) != givenOf(lastPlain) || givenOf(lastPlain) >= given.size() ||
        std::find(plaintext.begin() + static_cast<std::ptrdiff_t>(firstPlain),
                  plaintext.begin() + static_cast<std::ptrdiff_t>(lastPlain + 1),
                  lostMark) != plaintext.begin() + static_cast<std::ptrdiff_t>(lastPlain + 1))
        return std::nullopt;
    const auto valueFrom = [&](std::size_t givenIndex, std::size_t stream) {
        return decryptValue(valueOf(given[givenIndex]), keys.at(stream));
    };
    for (const std::size_t plain : {firstPlain, lastPlain})
        if (valueSymbol(valueFrom(givenOf(plain), plain)) != static_cast<char>(plaintext[plain]))
            return std::nullopt;
    const auto plainValue = [&](std::size_t index) {
        return valueOf(static_cast<char>(plaintext[index]));
    };
    // Every reading is scored over the same symbols, the stretch and a few on each side, so
    // that two slips count only where the whole stretch reads as text under them. The scores
    // of the symbols as they stand, summed from the first.
    const std::size_t first = firstPlain + 1;
    std::array<int, longestSlipRegion + 1> before{};
    const std::size_t count = lastPlain + 1 - first;
    if (count > longestSlipRegion)
        return std::nullopt;
    for (std::size_t index = first; index <= lastPlain; ++index)
        before[index - first + 1] =
            before[index - first] + symbolScore(plainValue(index - 1), plainValue(index));
    const auto standingFrom = [&](std::size_t from, std::size_t to) {
        return before[to - first] - before[from - first];
    };
    const int standing = standingFrom(first, lastPlain + 1);
    for (std::size_t one = stretch.start - outside; one <= stretch.start + inside && one < end;
         ++one) {
        for (std::size_t other = std::max(one + 2, end > inside ? end - inside : 0);
             other <= end + outside; ++other) {
            // A symbol lost at `one` (its place a mark) and the given symbol at `other` added:
            // the symbols between are the message's next ones, under the next keystream values.
            int lostFirst = standingFrom(first, one);
            std::int16_t previous = 0;
            for (std::size_t index = one + 1; index <= other; ++index) {
                const std::int16_t value = valueFrom(givenOf(index - 1), index);
                lostFirst += symbolScore(previous, value);
                previous = value;
            }
            lostFirst += symbolScore(previous, plainValue(other + 1)) +
                         standingFrom(other + 2, lastPlain + 1);
            // The given symbol at `one` added and a symbol lost at `other` - 1.
            int addedFirst = standingFrom(first, one);
            previous = plainValue(one - 1);
            for (std::size_t index = one; index + 1 < other; ++index) {
                const std::int16_t value = valueFrom(givenOf(index + 1), index);
                addedFirst += symbolScore(previous, value);
                previous = value;
            }
            addedFirst += symbolScore(0, plainValue(other)) + standingFrom(other + 1, lastPlain + 1);
            const int best = std::max(lostFirst, addedFirst);
            if (best - slipsPrior >= standing + margin &&
                best >= textPerSymbol * static_cast<int>(count - 1))
                return true;
        }
    }
    return false;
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
    std::partial_sort(
        order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept), order.end(),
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
                    const int perSymbol = span < leastLookAhead ? 2 * textPerSymbol : textPerSymbol;
                    if (span < shortestJudged || spanScore < perSymbol * static_cast<int>(span)) {
                        if (total > refused.total)
                            refused = {one->at, landing->at, total};
                        return;
                    }
                }
                triedPairs.push_back({one, at, total});
                if (total > best.total) {
                    best = {
                        one,   at,
                        edit,  editSite,
                        total, readsAsText(landing->at, landing->position, editSite != nullptr)};
                }
            };
            for (const Edit& edit : editsAnywhere())
                tryEdit(edit, nullptr);
            for (; site != sites.end() && site->at == at; ++site)
                if (site->kind == SiteKind::start || site->kind == SiteKind::lineBreak)
                    for (const Edit& edit : siteEdits(*site))
                        tryEdit(edit, &*site);
            const std::int16_t value = decryptValue(valueOf(given[at]), keys.at(from.stream++));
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

// The score of a symbol after `lost` lost symbols that followed `previous`: the text model's
// chance of it, with each symbol the lost ones may have been weighed by its own chance. Read as
// after nothing known, the symbol after a lost one in the right place may score far worse than
// a random symbol beside a lost one a place off ("6:40" without its ':' read as "?]40").
static int bridgedScore(std::int16_t previous, std::size_t lost, std::int16_t value) {
    constexpr std::size_t longest = 3;
    constexpr std::size_t symbols = alphabetSize;
    using Chances = std::array<double, symbols>;
    using Row = std::array<std::int8_t, symbols>;
    static std::array<std::array<Row, symbols + 1>, longest> table;
    // Filled once, in place: the page's stack is small.
    [[maybe_unused]] static const bool filled = [] {
        // The scores are log2(chance * 91) in quarter bits: 2 to the power of a quarter of
        // each, and back again, through the binary exponent (no mathematical library, which
        // the page would carry).
        constexpr double quarters[] = {1.0, 1.189207115002721, 1.414213562373095,
                                       1.681792830507429};
        const auto chanceOf = [&](int score) {
            return std::ldexp(quarters[score & 3], score >> 2);
        };
        // Where the rounding to quarter bits turns, within one power of two.
        constexpr double turns[] = {1.090507732665258, 1.296839554651010, 1.542210825407941,
                                    1.834008086409342};
        const auto scoreOf = [&](double chance) {
            int exponent = 0;
            const double fraction = 2 * std::frexp(chance, &exponent);
            int score = 4 * (exponent - 1);
            for (const double turn : turns)
                score += fraction >= turn;
            return static_cast<std::int8_t>(std::clamp(score, -128, 127));
        };
        // The chance of each symbol after each one (0: after nothing known).
        std::vector<Chances> chance(symbols + 1);
        for (std::size_t before = 0; before <= symbols; ++before) {
            double sum = 0;
            for (std::size_t symbol = 0; symbol < symbols; ++symbol)
                sum += chance[before][symbol] = chanceOf(textModelTable::scores[before][symbol]);
            for (double& each : chance[before])
                each /= sum;
        }
        for (std::size_t before = 0; before <= symbols; ++before) {
            // The chances of the last lost symbol, one more lost symbol at a time.
            Chances last = chance[before];
            for (std::size_t count = 0; count < longest; ++count) {
                Chances following{};
                for (std::size_t lostSymbol = 0; lostSymbol < symbols; ++lostSymbol)
                    for (std::size_t symbol = 0; symbol < symbols; ++symbol)
                        following[symbol] += last[lostSymbol] * chance[lostSymbol + 1][symbol];
                for (std::size_t symbol = 0; symbol < symbols; ++symbol)
                    table[count][before][symbol] = scoreOf(following[symbol] * symbols);
                last = following;
            }
        }
        return true;
    }();
    return table[std::min(lost, longest) - 1][static_cast<std::size_t>(previous)]
                [static_cast<std::size_t>(value - 1)];
}

// The score of characters as shown, after `previous`, each run of lost marks read across.
static int shownScore(std::int16_t previous, std::u16string_view shown) {
    int score = 0;
    std::size_t lost = 0;
    for (const char16_t unit : shown) {
        if (unit == lostMark) {
            ++lost;
            continue;
        }
        const std::int16_t value = valueOf(static_cast<char>(unit));
        score += lost > 0 ? bridgedScore(previous, lost, value) : symbolScore(previous, value);
        previous = value;
        lost = 0;
    }
    return score;
}

// The characters that an edit at `at` shows for the given symbols from `from` to `to`, read
// from where the decryption stood before `from`: a lost symbol as its mark.
std::u16string Mender::shownWith(const Edit& edit, std::size_t at, std::size_t from,
                                 std::size_t to) {
    std::u16string shown;
    // Room for all at once, so that no copy is left behind as it grows.
    std::size_t put = 0;
    for (std::size_t step = 0; step < edit.stepCount; ++step)
        put += edit.steps[step].insert.size() + edit.steps[step].lost;
    shown.reserve(to - from + put);
    std::size_t stream = positionAt(from).stream;
    const auto decrypt = [&](char symbol) {
        shown.push_back(
            static_cast<char16_t>(valueSymbol(decryptValue(valueOf(symbol), keys.at(stream++)))));
    };
    std::size_t index = from;
    for (; index < at; ++index)
        decrypt(given[index]);
    for (std::size_t step = 0; step < edit.stepCount; ++step) {
        const Step& part = edit.steps[step];
        for (const char symbol : part.insert)
            decrypt(symbol);
        shown.append(part.lost, lostMark);
        stream += part.lost;
        index += part.skip;
    }
    for (; index < to; ++index)
        decrypt(given[index]);
    return shown;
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
    // The same slip a place or two off puts the keystream where the chosen one does, and
    // differs from it only in a few characters between the places: those places are weighed
    // again with each lost symbol's neighbours read across it, the likeliest kept. Each other
    // that reads within placementMargin and shows other characters (not a doubled symbol left
    // out at its other place) makes them uncertain, with those of every place within
    // placementReach, so that the sender's characters are among them. An edit that puts the
    // keystream elsewhere and reads nearly as well leaves all from the earliest place to the
    // latest uncertain.
    const std::size_t chosenOffset = [&] {
        for (const Tried& each : tried)
            if (each.at == best.at && each.which == bestIndex && each.site == bestSite)
                return each.landing.position.stream - each.landing.at;
        return std::size_t{0};
    }();
    std::size_t earliest = best.at;
    std::size_t latest = best.at;
    bool near = false;
    std::size_t from = best.at;
    std::size_t to = 0;
    const auto inStep = [&](const Tried& each) {
        return each.landing.position.stream - each.landing.at == chosenOffset &&
               each.total + placementWindow >= best.total;
    };
    for (const Tried& each : tried) {
        if (inStep(each)) {
            from = std::min(from, each.at);
            to = std::max(to, each.landing.at);
        } else if (each.landing.position.stream - each.landing.at != chosenOffset &&
                   each.total + uncertainMargin >= best.total) {
            near = true;
            earliest = std::min(earliest, each.at);
            latest = std::max(latest, each.at);
        }
    }
    // From one symbol past the last landing on, all read alike.
    to = std::min(given.size(), to + 1);
    const std::int16_t previous = positionAt(from).previous;
    // Each reading is a few characters of the plaintext, wiped once weighed.
    const auto scoreOf = [&](const Tried& each) {
        std::u16string characters = shownWith(each.edit, each.at, from, to);
        const int score = shownScore(previous, characters) - each.edit.prior;
        secureWipe(characters);
        return score;
    };
    // A tie keeps the search's choice.
    const Tried* likeliest = nullptr;
    int likeliestScore = std::numeric_limits<int>::min();
    for (const Tried& each : tried) {
        if (!inStep(each))
            continue;
        const int score = scoreOf(each);
        if (score > likeliestScore || (score == likeliestScore && each.at == best.at &&
                                       each.which == bestIndex && each.site == bestSite)) {
            likeliest = &each;
            likeliestScore = score;
        }
    }
    const Tried& kept = *likeliest;
    std::u16string mine = shownWith(kept.edit, kept.at, from, to);
    bool nearPlace = false;
    std::size_t differFirst = mine.size();
    std::size_t differLast = 0;
    for (const Tried& each : tried) {
        if (&each == likeliest || !inStep(each))
            continue;
        const int score = scoreOf(each);
        if (score + placementReach < likeliestScore)
            continue;
        std::u16string theirs = shownWith(each.edit, each.at, from, to);
        // In step from the same symbol to the same symbol, the two are as long.
        std::size_t start = 0;
        while (start < mine.size() && mine[start] == theirs[start])
            ++start;
        if (start < mine.size()) {
            std::size_t stop = mine.size();
            while (mine[stop - 1] == theirs[stop - 1])
                --stop;
            differFirst = std::min(differFirst, start);
            differLast = std::max(differLast, stop);
            nearPlace = nearPlace || score + placementMargin >= likeliestScore;
        }
        secureWipe(theirs);
    }
    secureWipe(mine);
    const Edit chosen = kept.edit;
    const Site* const chosenSite = kept.site;
    const std::size_t chosenAt = kept.at;
    rewind(chosenAt);
    // Another reading of a typographic character takes the place of the usual one.
    if (chosen.atSite && chosenSite && !mends.empty() &&
        mends.back().kind == MendKind::typographic &&
        mends.back().cyphertext.start == chosenSite->place.start) {
        mends.pop_back();
        mendEnds.pop_back();
    }
    const std::size_t plaintextAt = plaintext.size();
    apply(chosen, chosenSite);
    std::size_t doubtStart = std::numeric_limits<std::size_t>::max();
    std::size_t doubtEnd = 0;
    if (near) {
        const std::size_t put = std::max<std::size_t>(plaintext.size() - plaintextAt, 1);
        earliest = std::min(earliest, chosenAt);
        latest = std::max(latest, chosenAt);
        doubtStart = plaintextAt - std::min(plaintextAt, chosenAt - earliest);
        doubtEnd = plaintextAt + put + (latest - chosenAt);
    }
    if (nearPlace) {
        // Before the chosen place the given symbols and the plaintext go in step.
        const std::size_t base = plaintextAt - std::min(plaintextAt, chosenAt - from);
        doubtStart = std::min(doubtStart, base + differFirst);
        doubtEnd = std::max(doubtEnd, base + differLast);
    }
    if (doubtEnd > doubtStart)
        mends.back().uncertain = {doubtStart, doubtEnd - doubtStart};
    // Never the same place twice: a lost symbol leaves `next` where it was.
    windowStart = std::max(windowStart, chosenAt + 1);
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
    const std::size_t from =
        std::max({windowStart, given.size() > windowLength ? given.size() - windowLength : 0});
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
    // At most longestStretch symbols at a time, so that what is made ahead of the scores (the
    // plaintext, the keystream) is not made again and again for a long line that a turn to
    // noise stops early; the caller reads on from where this stops.
    constexpr std::size_t longestStretch = 8192;
    stop = std::min(stop, first + longestStretch);
    stretches[stretchCount++ % historyLength] = {first, position, plaintext.size(), mends.size()};
    const unsigned char* const keyValues = keys.from(position.stream, stop - first) - first;
    const std::size_t plaintextStart = plaintext.size();
    plaintext.resize(plaintextStart + stop - first);
    char16_t* const out = plaintext.data() + plaintextStart - first;
    const char* const givenSymbols = given.data();
    // The plaintext of the whole stretch first, many symbols at a time: a symbol's value is the
    // given symbol's less the keystream's. What lies past an early stop is cut off below.
    for (std::size_t index = first; index < stop; ++index) {
        const int difference = valueOf(givenSymbols[index]) - keyValues[index];
        out[index] = static_cast<char16_t>(valueSymbol(
            static_cast<std::int16_t>(difference + (difference <= 0 ? alphabetSize : 0))));
    }
    std::int8_t* const read = scores.data();
    // Its address held once: a table of vague linkage is reached through the global offset
    // table, which the compiler would read again for every symbol.
    const textModelTable::Scores& table = textModelTable::scores;
    unsigned previous = static_cast<unsigned>(position.previous);
    long total = totalScore;
    int window = windowScore;
    long climb = noiseClimb;
    // The highest the count climbed, kept without a branch on every symbol.
    long peak = 0;
    std::size_t index = first;
    // A symbol's score, and what it adds to the total and to the count towards noise.
    const auto scoreOne = [&](std::size_t at) {
        const unsigned value = valueOf(static_cast<char>(out[at]));
        const std::int8_t score = table[previous][value - 1];
        previous = value;
        total += score;
        climb -= score + noiseBias;
        climb = climb < 0 ? 0 : climb;
        peak = std::max(peak, climb);
        return score;
    };
    const auto readOne = [&] {
        const std::int8_t score = scoreOne(index);
        read[index % historyLength] = score;
        ++index;
        return score;
    };
    // The window fills from windowStart before it is judged.
    const std::size_t full = windowStart + windowLength;
    while (index < stop && index < full) {
        const int score = readOne();
        if (index > windowStart)
            window += score;
    }
    bool turned = false;
    bool text = inText;
    // Judged already when the symbol that filled the window came in an earlier stretch.
    if (index == full && first != full) {
        if (!text && window >= textPerSymbol * static_cast<int>(windowLength))
            text = true;
        else if (text && window < 0)
            turned = true;
    }
    // Once the window is full, every symbol that enters it pushes the oldest out. In text, the
    // usual case, a piece at a time through a buffer of its own that starts with the window's
    // scores, so that the loop reads the oldest at a fixed distance behind the newest.
    constexpr std::size_t piece = historyLength - windowLength;
    std::int8_t recent[windowLength + piece];
    while (index >= full && !turned && index < stop) {
        if (text) {
            const std::size_t count = std::min(piece, stop - index);
            const auto ring = [read](std::size_t at, std::size_t length) {
                return std::span<std::int8_t>(read + at % historyLength,
                                              std::min(length, historyLength - at % historyLength));
            };
            // The window's scores, from the history (in two parts where it wraps round).
            const std::span<std::int8_t> older = ring(index - windowLength, windowLength);
            std::copy(older.begin(), older.end(), recent);
            std::copy_n(read, windowLength - older.size(), recent + older.size());
            const char16_t* const symbols = out + index;
            long sum = window;
            long added = 0;
            std::size_t done = 0;
            while (done < count) {
                const unsigned value = symbols[done] - (firstSymbol - 1);
                const long score = table[previous][value - 1];
                previous = value;
                recent[windowLength + done] = static_cast<std::int8_t>(score);
                added += score;
                sum += score - recent[done];
                climb -= score + noiseBias;
                climb = climb < 0 ? 0 : climb;
                peak = peak < climb ? climb : peak;
                ++done;
                if (sum < 0)
                    break;
            }
            window = static_cast<int>(sum);
            total += added;
            const std::span<std::int8_t> newer = ring(index, done);
            std::copy_n(recent + windowLength, newer.size(), newer.begin());
            std::copy_n(recent + windowLength + newer.size(), done - newer.size(), read);
            index += done;
            turned = window < 0;
        } else {
            window += readOne() - read[(index - 1 - windowLength) % historyLength];
            text = window >= textPerSymbol * static_cast<int>(windowLength);
        }
    }
    inText = text;
    plaintext.resize(plaintextStart + index - first);
    next = index;
    position = {position.stream + index - first, static_cast<std::int16_t>(previous)};
    totalScore = total;
    windowScore = window;
    noiseClimb = climb;
    climbed = climbed || peak >= unreadableScore;
    if (!climbed && peak >= oddScore) {
        const std::size_t from = plaintextStart > oddReach ? plaintextStart - oddReach : 0;
        if (!oddReads.empty() && oddReads.back().start + oddReads.back().length >= from &&
            oddReads.back().start <= from)
            oddReads.back().length = plaintext.size() - oddReads.back().start;
        else
            oddReads.push_back({from, plaintext.size() - from});
    }
    return turned;
}

} // namespace textRules::mending
