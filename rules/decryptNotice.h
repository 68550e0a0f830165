#pragma once
// What a Decrypt tells, decided once for every face: which parts a notice says and in which
// order, whether it warns, whether it speaks of the key, and which places of the two boxes it
// highlights. A face words each part in its own medium and shows the places; what it says where
// a highlight leads is the one thing the notice leaves to it (a character of its box).

#include "message.h"
#include "mistakenPress.h"
#include "noticeParts.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace textRules {

// The parts of a Decrypt's notice, in the order they are said. A key typed in capitals is the
// likeliest reason for noise, so it comes first; a seal's words come after what was found in
// the cyphertext, and the way back from a replaced plaintext last.
enum class DecryptPart {
    capsLock,                 // the result is noise while Caps Lock is on
    keyEmpty,                 // the key keys nothing: decrypted as if with no key
    keyUnused,                // some of the key's characters are none the cipher uses (a count)
    nothingToDecrypt,         // the cyphertext held no symbol
    cyphertextInPlaintextBox, // what the plaintext box held looks like a cyphertext
    mended,                   // the mends, kind by kind
    noise,                    // no seal, and the result reads as noise: not the sender's key
    foreign,                  // characters that no cyphertext holds
    unreadable,               // stretches that do not read, and the line to ask again from
    uncertain,                // places where a character may be wrong
    seal,                     // what the seal says of the message
    plaintextUndo,            // undo brings back what the plaintext box held
};

// What the first highlighted place is, for what a face says where its highlight leads: the
// first mend's kind, or the first character that no cyphertext holds.
enum class DecryptLead { none, firstMend, firstForeign };

inline constexpr int decryptPartCount = static_cast<int>(DecryptPart::plaintextUndo) + 1;

struct DecryptNotice : NoticeParts<DecryptPart, decryptPartCount> {
    // The parts said (NoticeParts): says() asks for one, parts() lists them in their order.
    // A warning rather than information: a key that keys nothing, a replaced plaintext, any
    // finding on the cyphertext, or a seal that does not confirm the message.
    bool warning = false;
    // Whether a part speaks of the key (or of noise, which most likely means another key), so
    // that a change of the key makes the notice go.
    bool aboutKey = false;
    // The places in the cyphertext box to highlight, in order, none shorter than one character:
    // an empty place (where something was put back) is marked by the character there.
    std::vector<TextPlace> cyphertextPlaces;
    DecryptLead lead = DecryptLead::none;
    // The places in the plaintext box that the decryption cannot vouch for.
    std::vector<TextPlace> doubtedPlaintext;
    // The line of the cyphertext (from 1) where the first unreadable stretch begins: where it
    // should be sent again from.
    std::size_t fromLine = 1;
};

// cyphertext: the text the Decrypt read, as its box holds it (its lines count for fromLine).
DecryptNotice noticeDecryption(const DecryptResult& result, const DecryptPress& press,
                               std::u16string_view cyphertext);
// The same for a cyphertext of ASCII held one byte a unit (asciiUnits).
DecryptNotice noticeDecryption(const DecryptResult& result, const DecryptPress& press,
                               std::string_view asciiCyphertext);

} // namespace textRules
