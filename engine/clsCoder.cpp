#include "clsCoder.h"

#include <cassert>

namespace {

// The moves that a keying step and a keystream step share, in their fixed order: the count
// cut takes the value of the bottom card after the triple cut.
void shuffle(clsVeldramo& moves) {
    moves.moveJokerA();
    moves.moveJokerB();
    moves.tripleCut();
    moves.countCut(moves.giveDeck().getCard(deckSize).getDeckVal());
}

} // namespace

void clsCoder::newCoding(std::string_view key) {
    cipherDeck.emplace();
    for (const char character : key) {
        const std::int16_t value = charToValue(character);
        if (value != -1)
            keyStep(value);
    }
}

// Inlined into encrypt and decrypt, whose loops call it once for every character.
// The caller has made sure that the deck exists.
[[gnu::always_inline]] inline std::int16_t clsCoder::nextKeyValue() {
    assert(cipherDeck);
    clsVeldramo& moves = *cipherDeck;
    std::int16_t value;
    // A joker as output card is no keystream value: the whole step is taken again, as often
    // as it takes.
    do {
        shuffle(moves);
        value = moves.output();
    } while (value > alphabetSize);
    return value;
}

std::string clsCoder::encrypt(std::string_view plaintext) {
    // Written in place into a text sized for every character, then cut to the kept ones.
    deck();
    std::string cyphertext(plaintext.size(), '\0');
    std::size_t kept = 0;
    for (const char character : plaintext) {
        const std::int16_t value = charToValue(character);
        if (value == -1)
            continue;
        int sum = value + nextKeyValue();
        if (sum > alphabetSize)
            sum -= alphabetSize;
        cyphertext[kept++] = valueToChar(static_cast<std::int16_t>(sum));
    }
    cyphertext.resize(kept);
    return cyphertext;
}

std::string clsCoder::decrypt(std::string_view cyphertext) {
    deck();
    std::string plaintext(cyphertext.size(), '\0');
    std::size_t kept = 0;
    for (const char character : cyphertext) {
        const std::int16_t value = charToValue(character);
        if (value == -1)
            continue;
        int difference = value - nextKeyValue();
        if (difference <= 0)
            difference += alphabetSize;
        plaintext[kept++] = valueToChar(static_cast<std::int16_t>(difference));
    }
    plaintext.resize(kept);
    return plaintext;
}

void clsCoder::keyStep(std::int16_t value) {
    clsVeldramo& moves = deck();
    shuffle(moves);
    moves.countCut(value);
}

std::int16_t clsCoder::charToValue(char character) {
    return symbolValue(character);
}

char clsCoder::valueToChar(std::int16_t value) {
    return valueSymbol(value);
}

clsVeldramo& clsCoder::deck() {
    if (!cipherDeck)
        cipherDeck.emplace();
    return *cipherDeck;
}
