#pragma once
// What an Encrypt tells, decided once for every face: which parts a notice says and in which
// order, whether it warns, whether it speaks of the key, which places of the plaintext it
// highlights and where the highlight leads. A face words each part in its own medium and shows
// the places; what it says of the character a highlight leads to is its own.

#include "message.h"
#include "mistakenPress.h"
#include "noticeParts.h"

#include <cstddef>
#include <vector>

namespace textRules {

// The parts of an Encrypt's notice, in the order they are said. A refused key is said alone:
// nothing was encrypted. Otherwise what a replacing press changed comes first, then the key's
// dangers (a key used again, with its cure, and a key soon guessed) before what the key and the
// plaintext lost, and the way back to the cyphertext box's text last.
enum class EncryptPart {
    keyRefused,       // nothing encrypted: the key keys nothing
    replaced,         // characters the press wrote in their plain forms (a count)
    keyReused,        // the key already encrypted another message in this run
    sealCure,         // a sealed message has a keystream of its own: the cure for a key reused
    keyGuessable,     // the key could soon be guessed
    keyUnused,        // some of the key's characters are none the cipher uses (a count)
    nothingToEncrypt, // the plaintext held no symbol the cipher keeps
    leftOut,          // what the cipher left out of the plaintext, kind by kind
    cyphertextUndo,   // undo brings back what the cyphertext box held
};

// Where the first highlighted place leads: the first character the cipher left out.
enum class EncryptLead { none, firstLeftOut };

inline constexpr int encryptPartCount = static_cast<int>(EncryptPart::cyphertextUndo) + 1;

struct EncryptNotice : NoticeParts<EncryptPart, encryptPartCount> {
    // The parts said (NoticeParts): says() asks for one, parts() lists them in their order.
    // A warning rather than information: a refused key, a key used again or soon guessed (the
    // cyphertext may be read by others), or a cyphertext box's text replaced with nothing.
    bool warning = false;
    // Whether a part speaks of the key, so that a change of the key makes the notice go.
    bool aboutKey = false;
    // The places in the plaintext box to highlight, in order, none shorter than one character.
    std::vector<TextPlace> plaintextPlaces;
    EncryptLead lead = EncryptLead::none;
    // Whether replacing what was left out by plain forms and encrypting again is worth offering.
    bool offersReplacement = false;
};

// replaced: how many characters the press wrote in plain forms before it encrypted (0 for a
// press that replaced nothing).
EncryptNotice noticeEncryption(const EncryptResult& result, const EncryptPress& press,
                               std::size_t replaced = 0);

} // namespace textRules
