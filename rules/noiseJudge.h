#pragma once
// Whether a decryption reads as text or noise, as a whole and stretch by stretch.

#include "mending.h"

#include <string>
#include <string_view>
#include <vector>

namespace textRules::mending {

// Made in one buffer, runs of symbols a block at a time: a plaintext's symbols leave no copy
// behind in a buffer outgrown.
// The cipher's symbols of a text, in order; lost marks and other characters left out.
std::string symbolsOf(std::u16string_view text);

// How a text of the cipher's symbols reads whose score is `score`.
Reading judgeScored(std::string_view symbols, long score);

struct NoiseScan {
    std::vector<TextPlace> unreadable;
    std::vector<TextPlace> uncertain;
    // Stretches before the end that read worse than text, but not as badly as unreadable ones:
    // a few symbols out of step between two slips, or the message's own.
    std::vector<TextPlace> odd;
};

// With climbed false (the mender read the whole text without a mend, and its count towards noise
// never reached unreadableScore, nor ended at uncertainScore), only the end needs a look.
NoiseScan scanForNoise(std::u16string_view plaintext, bool climbed = true);

} // namespace textRules::mending
