// The keystream per character on every path this processor has, against the step-by-step moves
// (the reference path), measured side by side in one run: each round times every way once, in
// turn, so that all see the same state of a busy machine, and the medians of the rounds and
// their ratios to the reference are printed. Also the whole of clsCoder::encrypt, which draws
// through the chosen path.
// Usage: veldramo_keystream_bench [CHARACTERS [ROUNDS]] (1,000,000 and 7 by default)

#include "alphabetText.h"
#include "clsCoder.h"
#include "clsVeldramo.h"
#include "keystreamKernel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// A keystream value the way clsCoder draws one step by step.
int referenceValue(clsVeldramo& moves) {
    int value;
    do {
        moves.moveJokerA();
        moves.moveJokerB();
        moves.tripleCut();
        moves.countCut(moves.giveDeck().getCard(deckSize).getDeckVal());
        value = moves.output();
    } while (value > alphabetSize);
    return value;
}

// A deck keyed as clsCoder keys one, so that every way starts from the same order.
clsVeldramo keyedDeck() {
    clsVeldramo moves;
    for (const char character : std::string("benchmark key")) {
        referenceValue(moves);
        moves.countCut(static_cast<std::int16_t>(character - 31));
    }
    return moves;
}

struct Way {
    std::string name;
    std::function<unsigned(std::size_t)> run; // returns a checksum, so nothing is left out
    std::vector<double> nanosecondsPerCharacter;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

unsigned checksum(const std::vector<std::uint8_t>& values) {
    unsigned sum = 0;
    for (const std::uint8_t value : values)
        sum = sum * 31 + value;
    return sum;
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t characters = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    std::vector<std::uint8_t> values(characters);

    std::vector<Way> ways;
    ways.push_back({"reference (step by step)",
                    [&](std::size_t count) {
                        clsVeldramo moves = keyedDeck();
                        for (std::size_t index = 0; index < count; ++index)
                            values[index] = static_cast<std::uint8_t>(referenceValue(moves));
                        return checksum(values);
                    },
                    {}});
    for (const auto path : {keystreamKernel::Path::scalar, keystreamKernel::Path::avx2,
                            keystreamKernel::Path::avx512vbmi}) {
        if (!keystreamKernel::available(path))
            continue;
        ways.push_back({"kernel, " + std::string(keystreamKernel::pathName(path)),
                        [&values, path](std::size_t count) {
                            clsVeldramo moves = keyedDeck();
                            keystreamKernel::draw(moves, values.data(), count, path);
                            return checksum(values);
                        },
                        {}});
    }
    const std::string plaintext = alphabetText(characters, 1);
    ways.push_back({"clsCoder::encrypt (" +
                        std::string(keystreamKernel::pathName(keystreamKernel::chosenPath())) + ")",
                    [&](std::size_t) {
                        clsCoder coder;
                        coder.newCoding("benchmark key");
                        const std::string cyphertext = coder.encrypt(plaintext);
                        return static_cast<unsigned>(cyphertext[cyphertext.size() / 2]);
                    },
                    {}});

    unsigned sink = 0;
    for (int round = 0; round < rounds; ++round)
        for (Way& way : ways) {
            const auto start = std::chrono::steady_clock::now();
            sink += way.run(characters);
            const std::chrono::duration<double, std::nano> took =
                std::chrono::steady_clock::now() - start;
            way.nanosecondsPerCharacter.push_back(took.count() / static_cast<double>(characters));
        }

    std::printf("%zu characters, medians of %d rounds (checksum %u)\n", characters, rounds, sink);
    const double reference = median(ways.front().nanosecondsPerCharacter);
    for (const Way& way : ways) {
        const double each = median(way.nanosecondsPerCharacter);
        std::printf("%-30s %7.2f ns a character   %5.2fx the reference\n", way.name.c_str(), each,
                    reference / each);
    }
    return 0;
}
