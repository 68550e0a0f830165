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

// Replaces what the cipher lacks in plaintext by its plain forms and encrypts the result, in
// one call for every face. The encryption of plaintext just before, whose cyphertext this one
// replaces before it could travel, is withdrawn from watch first, so that the key counts one
// message, not two. language is the writer's, as replaceText takes it.
ReplacedEncryption replaceAndEncrypt(std::u16string_view key, std::u16string_view plaintext,
                                     std::string_view language, KeyReuseWatch* watch = nullptr,
                                     bool seal = false);

// What a front end says about the cyphertext after a Decrypt: one finding, the first that
// applies. The places themselves are in DecryptResult (mends, unreadable, uncertain), so that a
// face can highlight each; the finding says which notice leads.
enum class CyphertextFinding {
    none,       // it arrived whole, or is too short to tell
    mended,     // changed on the way and put back in step, and all of it reads: see mends
    noise,      // the result reads as noise and no mending helped: most likely not the sender's key
    foreign,    // it holds characters no cyphertext holds, and nothing was mended: readsAsMessage
                // tells whether they were only added
    unreadable, // some of it does not read as text, or may be wrong: see unreadable and uncertain
                // (and mends, for what was mended elsewhere)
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
    // and was put back in step, the mended one. Empty in PlaintextForm::bytes.
    std::u16string plaintext;
    // In PlaintextForm::bytes, in place of `plaintext`: the mended plaintext one byte a character
    // (lostMarkByte for a lost one), or empty where nothing was mended, the plaintext being
    // `exact` then. plaintextUtf8 gives it as UTF-8.
    std::string mended;
    // Where the cyphertext was mended, in its order; empty when nothing was. Only mends after
    // which the text reads again are here.
    std::vector<Mend> mends;
    // Where the plaintext reads as noise, in its order, with the part of the box each came from:
    // a damage no mend put back in step, or the whole of it when the key is not the sender's.
    std::vector<MarkedPlace> unreadable;
    // Where it may be wrong, in its order: a mend whose place is not certain (the characters it
    // may be among), or the last few characters, too few to be judged, that read worse than text.
    std::vector<MarkedPlace> uncertain;
    // How the plaintext reads: noise most likely means a key that is not the sender's.
    Reading reading = Reading::tooShort;
    CyphertextFinding finding = CyphertextFinding::none;
    // What a seal says of the plaintext; none for a plain cyphertext. Only whole and mended
    // confirm it: a face says so, and a script is told by its status.
    SealState seal = SealState::none;

    // "Does all of this read as the message?": every character is in step with the message, or
    // a lost mark where a symbol was lost. False when some or all of it reads as noise or may be
    // wrong, or when characters no cyphertext holds were met in a text too short to tell what
    // they did; true for a short text without them. A script's status can rest on this alone.
    bool readsAsMessage() const {
        // A seal's check speaks for a sealed message.
        if (seal == SealState::whole || seal == SealState::mended)
            return true;
        if (seal != SealState::none)
            return false;
        return reading != Reading::noise && unreadable.empty() && uncertain.empty() &&
               (cyphertext.foreign() == 0 || reading == Reading::text);
    }
};

// How a face takes the plaintext of a Decrypt: as the window's and the page's boxes hold text,
// or one byte a character, as the command line turns it into the UTF-8 it writes without a
// UTF-16 copy as long as the text.
enum class PlaintextForm { utf16, bytes };

// Decrypts whatever the key: someone may have sent a cyphertext made with an empty key. With
// mend, a cyphertext that mail or chat damaged is put back in step where it slipped. A sealed
// cyphertext is recognised by its first line and held to its check; mending keeps a repair of
// one only where the check then holds.
DecryptResult decryptMessage(std::u16string_view key, std::u16string_view cyphertext,
                             bool mend = true, PlaintextForm form = PlaintextForm::utf16);
// The same for a cyphertext of ASCII held one byte a unit (asciiUnits), which it decrypts alike,
// places and all.
DecryptResult decryptMessage(std::u16string_view key, std::string_view asciiCyphertext,
                             bool mend = true, PlaintextForm form = PlaintextForm::utf16);

// The plaintext of a Decrypt made in PlaintextForm::bytes, in UTF-8.
std::string plaintextUtf8(const DecryptResult& result);

// Whether the plaintext of a Decrypt can be taken for the message: exact, or mended where every
// mend left the rest reading as text, and nothing unreadable or uncertain left. Not where it
// reads as noise (most likely a key that is not the sender's), nor where characters that no
// cyphertext holds were met and too little follows to tell whether the keystream stayed in step.
// The same as result.readsAsMessage().
bool readsAsMessage(const DecryptResult& result);

} // namespace textRules
