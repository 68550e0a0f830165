#include "secureWipe.h"

#include <cstring>

void secureWipe(void* data, std::size_t size) {
    if (size == 0)
        return;
    std::memset(data, 0, size);
    // The memory is named as an input to an empty instruction that may read all of memory,
    // so the stores above are seen as used and cannot be dropped.
#if defined(__GNUC__) || defined(__clang__)
    __asm__ __volatile__("" : : "r"(data) : "memory");
#else
    volatile unsigned char* bytes = static_cast<volatile unsigned char*>(data);
    for (std::size_t index = 0; index < size; ++index)
        bytes[index] = 0;
#endif
}

// Kept out of line so that its frame lies below the caller's.
[[gnu::noinline]] void wipeStack() {
    // Deeper than the largest call chain of a press: a move's stack deck is 186 bytes, the
    // coder's frames a few hundred.
    unsigned char below[16384];
    secureWipe(below, sizeof below);
}
