#pragma once
// The judge of "text or noise": how much likelier a symbol is after the one before it in a human
// message than in a stream of random symbols, in quarter bits. A message in any language written
// in the cipher's characters scores well above zero a symbol (about +3 bits), a decryption that
// is out of step with its keystream well below (about -5 bits), since the table is a proper
// distribution and every wrong decryption is uniformly random. The table (about 3 KB) is trained
// by scripts/trainTextModel.py.

#include <cstdint>

namespace textRules {

inline constexpr int scoreUnitsPerBit = 4;

// The score of the symbol with alphabet value `value` (1..91) after the symbol with alphabet
// value `previous`, or after nothing known when `previous` is 0.
int symbolScore(std::int16_t previous, std::int16_t value);

} // namespace textRules
