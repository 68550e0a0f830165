// Prints the engine's cyphertext of a text under a key, for comparing with what the window
// shows. Usage: engineEncrypt KEY TEXT

#include "clsCoder.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s KEY TEXT\n", argv[0]);
        return 2;
    }
    clsCoder coder;
    coder.newCoding(argv[1]);
    std::fputs(coder.encrypt(argv[2]).c_str(), stdout);
    return 0;
}
