#include "clsVeldramo.h"

#include <algorithm>
#include <cassert>

namespace {

// Copies the cards at positions first..last of the deck (none when last < first) into the
// stack deck from index next on, and returns the index after the last one filled. The run of
// positions is a run of cards in memory, so it copies as one block.
std::int16_t appendPositions(const clsDeck& deck, std::int16_t first, std::int16_t last,
                             StackDeck& stackDeck, std::int16_t next) {
    if (last < first)
        return next;
    const std::int16_t count = static_cast<std::int16_t>(last - first + 1);
    std::copy_n(&deck.getCard(first), count, stackDeck.begin() + next);
    return static_cast<std::int16_t>(next + count);
}

} // namespace

clsDeck& clsVeldramo::giveDeck() {
    return mainDeck;
}

const clsDeck& clsVeldramo::giveDeck() const {
    return mainDeck;
}

void clsVeldramo::moveJokerA() {
    moveCardDown(clsCard(jokerA));
}

void clsVeldramo::moveJokerB() {
    // Two single steps, each wrapping on its own: from one above the bottom joker B ends at
    // position 2, from the bottom at position 3.
    const clsCard joker(jokerB);
    moveCardDown(joker);
    moveCardDown(joker);
}

void clsVeldramo::tripleCut() {
    const std::int16_t locationA = mainDeck.getCardLocation(clsCard(jokerA));
    const std::int16_t locationB = mainDeck.getCardLocation(clsCard(jokerB));
    const std::int16_t upper = locationA < locationB ? locationA : locationB;
    const std::int16_t lower = locationA < locationB ? locationB : locationA;

    // The cards below the lower joker and those above the upper one trade places; the jokers
    // and what lies between them keep their order.
    StackDeck stackDeck;
    std::int16_t next = appendPositions(mainDeck, lower + 1, deckSize, stackDeck, 0);
    next = appendPositions(mainDeck, upper, lower, stackDeck, next);
    next = appendPositions(mainDeck, 1, upper - 1, stackDeck, next);
    assert(next == deckSize);
    mainDeck.newStackedDeck(stackDeck);
}

void clsVeldramo::countCut(std::int16_t countVal) {
    // A joker at the bottom counts 92 or 93 and gives no cut; below 1 there is nothing to
    // count either.
    if (countVal >= jokerA || countVal < 1)
        return;

    // The bottom card never moves.
    StackDeck stackDeck;
    std::int16_t next = appendPositions(mainDeck, countVal + 1, deckSize - 1, stackDeck, 0);
    next = appendPositions(mainDeck, 1, countVal, stackDeck, next);
    assert(next == deckSize - 1);
    stackDeck[next] = mainDeck.getCard(deckSize);
    mainDeck.newStackedDeck(stackDeck);
}

std::int16_t clsVeldramo::output() const {
    std::int16_t top = mainDeck.getCard(1).getDeckVal();
    // Both jokers count 92, so a joker on top reads the bottom card.
    if (top == jokerB)
        top = jokerA;
    const clsCard outputCard = mainDeck.getCard(top + 1);
    return outputCard.getDeckVal();
}

void clsVeldramo::moveCardDown(const clsCard& card) {
    const std::int16_t location = mainDeck.getCardLocation(card);
    assert(location != -1);
    if (location != deckSize) {
        const clsCard below = mainDeck.getCard(location + 1);
        mainDeck.setCard(location, below);
        mainDeck.setCard(location + 1, card);
        return;
    }

    // From the bottom the card wraps round to just below the top card.
    StackDeck stackDeck;
    stackDeck[0] = mainDeck.getCard(1);
    stackDeck[1] = mainDeck.getCard(deckSize);
    appendPositions(mainDeck, 2, deckSize - 1, stackDeck, 2);
    mainDeck.newStackedDeck(stackDeck);
}
