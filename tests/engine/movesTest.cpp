// The five moves, from the fresh order and from orders that put the jokers at their edges.

#include "clsVeldramo.h"
#include "deckOrder.h"
#include "randomMoves.h"
#include "referenceCipher.h"
#include "testSeed.h"

#include "caseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using deckOrder::install;
using deckOrder::join;
using deckOrder::Order;
using deckOrder::range;

Order head(const Order& order, std::size_t count) {
    return Order(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count));
}

Order tail(const Order& order, std::size_t count) {
    return Order(order.end() - static_cast<std::ptrdiff_t>(count), order.end());
}

// One keystream step taken by hand from the fresh order, each move on the deck the one
// before it left.
struct WalkStep {
    const char* move;
    std::function<void(clsVeldramo&)> apply;
    Order top;
    Order bottom;
};

TEST(clsVeldramo, WalkThroughFromTheFreshOrder) {
    const WalkStep steps[] = {
        // joker A lies directly above joker B and swaps with it
        {"moveJokerA", [](clsVeldramo& d) { d.moveJokerA(); }, {1, 2, 3}, {91, 93, 92}},
        // joker B takes one step to the bottom, then wraps to just below the top card
        {"moveJokerB", [](clsVeldramo& d) { d.moveJokerB(); }, {1, 93, 2}, {88, 89, 90, 91, 92}},
        // the lone 1 above joker B trades places with the empty group below joker A
        {"tripleCut", [](clsVeldramo& d) { d.tripleCut(); }, {93, 2, 3, 4, 5}, {91, 92, 1}},
        // the bottom card is 1: the top card goes to just above it
        {"countCut(1)",
         [](clsVeldramo& d) { d.countCut(1); },
         {2, 3, 4, 5, 6},
         {90, 91, 92, 93, 1}},
    };
    clsVeldramo moves;
    for (const WalkStep& step : steps) {
        SCOPED_TRACE(step.move);
        step.apply(moves);
        const Order order = deckOrder::of(moves.giveDeck());
        EXPECT_EQ(head(order, step.top.size()), step.top);
        EXPECT_EQ(tail(order, step.bottom.size()), step.bottom);
        EXPECT_TRUE(deckOrder::isPermutation(order));
    }
    // The top card is 2, so the output card is the one at position 3.
    EXPECT_EQ(moves.output(), 4);
}

struct MoveCase {
    const char* name;
    Order before;
    std::function<void(clsVeldramo&)> apply;
    Order after;
};

class MoveTable : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveTable, GivesTheExpectedOrder) {
    clsVeldramo moves;
    install(moves.giveDeck(), GetParam().before);
    GetParam().apply(moves);
    EXPECT_EQ(deckOrder::of(moves.giveDeck()), GetParam().after);
}

const auto jokerADown = [](clsVeldramo& d) { d.moveJokerA(); };
const auto jokerBDown = [](clsVeldramo& d) { d.moveJokerB(); };
const auto cutJokers = [](clsVeldramo& d) { d.tripleCut(); };
const auto countCutBy = [](int count) {
    return [count](clsVeldramo& d) { d.countCut(static_cast<std::int16_t>(count)); };
};

