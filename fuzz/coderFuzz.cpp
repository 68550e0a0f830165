// Two targets in one, chosen by the input's first byte.
//
// Even: the rest splits at its first NUL byte into a key and a text (no NUL: the whole rest is
// the text, keyed by nothing). The engine's cyphertext must be the plain second rendering's
// for the same key and text, one symbol in 32..122 per kept character, and decryption must
// give the kept characters back.
//
// Odd: the rest drives clsVeldramo directly. It shuffles a valid deck out of the next bytes
// and installs it through giveDeck(), then takes one move per byte (now and then installing a
// new shuffled deck), and after every move compares the whole order and the output card with
// the same moves done plainly.

#include "clsCoder.h"
#include "clsVeldramo.h"
#include "referenceCipher.h"

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>

namespace {

bool isSymbol(char character) {
    const unsigned char code = static_cast<unsigned char>(character);
    return code >= 32 && code <= 122;
}

void checkCoder(std::string_view input) {
    const std::size_t split = input.find('\0');
    const std::string_view key = split == std::string_view::npos ? "" : input.substr(0, split);
    const std::string_view text = split == std::string_view::npos ? input : input.substr(split + 1);

    const std::string kept = ReferenceCipher::keptCharacters(text);
    clsCoder coder;
    coder.newCoding(key);
    const std::string cyphertext = coder.encrypt(text);
    if (cyphertext.size() != kept.size())
        std::abort();
    for (const char symbol : cyphertext)
        if (!isSymbol(symbol))
            std::abort();
    if (cyphertext != ReferenceCipher(key).encrypt(text))
        std::abort();

    coder.newCoding(key);
    if (coder.decrypt(cyphertext) != kept)
        std::abort();
}

// The bytes, read one at a time; 0 once they run out.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}
    bool empty() const { return rest.empty(); }
    unsigned next() {
        if (rest.empty())
            return 0;
        const auto byte = static_cast<unsigned char>(rest.front());
        rest.remove_prefix(1);
        return byte;
    }

private:
    std::string_view rest;
};

// A valid deck: 1..93 shuffled by the bytes, installed into both decks.
void installShuffled(ByteReader& bytes, clsVeldramo& moves, ReferenceDeck& plain) {
    std::iota(plain.cards.begin(), plain.cards.end(), 1);
    for (std::size_t index = plain.cards.size() - 1; index > 0; --index)
        std::swap(plain.cards[index], plain.cards[bytes.next() % (index + 1)]);
    StackDeck stackDeck;
    for (std::size_t index = 0; index < stackDeck.size(); ++index)
        stackDeck[index].setCard(static_cast<std::int16_t>(plain.cards[index]));
    moves.giveDeck().newStackedDeck(stackDeck);
}

void checkMoves(std::string_view input) {
    ByteReader bytes(input);
    clsVeldramo moves;
    ReferenceDeck plain;
    // A few moves first, so that the installed deck meets remembered joker places that no
    // longer hold.
    moves.moveJokerB();
    plain.moveJokerB();
    moves.tripleCut();
    plain.tripleCut();
    installShuffled(bytes, moves, plain);

    while (!bytes.empty()) {
        const unsigned byte = bytes.next();
        switch (byte % 8) {
        case 0:
        case 1:
            moves.moveJokerA();
            plain.moveJokerA();
            break;
        case 2:
        case 3:
            moves.moveJokerB();
            plain.moveJokerB();
            break;
        case 4:
            moves.tripleCut();
            plain.tripleCut();
            break;
        case 5: {
            // Counts from -2 to 95: the edges below 1 and from 92 up cut nothing.
            const int count = static_cast<int>(bytes.next() % 98) - 2;
            moves.countCut(static_cast<std::int16_t>(count));
            plain.countCut(count);
            break;
        }
        case 6: {
            const int bottom = moves.giveDeck().getCard(deckSize).getDeckVal();
            moves.countCut(static_cast<std::int16_t>(bottom));
            plain.countCut(bottom);
            break;
        }
        default:
            if (byte / 8 == 0)
                installShuffled(bytes, moves, plain);
            break;
        }
        for (std::int16_t position = 1; position <= deckSize; ++position)
            if (moves.giveDeck().getCard(position).getDeckVal() != plain.cards[position - 1])
                std::abort();
        if (moves.output() != plain.output())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (data[0] % 2 == 0)
        checkCoder(input.substr(1));
    else
        checkMoves(input.substr(1));
    return 0;
}
