// Every keystream kernel path this processor has, against the step-by-step moves.
//
// The input's first byte splits the rest: its low bits say how many bytes of key follow (the
// rest of the byte chooses nothing), then come the key, then bytes that each cut the draw into
// calls (a call of as many values as the byte says, some of them empty). The key keys a deck as
// clsCoder keys one; each path then draws call after call from its own copy, and after every call
// its values and its deck must be the moves' own. Last, clsCoder encrypts a text of the same length
// as the draw under the key, and must give the plain second rendering's cyphertext.

#include "clsCoder.h"
#include "clsVeldramo.h"
#include "keystreamKernel.h"
#include "referenceCipher.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using keystreamKernel::Path;

void shuffle(clsVeldramo& moves) {
    moves.moveJokerA();
    moves.moveJokerB();
    moves.tripleCut();
    moves.countCut(moves.giveDeck().getCard(deckSize).getDeckVal());
}

int stepByStep(clsVeldramo& moves) {
    int value;
    do {
        shuffle(moves);
        value = moves.output();
    } while (value > alphabetSize);
    return value;
}

bool sameDeck(const clsVeldramo& one, const clsVeldramo& other) {
    for (std::int16_t position = 1; position <= deckSize; ++position)
        if (one.giveDeck().getCard(position).getDeckVal() !=
            other.giveDeck().getCard(position).getDeckVal())
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t keyLength = std::min<std::size_t>(data[0] & 63, input.size());
    const std::string_view key = input.substr(0, keyLength);
    const std::string_view cuts = input.substr(keyLength);

    clsVeldramo keyed;
    for (const char character : key) {
        const int value = ReferenceCipher::alphabetValue(character);
        if (value == 0)
            continue;
        shuffle(keyed);
        keyed.countCut(static_cast<std::int16_t>(value));
    }

    std::size_t total = 0;
    for (const Path path : {Path::scalar, Path::avx2, Path::avx512vbmi}) {
        if (!keystreamKernel::available(path))
            continue;
        clsVeldramo reference = keyed;
        clsVeldramo kernel = keyed;
        total = 0;
        for (const char cut : cuts) {
            const std::size_t count = static_cast<std::size_t>(static_cast<unsigned char>(cut));
            std::vector<std::uint8_t> values(count + 1, 0);
            if (!keystreamKernel::draw(kernel, values.data(), count, path))
                std::abort();
            for (std::size_t index = 0; index < count; ++index)
                if (values[index] != stepByStep(reference))
                    std::abort();
            // Nothing is written past the values asked for.
            if (values[count] != 0)
                std::abort();
            if (!sameDeck(kernel, reference))
                std::abort();
            total += count;
        }
    }

    // The coder, on the chosen path, gives the plain rendering's cyphertext for a text as long.
    std::string text(total, ' ');
    for (std::size_t index = 0; index < total; ++index)
        text[index] = static_cast<char>(32 + index * 37 % 91);
    clsCoder coder;
    coder.newCoding(key);
    if (coder.encrypt(text) != ReferenceCipher(key).encrypt(text))
        std::abort();
    return 0;
}
