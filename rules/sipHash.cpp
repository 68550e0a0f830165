#include "sipHash.h"

#include "secureWipe.h"

namespace textRules {

namespace {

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

std::uint64_t littleEndian(const unsigned char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    for (std::size_t index = 0; index < count; ++index)
        word |= static_cast<std::uint64_t>(bytes[index]) << (8 * index);
    return word;
}

} // namespace

std::uint64_t sipHash24(const std::array<std::uint64_t, 2>& key, std::string_view bytes) {
    SipState state{key[0] ^ 0x736f6d6570736575ULL, key[1] ^ 0x646f72616e646f6dULL,
                   key[0] ^ 0x6c7967656e657261ULL, key[1] ^ 0x7465646279746573ULL};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t whole = bytes.size() / 8 * 8;
    for (std::size_t offset = 0; offset < whole; offset += 8)
        state.absorb(littleEndian(data + offset, 8));
    // The last word holds the bytes left over and, in its top byte, the length.
    std::uint64_t last = littleEndian(data + whole, bytes.size() - whole);
    last |= static_cast<std::uint64_t>(bytes.size() & 0xff) << 56;
    state.absorb(last);
    state.v2 ^= 0xff;
    for (int round = 0; round < 4; ++round)
        state.round();
    const std::uint64_t hash = state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
    secureWipe(&state, sizeof state);
    secureWipe(&last, sizeof last);
    return hash;
}

} // namespace textRules
