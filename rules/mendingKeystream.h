#pragma once
// The keystream as the mender reads it: drawn once as far as it looks, and wiped.

#include "clsCoder.h"
#include "keptBuffer.h"
#include "mendingTuning.h"
#include "secureWipe.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace textRules::mending {

// The keystream, one byte a value (1..91), drawn through the engine's kernel as far as the
// mender looks.
class Keystream {
public:
    // Room for `length` values; they are drawn as the mender reads on, a little ahead of it, so
    // that they are still in the cache when it reads them.
    Keystream(std::string_view key, std::size_t length) : drawn(kept.take()) {
        coder.newCoding(key);
        reserveWiping(drawn, length);
    }
    // With the cyphertext it gives the plaintext: wiped, as every copy of it on the way is.
    ~Keystream() {
        secureWipe(drawn);
        kept.giveBack(drawn);
    }
    Keystream(const Keystream&) = delete;
    Keystream& operator=(const Keystream&) = delete;
    std::int16_t at(std::size_t index) {
        if (index >= drawn.size()) [[unlikely]]
            grow(index + 1);
        return static_cast<std::int16_t>(static_cast<unsigned char>(drawn[index]));
    }
    // The values from `from`, `count` of them drawn at least.
    const unsigned char* from(std::size_t from, std::size_t count) {
        if (from + count > drawn.size())
            grow(from + count);
        return reinterpret_cast<const unsigned char*>(drawn.data()) + from;
    }

private:
    // At least `ahead` more at a time, in pieces as the coder's own, which a progress line hears
    // of one by one; past the room made at first, the room grows by an eighth at least.
    void grow(std::size_t length) {
        constexpr std::size_t ahead = std::size_t{1} << 14;
        constexpr std::size_t piece = 4096;
        std::size_t had = drawn.size();
        if (length > drawn.capacity())
            reserveWiping(drawn, std::max(length, drawn.capacity() + drawn.capacity() / 8));
        length = std::min(drawn.capacity(), std::max(length, had + ahead));
        drawn.resize(length);
        auto* const values = reinterpret_cast<std::uint8_t*>(drawn.data());
        for (; had < length; had += std::min(piece, length - had))
            coder.drawKeystream(values + had, std::min(piece, length - had));
    }
    // Defined in mender.cpp: an inline thread-local member gets its initialiser defined in
    // every object that includes it under mingw.
    static thread_local KeptBuffer<std::string> kept;
    clsCoder coder;
    std::string drawn;
};

} // namespace textRules::mending
