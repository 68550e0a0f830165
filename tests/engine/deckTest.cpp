// The card and the deck as plain containers.

#include "clsDeck.h"

#include <gtest/gtest.h>

namespace {

// Positions count from 1, so in a fresh deck a card's value and its position are the same number.
TEST(clsDeck, StartsInFreshOrder) {
    const clsDeck deck;
    for (std::int16_t position = 1; position <= deckSize; ++position)
        EXPECT_EQ(deck.getCard(position).getDeckVal(), position) << "position " << position;
}

TEST(clsDeck, NewDeckRestoresFreshOrder) {
    clsDeck deck;
    StackDeck reversed;
    // Index 0 gets 93 and index 92 gets 1. Only position 47 keeps its fresh value, so newDeck has
    // to restore all the others.
    for (std::int16_t index = 0; index < deckSize; ++index)
        reversed[index].setCard(static_cast<std::int16_t>(deckSize - index));
    deck.newStackedDeck(reversed);
    deck.newDeck();
    for (std::int16_t position = 1; position <= deckSize; ++position)
        EXPECT_EQ(deck.getCard(position).getDeckVal(), position);
}

TEST(clsDeck, GetCardLocationFindsEveryValueOfAFreshDeck) {
    const clsDeck deck;
    for (std::int16_t value = 1; value <= deckSize; ++value)
        EXPECT_EQ(deck.getCardLocation(clsCard(value)), value);
}

TEST(clsDeck, GetCardLocationOfAValueNotInTheDeckIsMinusOne) {
    const clsDeck deck;
    // 0 is what a card that was never set holds.
    for (const std::int16_t value : {0, -1, 94, 1000, -32768, 32767})
        EXPECT_EQ(deck.getCardLocation(clsCard(static_cast<std::int16_t>(value))), -1)
            << "value " << value;
    EXPECT_EQ(deck.getCardLocation(clsCard()), -1);
}

TEST(clsDeck, GetCardLocationOfAValueHeldTwiceIsTheHigherPosition) {
    clsDeck deck;
    // Overwrites the 10 there, while the deck's own 50 stays. A search that took the lowest match
    // would answer 10.
    deck.setCard(10, clsCard(50)); // 50 now at positions 10 and 50
    EXPECT_EQ(deck.getCardLocation(clsCard(50)), 50);
    deck.setCard(93, clsCard(1)); // 1 now at positions 1 and 93
    EXPECT_EQ(deck.getCardLocation(clsCard(1)), 93);
    // The second setCard overwrote the only 93, so that value is no longer found.
    EXPECT_EQ(deck.getCardLocation(clsCard(93)), -1);
}

TEST(clsDeck, SetCardCopiesTheValueOnly) {
    clsDeck deck;
    clsCard card(7);
    deck.setCard(3, card);
    // Changes the caller's card after it was handed over; position 3 must still read 7.
    card.setCard(80);
    EXPECT_EQ(deck.getCard(3).getDeckVal(), 7);
    EXPECT_EQ(deck.getCardLocation(clsCard(80)), 80);
}

TEST(clsDeck, GetCardHandsBackTheDecksOwnCard) {
    clsDeck deck;
    // Held as a reference across the setCard below: a copy would still read 1, the fresh value of
    // position 1.
    const clsCard& top = deck.getCard(1);
    deck.setCard(1, clsCard(42));
    EXPECT_EQ(top.getDeckVal(), 42);
}

TEST(clsDeck, NewStackedDeckInstallsTheGivenOrder) {
    clsDeck deck;
    StackDeck order;
    // 7 and 93 share no factor, so the steps reach each value from 1 to 93 once: index 0 gives 1,
    // index 1 gives 8, and index 14 wraps round to 6.
    for (std::int16_t index = 0; index < deckSize; ++index)
        order[index].setCard(static_cast<std::int16_t>((index * 7) % deckSize + 1));
    deck.newStackedDeck(order);
    for (std::int16_t position = 1; position <= deckSize; ++position)
        EXPECT_EQ(deck.getCard(position).getDeckVal(), order[position - 1].getDeckVal());

    // Handing the deck its own order changes nothing; changing the stack deck afterwards
    // does not reach the deck either.
    StackDeck same;
    // The stack deck counts from 0 and the deck from 1, hence the shift by one.
    for (std::int16_t position = 1; position <= deckSize; ++position)
        same[position - 1] = deck.getCard(position);
    deck.newStackedDeck(same);
    // No card of this order holds 0, so a deck that shared storage with the stack deck would show
    // 0 at position 1 instead of 1.
    same[0].setCard(0);
    for (std::int16_t position = 1; position <= deckSize; ++position)
        EXPECT_EQ(deck.getCard(position).getDeckVal(), order[position - 1].getDeckVal());
}

} // namespace
