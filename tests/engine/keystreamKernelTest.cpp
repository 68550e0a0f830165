// The keystream kernel on each of its paths in turn (skipped where this processor lacks one),
// against the step-by-step moves: the values drawn and the deck after every call.

#include "keystreamKernel.h"

#include "clsCoder.h"
#include "deckOrder.h"
#include "testSeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using keystreamKernel::Path;

// One keystream value as clsCoder draws one, move by move.
int stepByStep(clsVeldramo& moves) {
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

std::vector<int> stepByStep(clsVeldramo& moves, std::size_t count) {
    std::vector<int> values;
    for (std::size_t index = 0; index < count; ++index)
        values.push_back(stepByStep(moves));
    return values;
}

std::vector<int> drawn(clsVeldramo& moves, std::size_t count, Path path) {
    std::vector<std::uint8_t> values(count, 0);
    EXPECT_TRUE(keystreamKernel::draw(moves, values.data(), count, path));
    return {values.begin(), values.end()};
}

// The plain cards 1..91 shuffled, with the jokers at the given positions (1..93).
deckOrder::Order orderWithJokersAt(int jokerAAt, int jokerBAt, std::mt19937& random) {
    std::vector<int> plain(alphabetSize);
    std::iota(plain.begin(), plain.end(), 1);
    std::shuffle(plain.begin(), plain.end(), random);
    deckOrder::Order order;
    std::size_t next = 0;
    for (int position = 1; position <= deckSize; ++position)
        order.push_back(position == jokerAAt   ? jokerA
                        : position == jokerBAt ? jokerB
                                               : plain[next++]);
    return order;
}

class KernelPath : public testing::TestWithParam<Path> {
protected:
    void SetUp() override {
        if (!keystreamKernel::available(GetParam()))
            GTEST_SKIP() << keystreamKernel::pathName(GetParam())
                         << " is not available on this processor";
        random.seed(testSeed());
    }
    std::mt19937 random;
};

// The fresh deck's first keystream values, from the walk-through of a fresh deck.
TEST_P(KernelPath, DrawsTheFreshDecksKeystream) {
    clsVeldramo moves;
    EXPECT_EQ(drawn(moves, 10, GetParam()),
              (std::vector<int>{4, 88, 10, 24, 8, 90, 44, 6, 58, 33}));
}

// Every place of the two jokers, each with the plain cards shuffled: the table of joker moves
// and the cuts at every bound, including the jokers side by side, on top and at the bottom.
TEST_P(KernelPath, MatchesTheMovesForEveryPlaceOfTheJokers) {
    for (int jokerAAt = 1; jokerAAt <= deckSize; ++jokerAAt)
        for (int jokerBAt = 1; jokerBAt <= deckSize; ++jokerBAt) {
            if (jokerAAt == jokerBAt)
                continue;
            clsVeldramo reference;
            deckOrder::install(reference.giveDeck(), orderWithJokersAt(jokerAAt, jokerBAt, random));
            clsVeldramo kernel = reference;
            ASSERT_EQ(drawn(kernel, 3, GetParam()), stepByStep(reference, 3))
                << "joker A at " << jokerAAt << ", B at " << jokerBAt;
            ASSERT_EQ(deckOrder::of(kernel.giveDeck()), deckOrder::of(reference.giveDeck()))
                << "joker A at " << jokerAAt << ", B at " << jokerBAt;
        }
}

// Long draws from random decks, split into calls at random places (empty calls among them), the
// deck compared after each call, and the reference moves continuing where the kernel left off.
TEST_P(KernelPath, ContinuesAcrossCallsSplitAnywhere) {
    for (int deck = 0; deck < 20; ++deck) {
        deckOrder::Order order = deckOrder::range(1, deckSize);
        std::shuffle(order.begin(), order.end(), random);
        clsVeldramo reference;
        deckOrder::install(reference.giveDeck(), order);
        clsVeldramo kernel = reference;
        std::uniform_int_distribution<std::size_t> length(0, 3000);
        for (int call = 0; call < 8; ++call) {
            const std::size_t count = call == 3 ? 0 : length(random);
            ASSERT_EQ(drawn(kernel, count, GetParam()), stepByStep(reference, count))
                << "deck " << deck << ", call " << call;
            ASSERT_EQ(deckOrder::of(kernel.giveDeck()), deckOrder::of(reference.giveDeck()))
                << "deck " << deck << ", call " << call;
        }
        // The moves go on from the deck the kernel wrote back.
        EXPECT_EQ(stepByStep(kernel, 50), stepByStep(reference, 50));
    }
}

// A draw longer than the blocks the kernel draws in between two reports goes on across them.
TEST_P(KernelPath, GoesOnAcrossItsBlocksInOneLongDraw) {
    deckOrder::Order order = deckOrder::range(1, deckSize);
    std::shuffle(order.begin(), order.end(), random);
    clsVeldramo reference;
    deckOrder::install(reference.giveDeck(), order);
    clsVeldramo kernel = reference;
    const std::size_t count = 140000;
    ASSERT_EQ(drawn(kernel, count, GetParam()), stepByStep(reference, count));
    EXPECT_EQ(deckOrder::of(kernel.giveDeck()), deckOrder::of(reference.giveDeck()));
}

// A deck that is not the values 1..93 once each is none the kernel takes: it draws nothing and
// leaves the deck as it was, for the moves to decide.
TEST_P(KernelPath, RefusesADeckThatIsNoPermutation) {
    std::vector<deckOrder::Order> broken;
    deckOrder::Order twice = deckOrder::range(1, deckSize);
    twice[10] = twice[11];
    broken.push_back(twice);
    deckOrder::Order unset = deckOrder::range(1, deckSize);
    unset[0] = 0;
    broken.push_back(unset);
    deckOrder::Order twoJokersA = deckOrder::range(1, deckSize);
    twoJokersA[deckSize - 1] = jokerA;
    broken.push_back(twoJokersA);
    for (const deckOrder::Order& order : broken) {
        clsVeldramo moves;
        deckOrder::install(moves.giveDeck(), order);
        std::vector<std::uint8_t> values(5, 0);
        EXPECT_FALSE(keystreamKernel::draw(moves, values.data(), values.size(), GetParam()));
        EXPECT_EQ(deckOrder::of(moves.giveDeck()), order);
        EXPECT_EQ(values, std::vector<std::uint8_t>(5, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(keystreamKernel, KernelPath,
                         testing::Values(Path::scalar, Path::avx2, Path::avx512vbmi),
                         [](const testing::TestParamInfo<Path>& pathInfo) {
                             switch (pathInfo.param) {
                             case Path::scalar:
                                 return std::string("Scalar");
                             case Path::avx2:
                                 return std::string("Avx2");
                             case Path::avx512vbmi:
                                 return std::string("Avx512Vbmi");
                             }
                             return std::string("Unknown");
                         });

TEST(keystreamKernel, ChoosesAPathThisProcessorHas) {
    EXPECT_TRUE(keystreamKernel::available(Path::scalar));
    EXPECT_TRUE(keystreamKernel::available(keystreamKernel::chosenPath()));
}

// A listener hears of every value drawn, in blocks, and only on its own thread's draws once set.
TEST(keystreamKernel, TellsTheListenerHowFarADrawHasCome) {
    std::vector<std::size_t> reports;
    const auto hear = [](void* context, std::size_t count) {
        static_cast<std::vector<std::size_t>*>(context)->push_back(count);
    };
    const keystreamKernel::ProgressListener before = keystreamKernel::listen({hear, &reports});
    clsCoder coder;
    coder.newCoding("a key");
    const std::size_t length = 200000;
    EXPECT_EQ(coder.encrypt(std::string(length, 'x')).size(), length);
    keystreamKernel::listen(before);
    EXPECT_GT(reports.size(), 1U);
    EXPECT_EQ(std::accumulate(reports.begin(), reports.end(), std::size_t{0}), length);
    coder.encrypt("more");
    EXPECT_EQ(std::accumulate(reports.begin(), reports.end(), std::size_t{0}), length);
}

} // namespace
