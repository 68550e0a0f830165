#pragma once
// Random moves made twice, on the engine's clsVeldramo and on the plain ReferenceDeck, for the
// engine's tests and the fuzz target to compare after every step. Now and then a shuffled
// order is installed from outside through giveDeck(), where the places the moves remember for
// the jokers no longer hold.
//
// Choices is where the randomness comes from: anything with int pick(int count) that returns
// 0..count-1 (a seeded generator in the tests, the input's bytes in the fuzz target).

#include "clsVeldramo.h"
#include "referenceCipher.h"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>

template <class Choices> class RandomMoves {
public:
    explicit RandomMoves(Choices& source) : choices(source) {}

    // One step: one time in installOdds a newly shuffled order installed into both decks,
    // otherwise one of the five moves, each as likely: joker A, joker B, the triple cut, a
    // count cut by a count from -2 to 95 (the edges below 1 and from 92 up cut nothing) and a
    // count cut by the bottom card, as the coder makes one. Returns what it did, for a
    // failure message.
    const char* step() {
        if (choices.pick(installOdds) == 0) {
            installShuffled();
            return "install a shuffled order";
        }
        switch (choices.pick(5)) {
        case 0:
            moves.moveJokerA();
            plain.moveJokerA();
            return "moveJokerA";
        case 1:
            moves.moveJokerB();
            plain.moveJokerB();
            return "moveJokerB";
        case 2:
            moves.tripleCut();
            plain.tripleCut();
            return "tripleCut";
        case 3: {
            const int count = choices.pick(98) - 2;
            moves.countCut(static_cast<std::int16_t>(count));
            plain.countCut(count);
            return "countCut by a drawn count";
        }
        default: {
            const int bottom = moves.giveDeck().getCard(deckSize).getDeckVal();
            moves.countCut(static_cast<std::int16_t>(bottom));
            plain.countCut(bottom);
            return "countCut by the bottom card";
        }
        }
    }

    // A valid deck, 1..93 shuffled by the choices, installed into both.
    void installShuffled() {
        std::iota(plain.cards.begin(), plain.cards.end(), 1);
        for (std::size_t index = plain.cards.size() - 1; index > 0; --index)
            std::swap(
                plain.cards[index],
                plain.cards[static_cast<std::size_t>(choices.pick(static_cast<int>(index) + 1))]);
        StackDeck stackDeck;
        for (std::size_t index = 0; index < stackDeck.size(); ++index)
            stackDeck[index].setCard(static_cast<std::int16_t>(plain.cards[index]));
        moves.giveDeck().newStackedDeck(stackDeck);
    }

    static constexpr int installOdds = 50;

    clsVeldramo moves;
    ReferenceDeck plain;

private:
    Choices& choices;
};
