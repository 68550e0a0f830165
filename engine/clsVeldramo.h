#pragma once
// One deck and the five moves of the cipher: joker A down one, joker B down two, the triple
// cut, the count cut and reading the output card. The order of the moves is the coder's.
// A new object holds the fresh order (value i at position i). Each move expects the deck to
// hold the values 1..93 once each, and leaves it so.

#include "clsDeck.h"

#include <cstdint>

inline constexpr std::int16_t jokerA = 92;
inline constexpr std::int16_t jokerB = 93;

class clsVeldramo {
public:
    clsDeck& giveDeck();
    const clsDeck& giveDeck() const;
    void moveJokerA();
    void moveJokerB();
    void tripleCut();
    void countCut(std::int16_t countVal);
    // The value of the output card, 1..93; leaves the deck as it is.
    std::int16_t output() const;

private:
    void moveCardDown(const clsCard& card);

    clsDeck mainDeck;
};
