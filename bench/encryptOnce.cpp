// Encrypts one text of the length given (1,000,000 characters by default) and prints a
// checksum, so that `valgrind --tool=callgrind` can count instructions per character.

#include "alphabetText.h"
#include "clsCoder.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const std::size_t length = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const std::string plaintext = alphabetText(length, 1);

    clsCoder coder;
    coder.newCoding("benchmark key");
    const std::string cyphertext = coder.encrypt(plaintext);

    unsigned long checksum = 0;
    for (const char symbol : cyphertext)
        checksum = checksum * 31 + static_cast<unsigned char>(symbol);
    std::printf("%zu characters, checksum %lu\n", cyphertext.size(), checksum);
    return 0;
}
