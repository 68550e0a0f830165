#include "keyStrength.h"

#include "secureWipe.h"

#include <zxcvbn.h>

#include <cmath>
#include <string>

namespace textRules {

KeyStrength estimateKey(std::string_view keySymbols) {
    // zxcvbn reads a C string; its copy is wiped here, what it keeps inside is freed with its
    // match list.
    std::string key(keySymbols);
    KeyStrength strength;
    strength.bits = ZxcvbnMatch(key.c_str(), nullptr, nullptr);
    secureWipe(key);
    strength.seconds = std::exp2(strength.bits) / guessesPerSecond;
    return strength;
}

} // namespace textRules
