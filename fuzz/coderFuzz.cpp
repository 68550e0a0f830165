// Two targets in one, chosen by the input's first byte.
//
// Even: the rest splits at its first NUL byte into a key and a text (no NUL: the whole rest is
// the text, keyed by nothing). The engine's cyphertext must be the plain second rendering's
// for the same key and text, one symbol in 32..122 per kept character, and decryption must
// give the kept characters back.
//
// Odd: the rest drives clsVeldramo directly, through the random moves the engine's tests
// make, with the bytes as their choices: a valid deck shuffled out of the first bytes and
// installed through giveDeck(), then moves (now and then a new shuffled deck), and after
// every step the whole order and the output card compared with the same moves done plainly.

#include "clsCoder.h"
#include "clsVeldramo.h"
#include "randomMoves.h"
#include "referenceCipher.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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

// The bytes as the random moves' choices, one byte a choice; 0 once they run out.
class ByteChoices {
public:
    explicit ByteChoices(std::string_view bytes) : rest(bytes) {}
    bool empty() const { return rest.empty(); }
    int pick(int count) {
        if (rest.empty())
            return 0;
        const auto byte = static_cast<unsigned char>(rest.front());
        rest.remove_prefix(1);
        return byte % count;
    }

private:
    std::string_view rest;
};

void checkMoves(std::string_view input) {
    ByteChoices bytes(input);
    RandomMoves<ByteChoices> random(bytes);
    // A few moves first, so that the installed deck meets remembered joker places that no
    // longer hold.
    random.moves.moveJokerB();
    random.plain.moveJokerB();
    random.moves.tripleCut();
    random.plain.tripleCut();
    random.installShuffled();

    while (!bytes.empty()) {
        random.step();
        for (std::int16_t position = 1; position <= deckSize; ++position)
            if (random.moves.giveDeck().getCard(position).getDeckVal() !=
                random.plain.cards[position - 1])
                std::abort();
        if (random.moves.output() != random.plain.output())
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
