#include "clsVeldramo.h"

#include <cassert>
#include <cstring>

namespace {

// Copies a run of count cards (0..93). Blocks of 8 cards are copies of a fixed size, each one
// load and one store, unrolled so that there is no loop to pay for; the cards left over go in
// one more block that ends where the run ends and overlaps the block before it, so nothing
// reaches past either end of the run.
template <std::size_t cards> void copyCards(unsigned char* to, const unsigned char* from) {
    std::memcpy(to, from, cards * sizeof(clsCard));
}

[[gnu::always_inline]] inline void copyRun(unsigned char* to, const unsigned char* from,
                                           int count) {
    constexpr int block = 8 * sizeof(clsCard);
    const int bytes = count * static_cast<int>(sizeof(clsCard));
    if (count < 8) {
        if (count >= 4) {
            copyCards<4>(to, from);
            copyCards<4>(to + bytes - 4 * sizeof(clsCard), from + bytes - 4 * sizeof(clsCard));
        } else if (count >= 2) {
            copyCards<2>(to, from);
            copyCards<2>(to + bytes - 2 * sizeof(clsCard), from + bytes - 2 * sizeof(clsCard));
        } else if (count == 1) {
            copyCards<1>(to, from);
        }
        return;
    }
    // The switch below has a case for every number of whole blocks that a deck can hold.
    static_assert(deckSize / 8 == 11, "copyRun has cases for 1 to 11 blocks of 8 cards");
    assert(count <= deckSize);
    switch (count / 8) {
    case 11:
        copyCards<8>(to + 10 * block, from + 10 * block);
        [[fallthrough]];
    case 10:
        copyCards<8>(to + 9 * block, from + 9 * block);
        [[fallthrough]];
    case 9:
        copyCards<8>(to + 8 * block, from + 8 * block);
        [[fallthrough]];
    case 8:
        copyCards<8>(to + 7 * block, from + 7 * block);
        [[fallthrough]];
    case 7:
        copyCards<8>(to + 6 * block, from + 6 * block);
        [[fallthrough]];
    case 6:
        copyCards<8>(to + 5 * block, from + 5 * block);
        [[fallthrough]];
    case 5:
        copyCards<8>(to + 4 * block, from + 4 * block);
        [[fallthrough]];
    case 4:
        copyCards<8>(to + 3 * block, from + 3 * block);
        [[fallthrough]];
    case 3:
        copyCards<8>(to + 2 * block, from + 2 * block);
        [[fallthrough]];
    case 2:
        copyCards<8>(to + block, from + block);
        [[fallthrough]];
    case 1:
        copyCards<8>(to, from);
        break;
    // A run lies within the deck, so it holds 1 to 11 whole blocks here; saying so spares the
    // jump table its bounds check.
    default:
        __builtin_unreachable();
    }
    copyCards<8>(to + bytes - block, from + bytes - block);
}

// Copies the cards at positions first..last of the deck (none when last < first) into the
// stack deck from index next on, and returns the index after the last one filled. The run
// of positions is a run of cards in memory, so it copies as one block.
[[gnu::always_inline]] inline int append(StackDeck& stackDeck, const clsDeck& deck, int first,
                                         int last, int next) {
    if (last < first)
        return next;
    const int count = last - first + 1;
    copyRun(reinterpret_cast<unsigned char*>(&stackDeck[static_cast<std::size_t>(next)]),
            reinterpret_cast<const unsigned char*>(&deck.getCard(static_cast<std::int16_t>(first))),
            count);
    return next + count;
}

// Where a card lands after a count cut by countVal (1..91): the cards below it rise to the
// top, the cards above it go down to just above the bottom card, which stays.
std::int16_t afterCountCut(std::int16_t location, std::int16_t countVal) {
    if (location >= deckSize)
        return location;
    const int risen = location - countVal;
    return static_cast<std::int16_t>(risen >= 1 ? risen : risen + (deckSize - 1));
}

} // namespace

void clsVeldramo::tripleCut() {
    const std::int16_t locationA = locateJoker(jokerA);
    const std::int16_t locationB = locateJoker(jokerB);
    assert(locationA != -1 && locationB != -1);
    // A deck without both jokers is no deck of this cipher; it is left as it is rather than
    // cut at positions that do not exist.
    if (locationA < 1 || locationB < 1)
        return;

    // The cards below the lower joker and those above the upper one trade places; the jokers
    // and what lies between them keep their order. The upper joker then follows the
    // deckSize - lower cards that came from below, and the lower joker comes upper - 1 cards
    // before the bottom.
    const bool jokerAOnTop = locationA < locationB;
    const int upper = jokerAOnTop ? locationA : locationB;
    const int lower = jokerAOnTop ? locationB : locationA;
    int next = append(stackDeck, mainDeck, lower + 1, deckSize, 0);
    next = append(stackDeck, mainDeck, upper, lower, next);
    next = append(stackDeck, mainDeck, 1, upper - 1, next);
    assert(next == deckSize);
    mainDeck.newStackedDeck(stackDeck);

    const auto upperAfter = static_cast<std::int16_t>(deckSize + 1 - lower);
    const auto lowerAfter = static_cast<std::int16_t>(deckSize + 1 - upper);
    jokerALocation = jokerAOnTop ? upperAfter : lowerAfter;
    jokerBLocation = jokerAOnTop ? lowerAfter : upperAfter;
}

void clsVeldramo::countCut(std::int16_t countVal) {
    // A joker at the bottom counts 92 or 93 and gives no cut; below 1 there is nothing to
    // count either.
    if (countVal >= jokerA || countVal < 1)
        return;

    // The bottom card never moves.
    int next = append(stackDeck, mainDeck, countVal + 1, deckSize - 1, 0);
    next = append(stackDeck, mainDeck, 1, countVal, next);
    assert(next == deckSize - 1);
    stackDeck[deckSize - 1] = mainDeck.getCard(deckSize);
    mainDeck.newStackedDeck(stackDeck);

    jokerALocation = afterCountCut(jokerALocation, countVal);
    jokerBLocation = afterCountCut(jokerBLocation, countVal);
}

std::int16_t clsVeldramo::searchJoker(std::int16_t joker) const {
    return mainDeck.getCardLocation(clsCard(joker));
}

void clsVeldramo::wrapToSecond(std::int16_t& moved, std::int16_t& other) {
    // From the bottom the card wraps round to just below the top card.
    stackDeck[0] = mainDeck.getCard(1);
    stackDeck[1] = mainDeck.getCard(deckSize);
    append(stackDeck, mainDeck, 2, deckSize - 1, 2);
    mainDeck.newStackedDeck(stackDeck);
    moved = 2;
    if (other >= 2 && other < deckSize)
        ++other;
}
