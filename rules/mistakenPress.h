#pragma once
// What a press says about itself beside what it found in its texts, so that a mistaken press is
// answered the same in every front end: a box with nothing to convert, a cyphertext pasted into
// the plaintext's box, text of the user's that a press replaced with nothing or with noise, a
// key typed with Caps Lock on. A front end hands over what only it knows (what the box about to
// be replaced held, whether Caps Lock is on) and words what comes back.

#include "message.h"

#include <string_view>

namespace textRules {

struct DecryptPress {
    // The cyphertext held no symbol at all, so the plaintext box is emptied.
    bool nothingToDecrypt = false;
    // What the plaintext box held looks like a cyphertext: most likely pasted into the wrong
    // box, and worth moving to the cyphertext box and decrypting there.
    bool cyphertextInPlaintextBox = false;
    // The plaintext box held text that the press replaced with nothing or with what does not
    // read as text: undo brings it back.
    bool replacedText = false;
    // The result reads as noise while Caps Lock is on: a key typed in capitals is another key,
    // so this is said first.
    bool capsLock = false;
};

// plaintextBefore: what the plaintext box held before the press replaced it (empty where there
// is no such box).
DecryptPress judgeDecryptPress(const DecryptResult& result, std::u16string_view plaintextBefore,
                               bool capsLockOn);

struct EncryptPress {
    // The plaintext held no symbol the cipher keeps, so the cyphertext box is emptied.
    bool nothingToEncrypt = false;
    // The cyphertext box held text that the press replaced with nothing: undo brings it back.
    bool replacedText = false;
};

// cyphertextBefore: what the cyphertext box held before the press (empty where there is none).
EncryptPress judgeEncryptPress(const EncryptResult& result, std::u16string_view cyphertextBefore);
// What the cyphertext box held before the press, as far as the judgement needs it: a front end
// whose box holds a million characters tells this without copying them out.
enum class CyphertextBox { empty, heldText };
EncryptPress judgeEncryptPress(const EncryptResult& result, CyphertextBox before);

// A text that has nothing but the cipher's symbols and line breaks, enough of them to judge,
// and reads as random symbols: what a cyphertext is, and what a message typed to be encrypted
// mostly is not (a code or a password is, which is why only a box that should have held a
// cyphertext is judged).
bool looksLikeCyphertext(std::u16string_view text);

} // namespace textRules
