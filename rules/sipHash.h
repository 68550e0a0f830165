#pragma once
// SipHash-2-4, the keyed hash that the reuse watch keeps its hashes with and that a sealed
// message's check is made of: a pseudorandom function of 64 bits under a 128-bit key, so that
// without the key no output can be told from chance nor made to order.

#include <array>
#include <cstdint>
#include <string_view>

namespace textRules {

// SipHash-2-4 of bytes under the 128-bit key (key[0] the first 8 bytes, little-endian).
std::uint64_t sipHash24(const std::array<std::uint64_t, 2>& key, std::string_view bytes);
// The same of first followed by second, without joining them.
std::uint64_t sipHash24(const std::array<std::uint64_t, 2>& key, std::string_view first,
                        std::string_view second);

} // namespace textRules
