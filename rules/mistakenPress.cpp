#include "mistakenPress.h"

#include "mending.h"
#include "textScan.h"

namespace textRules {

// Fewer symbols than this may as well be a password or a code typed into the wrong box, which
// reads as badly as a cyphertext does: only a longer text is taken for one.
constexpr std::size_t shortestTakenForCyphertext = 24;

bool looksLikeCyphertext(std::u16string_view text) {
    const TextScan scan = scanText(text);
    if (scan.symbols.size() < shortestTakenForCyphertext || scan.foreign() > 0)
        return false;
    return judgeText(scan.symbols) == Reading::noise;
}

DecryptPress judgeDecryptPress(const DecryptResult& result, std::u16string_view plaintextBefore,
                               bool capsLockOn) {
    DecryptPress press;
    press.nothingToDecrypt = result.cyphertext.symbolCount == 0;
    press.cyphertextInPlaintextBox = press.nothingToDecrypt && looksLikeCyphertext(plaintextBefore);
    const bool noise = result.reading == Reading::noise;
    // A box that held the very result lost nothing.
    press.replacedText = !plaintextBefore.empty() && (press.nothingToDecrypt || noise) &&
                         plaintextBefore != std::u16string_view(result.plaintext);
    press.capsLock = capsLockOn && noise;
    return press;
}

EncryptPress judgeEncryptPress(const EncryptResult& result, std::u16string_view cyphertextBefore) {
    return judgeEncryptPress(result, cyphertextBefore.empty() ? CyphertextBox::empty
                                                              : CyphertextBox::heldText);
}

EncryptPress judgeEncryptPress(const EncryptResult& result, CyphertextBox before) {
    EncryptPress press;
    // A refused key makes no cyphertext and empties nothing: the key is what is to be said.
    if (!result.encrypted)
        return press;
    press.nothingToEncrypt = result.plaintext.symbols.empty();
    press.replacedText = press.nothingToEncrypt && before == CyphertextBox::heldText;
    return press;
}

} // namespace textRules