// Orders written as runs of values; 92 is joker A and 93 joker B.
const MoveCase moveCases[] = {
    {"JokerAInTheMiddleStepsDown", join({range(1, 9), {92}, range(10, 91), {93}}), jokerADown,
     join({range(1, 10), {92}, range(11, 91), {93}})},
    {"JokerAAtTheBottomWrapsBelowTheTop", join({range(1, 91), {93, 92}}), jokerADown,
     join({{1, 92}, range(2, 91), {93}})},
    {"JokerBAtTheBottomEndsThird", join({range(1, 92), {93}}), jokerBDown,
     join({{1, 2, 93}, range(3, 92)})},
    {"JokerBThirdFromBottomEndsAtTheBottom", join({range(1, 90), {93, 91, 92}}), jokerBDown,
     join({range(1, 92), {93}})},
    {"JokerBAboveJokerASwapsPastIt", join({range(1, 40), {93, 92}, range(41, 91)}), jokerBDown,
     join({range(1, 40), {92, 41, 93}, range(42, 91)})},
    {"TripleCutOfTheFreshOrder", range(1, 93), cutJokers, join({{92, 93}, range(1, 91)})},
    {"TripleCutJokersOnTopAndBottomIsNoChange", join({{92}, range(1, 91), {93}}), cutJokers,
     join({{92}, range(1, 91), {93}})},
    {"TripleCutJokerBOnTopJokerAAtBottomIsNoChange", join({{93}, range(1, 91), {92}}), cutJokers,
     join({{93}, range(1, 91), {92}})},
    {"TripleCutAdjacentJokersInTheMiddle", join({range(1, 39), {93, 92}, range(40, 91)}), cutJokers,
     join({range(40, 91), {93, 92}, range(1, 39)})},
    {"TripleCutBothJokersOnTop", join({{92, 93}, range(1, 91)}), cutJokers,
     join({range(1, 91), {92, 93}})},
    {"TripleCutAllThreeGroups", join({range(1, 10), {93}, range(11, 20), {92}, range(21, 91)}),
     cutJokers, join({range(21, 91), {93}, range(11, 20), {92}, range(1, 10)})},
    {"CountCutOneMovesTheTopCardAboveTheBottom", range(1, 93), countCutBy(1),
     join({range(2, 92), {1, 93}})},
    {"CountCut91BringsCard92ToTheTop", range(1, 93), countCutBy(91),
     join({{92}, range(1, 91), {93}})},
    {"CountCut92IsNoCut", join({{93}, range(1, 92)}), countCutBy(92), join({{93}, range(1, 92)})},
    {"CountCut93IsNoCut", join({{93}, range(1, 92)}), countCutBy(93), join({{93}, range(1, 92)})},
    {"CountCutZeroIsNoCut", join({{93}, range(1, 92)}), countCutBy(0), join({{93}, range(1, 92)})},
    {"CountCutNegativeIsNoCut", join({{93}, range(1, 92)}), countCutBy(-5),
     join({{93}, range(1, 92)})},
};

INSTANTIATE_TEST_SUITE_P(clsVeldramo, MoveTable, testing::ValuesIn(moveCases), caseName<MoveCase>);

struct OutputCase {
    const char* name;
    Order deck;
    int output;
};

class OutputTable : public testing::TestWithParam<OutputCase> {};

TEST_P(OutputTable, ReadsTheCardBelowTheCount) {
    clsVeldramo moves;
    install(moves.giveDeck(), GetParam().deck);
    const Order before = deckOrder::of(moves.giveDeck());
    EXPECT_EQ(moves.output(), GetParam().output);
    EXPECT_EQ(deckOrder::of(moves.giveDeck()), before);
}

const OutputCase outputCases[] = {
    {"TopCardCountsItsValue", join({{3}, {1, 2}, {50}, range(4, 49), range(51, 93)}), 50},
    {"TopCard91ReadsPosition92", join({{91}, range(1, 90), {92, 93}}), 92},
    {"JokerAOnTopReadsTheBottom", join({{92}, range(1, 16), range(18, 91), {93, 17}}), 17},
    {"JokerBOnTopReadsTheBottom", join({{93}, range(1, 16), range(18, 92), {17}}), 17},
    {"JokerOnTopWithTheOtherAtTheBottom", join({{92}, range(1, 91), {93}}), 93},
};

INSTANTIATE_TEST_SUITE_P(clsVeldramo, OutputTable, testing::ValuesIn(outputCases),
                         caseName<OutputCase>);

// A seeded generator as the random moves' choices.
class SeededChoices {
public:
    explicit SeededChoices(unsigned seed) : random(seed) {}
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

private:
    std::mt19937 random;
};

// Random moves, now and then on a random order installed from outside through giveDeck(),
// where the places the moves remember for the jokers no longer hold: after every move the
// deck holds 1..93 once each and is the order the plain moves give.
TEST(clsVeldramo, RandomMovesMatchThePlainDeck) {
    const unsigned seed = testSeed();
    SCOPED_TRACE("seed " + std::to_string(seed));
    SeededChoices choices(seed);
    RandomMoves<SeededChoices> random(choices);

    for (int step = 0; step < 20000; ++step) {
        const char* move = random.step();
        const deckOrder::Order order = deckOrder::of(random.moves.giveDeck());
        ASSERT_TRUE(deckOrder::isPermutation(order)) << "step " << step << ", " << move;
        ASSERT_EQ(order, random.plain.cards) << "step " << step << ", " << move;
        ASSERT_EQ(random.moves.output(), random.plain.output()) << "step " << step << ", " << move;
    }
}

TEST(clsVeldramo, GiveDeckIsTheDeckItself) {
    clsVeldramo moves;
    const clsDeck& deck = moves.giveDeck();
    moves.moveJokerA();
    EXPECT_EQ(deck.getCard(92).getDeckVal(), 93);
}

} // namespace
