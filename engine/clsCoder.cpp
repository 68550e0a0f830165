#include "clsCoder.h"

namespace {

constexpr std::int16_t alphabetSize = 91;
constexpr unsigned char firstCode = 32; // the space, alphabet value 1
constexpr unsigned char lastCode = 122; // 'z', alphabet value 91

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

std::string clsCoder::encrypt(std::string_view plaintext) {
    const std::vector<std::int16_t> values = alphabetValues(plaintext);
    std::string cyphertext;
    cyphertext.reserve(values.size());
    for (const std::int16_t value : values) {
        std::int16_t sum = value + nextKeyValue();
        if (sum > alphabetSize)
            sum -= alphabetSize;
        cyphertext += valueToChar(sum);
    }
    return cyphertext;
}

std::string clsCoder::decrypt(std::string_view cyphertext) {
    const std::vector<std::int16_t> values = alphabetValues(cyphertext);
    std::string plaintext;
    plaintext.reserve(values.size());
    for (const std::int16_t value : values) {
        std::int16_t difference = value - nextKeyValue();
        if (difference <= 0)
            difference += alphabetSize;
        plaintext += valueToChar(difference);
    }
    return plaintext;
}

std::int16_t clsCoder::nextKeyValue() {
    clsVeldramo& moves = deck();
    std::int16_t value;
    // A joker as output card is no keystream value: the whole step is taken again, as often
    // as it takes.
    do {
        shuffle(moves);
        value = moves.output();
    } while (value > alphabetSize);
    return value;
}

void clsCoder::keyStep(std::int16_t value) {
    clsVeldramo& moves = deck();
    shuffle(moves);
    moves.countCut(value);
}

std::int16_t clsCoder::charToValue(char character) {
    const unsigned char code = static_cast<unsigned char>(character);
    if (code < firstCode || code > lastCode)
        return -1;
    return static_cast<std::int16_t>(code - firstCode + 1);
}

char clsCoder::valueToChar(std::int16_t value) {
    return static_cast<char>(value + firstCode - 1);
}

std::vector<std::int16_t> clsCoder::alphabetValues(std::string_view text) {
    std::vector<std::int16_t> values;
    values.reserve(text.size());
    for (const char character : text) {
        const std::int16_t value = charToValue(character);
        if (value != -1)
            values.push_back(value);
    }
    return values;
}

clsVeldramo& clsCoder::deck() {
    if (!cipherDeck)
        cipherDeck.emplace();
    return *cipherDeck;
}
