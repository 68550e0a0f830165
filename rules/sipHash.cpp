/*
 * Computes a keyed 64-bit hash over two byte strings as if they were joined, so where the split
 * falls does not change the result. Bytes are gathered into little-endian words, each mixed into a
 * four-word state seeded from the key. A last word carrying the length and four closing rounds
 * finish it, and the state and leftover bytes are wiped before returning.
 */
#include "sipHash.h"

#include "secureWipe.h"

#include <algorithm>

namespace textRules {

namespace {

// bits must be 1 to 63: at 0 the right shift would be by 64, which is undefined.
constexpr std::uint64_t rotate(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void round() {
        v0 += v1;
        v1 = rotate(v1, 13);
        v1 ^= v0;
        v0 = rotate(v0, 32);
        v2 += v3;
        v3 = rotate(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotate(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotate(v1, 17);
        v1 ^= v2;
        v2 = rotate(v2, 32);
    }
    void absorb(std::uint64_t word) {
        v3 ^= word;
        round();
        round();
        v0 ^= word;
    }
};

// count may be at most 8; each byte is widened before shifting, so bytes 01 02 give 0x0201 on any
// machine.
std::uint64_t littleEndian(const unsigned char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    for (std::size_t index = 0; index < count; ++index)
        word |= static_cast<std::uint64_t>(bytes[index]) << (8 * index);
    return word;
}

} // namespace

std::uint64_t sipHash24(const std::array<std::uint64_t, 2>& key, std::string_view first,
                        std::string_view second) {
    SipState state{key[0] ^ 0x736f6d6570736575ULL, key[1] ^ 0x646f72616e646f6dULL,
                   key[0] ^ 0x6c7967656e657261ULL, key[1] ^ 0x7465646279746573ULL};
    // The first part and as much of the second as fills its last word, copied into a word's
    // worth at a time; the rest of the second is read in place.
    const std::size_t total = first.size() + second.size();
    // With 13 bytes in first, fill is 3; the outer % 8 turns 8 into 0 when first already ends on a
    // word.
    const std::size_t fill = std::min(second.size(), (8 - first.size() % 8) % 8);
    unsigned char joint[8];
    std::size_t jointSize = 0;
    std::size_t taken = 0;
    const auto absorbByte = [&](unsigned char byte) {
        joint[jointSize++] = byte;
        if (jointSize == 8) {
            state.absorb(littleEndian(joint, 8));
            jointSize = 0;
        }
    };
    for (const char byte : first)
        absorbByte(static_cast<unsigned char>(byte));
    for (; taken < fill; ++taken)
        absorbByte(static_cast<unsigned char>(second[taken]));
    const auto* data = reinterpret_cast<const unsigned char*>(second.data());
    // A second too short to fill the word leaves jointSize above zero, and then nothing of it
    // remains to read.
    if (jointSize == 0) {
        const std::size_t whole = taken + (second.size() - taken) / 8 * 8;
        for (; taken < whole; taken += 8)
            state.absorb(littleEndian(data + taken, 8));
    }
    for (; taken < second.size(); ++taken)
        joint[jointSize++] = data[taken];
    // The last word holds the bytes left over and, in its top byte, the length.
    std::uint64_t last = littleEndian(joint, jointSize);
    // At most 7 bytes are left over, so the top byte is free; a total of 300 puts 44 there.
    last |= static_cast<std::uint64_t>(total & 0xff) << 56;
    state.absorb(last);
    state.v2 ^= 0xff;
    for (int round = 0; round < 4; ++round)
        state.round();
    const std::uint64_t hash = state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
    secureWipe(&state, sizeof state);
    secureWipe(&last, sizeof last);
    secureWipe(joint, sizeof joint);
    return hash;
}

std::uint64_t sipHash24(const std::array<std::uint64_t, 2>& key, std::string_view bytes) {
    return sipHash24(key, {}, bytes);
}

} // namespace textRules
