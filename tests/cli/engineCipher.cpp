// The engine alone on a whole input, for comparing with the command line: the key file's bytes
// exactly as they stand, standard input in, standard output out.
// Usage: engineCipher encrypt|decrypt KEY_FILE < INPUT > OUTPUT

#include "clsCoder.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
    if (argc != 3 ||
        (std::strcmp(argv[1], "encrypt") != 0 && std::strcmp(argv[1], "decrypt") != 0)) {
        std::fprintf(stderr, "usage: %s encrypt|decrypt KEY_FILE < INPUT > OUTPUT\n", argv[0]);
        return 2;
    }
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::ifstream keyFile(argv[2], std::ios::binary);
    const std::string key{std::istreambuf_iterator<char>(keyFile), {}};
    std::string input;
    char buffer[1 << 16];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        input.append(buffer, read);

    clsCoder coder;
    coder.newCoding(key);
    const std::string output =
        std::strcmp(argv[1], "encrypt") == 0 ? coder.encrypt(input) : coder.decrypt(input);
    std::fwrite(output.data(), 1, output.size(), stdout);
    return 0;
}
