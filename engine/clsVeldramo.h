#pragma once
// One deck and the five moves of the cipher: joker A down one, joker B down two, the triple
// cut, the count cut and reading the output card. The order of the moves is the coder's.
// A new object holds the fresh order (value i at position i). Each move expects the deck to
// hold the values 1..93 once each, and leaves it so.

#include "alphabet.h"
#include "clsDeck.h"

#include <cassert>
#include <cstdint>

inline constexpr std::int16_t jokerA = 92;
inline constexpr std::int16_t jokerB = 93;
// The jokers follow the alphabet's values: a keystream value above the alphabet's size is a
// joker, and a count cut by a joker's value cuts nothing.
static_assert(jokerA == alphabetSize + 1 && jokerB == alphabetSize + 2);
static_assert(deckSize == jokerB, "one card for each symbol and the two jokers");

class clsVeldramo {
public:
    clsDeck& giveDeck() { return mainDeck; }
    const clsDeck& giveDeck() const { return mainDeck; }
    void moveJokerA() { moveCardDown(clsCard(jokerA), locateJoker(jokerA)); }
    void moveJokerB() {
        // Two single steps, each wrapping on its own: from one above the bottom joker B ends
        // at position 2, from the bottom at position 3. The first step knows where it left
        // the joker, so the second need not look.
        const clsCard joker(jokerB);
        moveCardDown(joker, moveCardDown(joker, locateJoker(jokerB)));
    }
    void tripleCut();
    void countCut(std::int16_t countVal);
    // The value of the output card, 1..93; leaves the deck as it is.
    std::int16_t output() const {
        std::int16_t top = mainDeck.getCard(1).getDeckVal();
        // Both jokers count 92, so a joker on top reads the bottom card.
        if (top == jokerB)
            top = jokerA;
        const clsCard outputCard = mainDeck.getCard(top + 1);
        return outputCard.getDeckVal();
    }

private:
    // Moves the joker at location one place down, wrapping from the bottom to just below the
    // top card, and returns where it went. A deck without the joker is left as it is.
    std::int16_t moveCardDown(const clsCard& card, std::int16_t location) {
        const std::int16_t joker = card.getDeckVal();
        assert(location != -1);
        if (location < 1)
            return location;
        std::int16_t& moved = joker == jokerA ? jokerALocation : jokerBLocation;
        std::int16_t& other = joker == jokerA ? jokerBLocation : jokerALocation;
        if (location < deckSize) {
            const clsCard below = mainDeck.getCard(location + 1);
            mainDeck.setCard(location, below);
            mainDeck.setCard(location + 1, card);
            moved = static_cast<std::int16_t>(location + 1);
            // The card that moved up may be the other joker.
            if (other == moved)
                other = location;
            return moved;
        }
        wrapToSecond(moved, other);
        return moved;
    }
    // The joker at the bottom, whose place is moved, goes to position 2; other is the other
    // joker's place.
    void wrapToSecond(std::int16_t& moved, std::int16_t& other);
    // Where the joker lies. The moves remember where they left each joker; the remembered
    // place is trusted only once the deck shows the joker there. A deck holds each joker
    // once, so a joker found there is the only one, and the answer is the one a search of the
    // whole deck would give. Only a deck changed from outside through giveDeck(), or a first
    // look, falls back to the search.
    std::int16_t locateJoker(std::int16_t joker) {
        std::int16_t& remembered = joker == jokerA ? jokerALocation : jokerBLocation;
        // A remembered place is a position 1..93, or -1 after a search that found no joker.
        if (remembered > 0 && mainDeck.getCard(remembered).getDeckVal() == joker)
            return remembered;
        remembered = mainDeck.getCardLocation(clsCard(joker));
        return remembered;
    }

    clsDeck mainDeck;
    // Where the moves last left the jokers; in the fresh order A lies at 92 and B at 93.
    std::int16_t jokerALocation = jokerA;
    std::int16_t jokerBLocation = jokerB;
};
