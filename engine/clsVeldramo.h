#pragma once
// One deck and the five moves of the cipher: joker A down one, joker B down two, the triple
// cut, the count cut and reading the output card. The order of the moves is the coder's.
// A new object holds the fresh order (value i at position i). Each move expects the deck to
// hold the values 1..93 once each, and leaves it so.

#include "alphabet.h"
#include "clsDeck.h"

#include <algorithm>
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
        const clsCard joker(jokerB);
        const std::int16_t location = locateJoker(jokerB);
        // Away from the bottom the two single steps are one: the two cards below the joker
        // rise one place each and the joker lands two places down.
        if (location >= 1 && location <= deckSize - 2) {
            const clsCard first = mainDeck.getCard(location + 1);
            const clsCard second = mainDeck.getCard(location + 2);
            mainDeck.setCard(location, first);
            mainDeck.setCard(location + 1, second);
            mainDeck.setCard(location + 2, joker);
            jokerBLocation = static_cast<std::int16_t>(location + 2);
            // Joker A may be one of the two cards that rose (one unsigned comparison tests
            // for location + 1 and location + 2 at once).
            if (static_cast<unsigned>(jokerALocation - location - 1) < 2)
                --jokerALocation;
            return;
        }
        // Near the bottom each step wraps on its own: from one above the bottom joker B ends
        // at position 2, from the bottom at position 3. The first step knows where it left
        // the joker, so the second need not look.
        moveCardDown(joker, moveCardDown(joker, location));
    }
    void tripleCut();
    void countCut(std::int16_t countVal);
    // The value of the output card, 1..93; leaves the deck as it is.
    std::int16_t output() const {
        // Both jokers count 92, so a joker on top reads the bottom card. Written as a bound
        // rather than a test for joker B, which in a deck of 1..93 is the same, and lets the
        // compiler see that the position read fits.
        const std::int16_t top = std::min(mainDeck.getCard(1).getDeckVal(), jokerA);
        const clsCard outputCard = mainDeck.getCard(static_cast<std::int16_t>(top + 1));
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
        remembered = searchJoker(joker);
        return remembered;
    }
    // Out of line: the search hands getCardLocation a card by reference, and a local whose
    // address is taken would give every move that looks for a joker a stack guard to pay for.
    [[gnu::noinline]] std::int16_t searchJoker(std::int16_t joker) const;

    clsDeck mainDeck;
    // Where the triple cut, the count cut and the wrap from the bottom build their new order
    // before installing it. A member rather than a local array, so that these moves carry no
    // stack guard; each of them fills all 93 positions before installing, so nothing is
    // carried from one move to the next.
    StackDeck stackDeck;
    // Where the moves last left the jokers; in the fresh order A lies at 92 and B at 93.
    std::int16_t jokerALocation = jokerA;
    std::int16_t jokerBLocation = jokerB;
};
