#pragma once
// The ordered deck of 93 cards, position 1 on top and 93 at the bottom. A plain container that
// knows nothing of jokers or cuts: every change of order copies values into its own cards.

#include "clsCard.h"

#include <array>
#include <cassert>
#include <cstdint>

inline constexpr std::int16_t deckSize = 93;

// A new order as a move builds it before handing it to newStackedDeck: element 0 is the
// card for position 1 (the top), element 92 the card for position 93 (the bottom).
using StackDeck = std::array<clsCard, deckSize>;

class clsDeck {
public:
    clsDeck();
    // A keyed deck is as good as its key: its order goes before its memory does.
    ~clsDeck();
    clsDeck(const clsDeck&) = default;
    clsDeck& operator=(const clsDeck&) = default;

    // Fresh order: value i at position i, so joker A lies one above the bottom and joker B
    // at the bottom.
    void newDeck();
    // Copies the values of the new order into the deck's own cards, all in one copy.
    void newStackedDeck(const StackDeck& stackDeck) { cards = stackDeck; }
    // The card at a position 1..93 itself, not a copy. The cards lie in one array in the
    // order of their positions, so a run of positions is a run of cards in memory.
    const clsCard& getCard(std::int16_t location) const {
        assert(location >= 1 && location <= deckSize);
        return cards[location - 1];
    }
    // The position whose card holds card's value, or -1 when none does; of a value held
    // twice, the higher position.
    std::int16_t getCardLocation(const clsCard& card) const;
    // Copies card's value; the deck keeps no reference to card.
    void setCard(std::int16_t location, const clsCard& card) {
        assert(location >= 1 && location <= deckSize);
        cards[location - 1].setCard(card.getDeckVal());
    }

private:
    std::array<clsCard, deckSize> cards;
};
