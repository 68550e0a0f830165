#pragma once
// A second, deliberately plain rendering of the cipher for the tests and the fuzz target to
// compare against: the deck is a std::vector and the moves are std::rotate and friends, so a
// slip in the engine's stack-deck or joker bookkeeping cannot be repeated here by accident.

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

// The deck and its five moves, done plainly on a whole order.
struct ReferenceDeck {
    ReferenceDeck() : cards(93) { std::iota(cards.begin(), cards.end(), 1); }

    void moveJokerA() { moveDown(92); }
    void moveJokerB() {
        moveDown(93);
        moveDown(93);
    }
    void tripleCut() {
        const auto cardA = std::find(cards.begin(), cards.end(), 92);
        const auto cardB = std::find(cards.begin(), cards.end(), 93);
        const auto upper = std::min(cardA, cardB);
        const auto lower = std::max(cardA, cardB);
        std::vector<int> cut(lower + 1, cards.end());
        cut.insert(cut.end(), upper, lower + 1);
        cut.insert(cut.end(), cards.begin(), upper);
        cards = cut;
    }
    // Counts below 1 cut nothing, as the engine has it.
    void countCut(int count) {
        if (count >= 1 && count < 92)
            std::rotate(cards.begin(), cards.begin() + count, cards.end() - 1);
    }
    int output() const { return cards[static_cast<std::size_t>(std::min(cards.front(), 92))]; }

    std::vector<int> cards; // cards[0] is the top

private:
    void moveDown(int value) {
        const auto at = std::find(cards.begin(), cards.end(), value);
        if (at + 1 != cards.end()) {
            std::iter_swap(at, at + 1);
        } else {
            cards.pop_back();
            cards.insert(cards.begin() + 1, value);
        }
    }
};

class ReferenceCipher {
public:
    explicit ReferenceCipher(std::string_view key) {
        for (const char character : key) {
            const int value = alphabetValue(character);
            if (value == 0)
                continue;
            shuffle();
            deck.countCut(value);
        }
    }

    int nextKeystreamValue() {
        for (;;) {
            shuffle();
            const int output = deck.output();
            if (output <= 91)
                return output;
        }
    }

    std::string encrypt(std::string_view plaintext) {
        std::string cyphertext;
        for (const char character : plaintext) {
            const int value = alphabetValue(character);
            if (value != 0)
                cyphertext += symbol((value - 1 + nextKeystreamValue()) % 91 + 1);
        }
        return cyphertext;
    }

    // 0 for a character outside the alphabet.
    static int alphabetValue(char character) {
        const int code = static_cast<unsigned char>(character);
        return code >= 32 && code <= 122 ? code - 31 : 0;
    }

    static std::string keptCharacters(std::string_view text) {
        std::string kept;
        for (const char character : text)
            if (alphabetValue(character) != 0)
                kept += character;
        return kept;
    }

private:
    static char symbol(int value) { return static_cast<char>(value + 31); }

    void shuffle() {
        deck.moveJokerA();
        deck.moveJokerB();
        deck.tripleCut();
        deck.countCut(deck.cards.back());
    }

    ReferenceDeck deck;
};
