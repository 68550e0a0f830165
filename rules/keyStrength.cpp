#include "keyStrength.h"

#include "secureWipe.h"

#ifdef VELDRAMO_KEY_ESTIMATE
#include <zxcvbn.h>
#endif

#include <cmath>
#include <string>

namespace textRules {

KeyStrength estimateKey(std::string_view keySymbols) {
#ifndef VELDRAMO_KEY_ESTIMATE
    static_cast<void>(keySymbols);
    return {};
#else
    // zxcvbn reads a C string; its copy is wiped here, what it keeps inside is freed with its
    // match list.
    std::string key(keySymbols);
    KeyStrength strength;
    strength.bits = ZxcvbnMatch(key.c_str(), nullptr, nullptr);
    secureWipe(key);
    strength.seconds = std::exp2(strength.bits) / guessesPerSecond;
    strength.estimated = true;
    return strength;
#endif
}

} // namespace textRules
