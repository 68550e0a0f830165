#pragma once
// A whole press, as every front end makes it: the key checked, the text scanned, the engine
// run. A front end hands over the texts of its boxes as they stand and words what comes back;
// what is refused, left out or warned of is decided here, once.

#include "keyCheck.h"
#include "keyReuse.h"
#include "keyStrength.h"
#include "mending.h"
#include "seal.h"
#include "textScan.h"

#include <string>
#include <string_view>

namespace textRules {

struct EncryptResult {
    KeyCheck key;
    // False when the key keys nothing (empty, or no symbol at all): a cyphertext made with the
    // fresh deck is open to anyone with the program, so none is made.
    bool encrypted = false;
    // What the plaintext gave the cipher and what it left out.
    TextScan plaintext;
    // Whether some of what it left out has plain forms the cipher keeps (replacement.h), so
    // that replacing them and encrypting again is worth offering.
    bool replaceable = false;
    // The cyphertext's symbols laid out in lines that mail and chat leave alone (every
    // decrypter drops the line breaks); empty when refused.
    std::string cyphertext;
    // Set when encrypted: how this message stands to what the key encrypted before in this
    // run (firstMessage when no watch is given), and how soon the key could be guessed.
    KeyReuse reuse = KeyReuse::firstMessage;
    KeyStrength strength;
    // Whether the cyphertext is sealed (seal.h): a keystream of its own and a check.
    bool sealed = false;
};

// Encrypts unless the key keys nothing, and notes the encryption with watch when given. Sealed,
// the message has a keystream of its own, so the watch is left out of it.
EncryptResult encryptMessage(std::u16string_view key, std::u16string_view plaintext,
                             KeyReuseWatch* watch = nullptr, bool seal = false);

struct ReplacedEncryption {
    // The plaintext with what the cipher lacks replaced by its plain forms, to be shown as
    // what was encrypted.
    std::u16string text;
    // How many characters were replaced.
    std::size_t replaced = 0;
    EncryptResult result;
};

// Replaces what the cipher lacks in plaintext by its plain forms and encrypts the result. The
// encryption of plaintext just before, whose cyphertext this one replaces before it could
// travel, is withdrawn from watch first, so that the key counts one message, not two.
// Withdraws from watch the encryption of plaintext under key just made, whose cyphertext is
// about to be replaced before it could travel (replaceAndEncrypt does so itself; a front end
// that replaces and encrypts in two calls calls this first).
void withdrawEncryption(std::u16string_view key, std::u16string_view plaintext,
                        KeyReuseWatch* watch);

// language is the writer's, as replaceText takes it.
ReplacedEncryption replaceAndEncrypt(std::u16string_view key, std::u16string_view plaintext,
                                     std::string_view language, KeyReuseWatch* watch = nullptr,
                                     bool seal = false);

// What a front end says about the cyphertext after a Decrypt: one finding, the first that
// applies. A mend explains the noise or the foreign characters it mended, and noise the foreign
// characters that caused it.
enum class CyphertextFinding {
    none,    // it arrived whole, or is too short to tell
    mended,  // changed on the way, and put back in step: see mends
    noise,   // the result reads as noise and no mending helped: most likely not the sender's key
    foreign, // it holds characters no cyphertext holds, and nothing could be mended
};

struct DecryptResult {
    DecryptResult() = default;
    // The plaintext is the secret: wiped before it is freed.
    ~DecryptResult();
    DecryptResult(const DecryptResult&) = default;
    DecryptResult(DecryptResult&&) = default;
    DecryptResult& operator=(const DecryptResult&) = default;
    DecryptResult& operator=(DecryptResult&&) = default;

    KeyCheck key;
    // What the cyphertext held beside its symbols; its foreign() characters are those that no
    // cyphertext holds, a sign that it was changed on the way.
    TextScan cyphertext;
    // What the cipher gives for the cyphertext's symbols as they stand.
    std::string exact;
    // The plaintext to show: the exact decryption, or where the keystream slipped on the way
    // and was put back in step, the mended one.
    std::u16string plaintext;
    // Where the cyphertext was mended, in its order; empty when nothing was.
    std::vector<Mend> mends;
    // How the plaintext reads: noise most likely means a key that is not the sender's.
    Reading reading = Reading::tooShort;
    CyphertextFinding finding = CyphertextFinding::none;
    // What a seal says of the plaintext; none for a plain cyphertext. Only whole and mended
    // confirm it: a face says so, and a script is told by its status.
    SealState seal = SealState::none;
};

// Decrypts whatever the key: someone may have sent a cyphertext made with an empty key. With
// mend, a cyphertext that mail or chat damaged is put back in step where it slipped. A sealed
// cyphertext is recognised by its first line and held to its check; mending keeps a repair of
// one only where the check then holds.
DecryptResult decryptMessage(std::u16string_view key, std::u16string_view cyphertext,
                             bool mend = true);

// Whether the plaintext of a Decrypt can be taken for the message: exact, or mended where every
// mend left the rest reading as text. Not where it reads as noise (most likely a key that is not
// the sender's), nor where characters that no cyphertext holds were met and too little follows
// to tell whether the keystream stayed in step.
bool readsAsMessage(const DecryptResult& result);

} // namespace textRules
