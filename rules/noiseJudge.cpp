#include "noiseJudge.h"

#include "alphabet.h"
#include "mendingTuning.h"
#include "secureWipe.h"

#include <algorithm>
#include <cmath>

namespace textRules::mending {

// Made in one buffer, runs of symbols a block at a time: a plaintext's symbols leave no copy
// behind in a buffer outgrown.
std::string symbolsOf(std::u16string_view text) {
    std::string symbols(text.size(), '\0');
    std::size_t kept = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const std::size_t run =
            copySymbols(text.data() + index, text.size() - index, symbols.data() + kept);
        kept += run;
        index += run;
    }
    symbols.resize(kept);
    return symbols;
}

// Whether all the symbols lie in a set that codes and passwords are drawn from (letters and
// digits; digits with the marks that numbers, dates and times are written with), which random
// symbols rarely do over a long stretch: such a stretch is a message of its own kind, not noise.
static bool looksLikeCode(std::string_view symbols) {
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

// With climbed false (the mender read the whole text without a mend, and its count towards noise
// never reached unreadableScore, nor ended at uncertainScore), only the end needs a look.
NoiseScan scanForNoise(std::u16string_view plaintext, bool climbed) {
    NoiseScan scan;
    std::int16_t previous = 0;
    long climb = 0;
    long peak = 0;
    std::size_t start = 0;
    std::size_t peakEnd = 0;
    std::string symbols;
    const auto close = [&](bool atEnd) {
        // Most climbs are a symbol or two that read a little worse than text: nothing to keep.
        if (peak < (atEnd ? uncertainScore : oddScore)) {
            climb = 0;
            peak = 0;
            return;
        }
        // The first and last symbols of noise may read as text by chance: a stretch reaches
        // further each way, never into the one before.
        const std::size_t before =
            scan.unreadable.empty() ? 0
                                    : scan.unreadable.back().start + scan.unreadable.back().length;
        // Back as far as the symbols before, taken together, read no better than noise does.
        const auto toNoiseAt = [&plaintext](std::size_t index) {
            if (plaintext[index] == lostMark)
                return 0;
            const std::int16_t prior = index == 0 || plaintext[index - 1] == lostMark
                                           ? std::int16_t{0}
                                           : valueOf(static_cast<char>(plaintext[index - 1]));
            return -symbolScore(prior, valueOf(static_cast<char>(plaintext[index]))) - noiseBias;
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
            else if (!atEnd)
                scan.odd.push_back(stretch);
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

} // namespace textRules::mending
