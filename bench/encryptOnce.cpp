// Runs one way of drawing the keystream once over a text of a given length (1,000,000
// characters by default) and prints a checksum, so that `valgrind --tool=callgrind` can count
// the instructions each way spends per character (bench/countInstructions.sh):
//   coder       clsCoder::encrypt, on the keystream kernel's chosen path (the default)
//   reference   the step-by-step moves, one nextKeyValue step at a time
//   scalar, avx2, avx512vbmi   the keystream kernel on that path
// Usage: veldramo_encrypt_once [LENGTH [WAY]]

#include "alphabetText.h"
#include "clsCoder.h"
#include "clsVeldramo.h"
#include "keystreamKernel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The work that is counted, in a function of its own for callgrind to toggle on.
[[gnu::noinline]] unsigned long countedWork(const char* way, const std::string& plaintext) {
    unsigned long checksum = 0;
    if (std::strcmp(way, "coder") == 0) {
        clsCoder coder;
        coder.newCoding("benchmark key");
        for (const char symbol : coder.encrypt(plaintext))
            checksum = checksum * 31 + static_cast<unsigned char>(symbol);
        return checksum;
    }
    clsVeldramo moves;
    std::vector<std::uint8_t> values(plaintext.size());
    if (std::strcmp(way, "reference") == 0) {
        for (std::uint8_t& value : values) {
            int drawn;
            do {
                moves.moveJokerA();
                moves.moveJokerB();
                moves.tripleCut();
                moves.countCut(moves.giveDeck().getCard(deckSize).getDeckVal());
                drawn = moves.output();
            } while (drawn > alphabetSize);
            value = static_cast<std::uint8_t>(drawn);
        }
    } else {
        using keystreamKernel::Path;
        const Path path = std::strcmp(way, "scalar") == 0 ? Path::scalar
                          : std::strcmp(way, "avx2") == 0 ? Path::avx2
                                                          : Path::avx512vbmi;
        if (!keystreamKernel::draw(moves, values.data(), values.size(), path)) {
            std::fprintf(stderr, "%s is not available here\n", way);
            std::exit(1);
        }
    }
    for (const std::uint8_t value : values)
        checksum = checksum * 31 + value;
    return checksum;
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t length = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const char* way = argc > 2 ? argv[2] : "coder";
    const std::string plaintext = alphabetText(length, 1);
    const unsigned long checksum = countedWork(way, plaintext);
    std::printf("%zu characters, %s, checksum %lu\n", length, way, checksum);
    return 0;
}
