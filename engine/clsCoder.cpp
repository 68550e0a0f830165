#include "clsCoder.h"

#include "keystreamKernel.h"
#include "secureWipe.h"

#include <algorithm>
#include <array>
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
    // The kept values are gathered in place into a text sized for every character, cut to the
    // kept ones, and then turned into their cyphertext symbols.
    std::string cyphertext(plaintext.size(), '\0');
    const std::size_t kept = keptValues(plaintext, cyphertext);
    cyphertext.resize(kept);
    applyKeystream(cyphertext, true);
    return cyphertext;
}

std::string clsCoder::decrypt(std::string_view cyphertext) {
    std::string plaintext(cyphertext.size(), '\0');
    const std::size_t kept = keptValues(cyphertext, plaintext);
    plaintext.resize(kept);
    applyKeystream(plaintext, false);
    return plaintext;
}

[[gnu::noinline]] std::size_t clsCoder::keptValues(std::string_view text, std::string& values) {
    // Every value is written and only a kept one counted, so that the loop has no branch on
    // the text.
    std::size_t kept = 0;
    for (const char character : text) {
        const std::int16_t value = charToValue(character);
        values[kept] = static_cast<char>(value);
        kept += value != -1 ? 1 : 0;
    }
    return kept;
}

// Out of line, like keptValues: encrypt and decrypt share one copy of each.
[[gnu::noinline]] void clsCoder::applyKeystream(std::string& text, bool encrypting) {
    clsVeldramo& moves = deck();
    // The keystream is drawn a block at a time into a buffer that is wiped before it is left.
    constexpr std::size_t block = 4096;
    std::array<std::uint8_t, block> keystream;
    const int sign = encrypting ? 1 : -1;
    for (std::size_t done = 0; done < text.size(); done += block) {
        const std::size_t count = std::min(block, text.size() - done);
        if (!keystreamKernel::draw(moves, keystream.data(), count))
            drawStepByStep(keystream.data(), count);
        // A sum above 91 or a difference of 0 or less wraps round within 1..91; without a
        // branch, so that the compiler can do many symbols at a time.
        auto* const symbols = reinterpret_cast<unsigned char*>(text.data() + done);
        for (std::size_t index = 0; index < count; ++index) {
            int symbol = symbols[index] + sign * keystream[index];
            symbol += symbol > alphabetSize ? -alphabetSize : 0;
            symbol += symbol <= 0 ? alphabetSize : 0;
            symbols[index] =
                static_cast<unsigned char>(valueToChar(static_cast<std::int16_t>(symbol)));
        }
    }
    secureWipe(keystream.data(), sizeof keystream);
}

void clsCoder::drawKeystream(std::uint8_t* values, std::size_t count) {
    if (!keystreamKernel::draw(deck(), values, count))
        drawStepByStep(values, count);
}

// Out of line: only a deck changed from outside comes here, and the moves of a step, inlined,
// are a good part of the web page's code.
[[gnu::noinline]] void clsCoder::drawStepByStep(std::uint8_t* values, std::size_t count) {
    for (std::size_t index = 0; index < count; ++index)
        values[index] = static_cast<std::uint8_t>(nextKeyValue());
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
