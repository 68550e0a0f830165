#pragma once
// A whole press as the page's script reads it: the text rules' findings written as one JSON
// text. The page gets the same values as the window (kinds, counts, places), never sentences,
// and words them itself; a new finding of the rules is one more field here and one more notice
// in the script. Shared with a native build of the same code, so the tests can hold the
// WebAssembly module to the native rules field for field.

#include "keyReuse.h"

#include <string>
#include <string_view>

namespace webFindings {

// {"key":{"characters":n,"unused":n,"usable":bool},"encrypted":bool,"text":"cyphertext",
// "reuse":"firstMessage","strength":{"estimated":bool,"seconds":n},"scan":{...},"sealed":bool,
// "notice":{"said":n,"warning":bool,"aboutKey":bool,"lead":n,
// "places":[[start,length]],"replaceable":bool}}, where said has a bit for each part of
// the notice, in the order of textRules::EncryptPart, and lead is an EncryptLead as its number.
// watch, when given, remembers for the page's life which keys encrypted which messages;
// cyphertextBefore is what the cyphertext box held before the press; seal seals the message.
std::string encryptFindings(std::u16string_view key, std::u16string_view plaintext,
                            textRules::KeyReuseWatch* watch,
                            std::u16string_view cyphertextBefore = {}, bool seal = false);
// {"key":{...},"text":"mended plaintext","reading":"text","mends":[kind],
// "unreadable":n,"uncertain":n,"scan":{...},"readsAsMessage":bool,
// "press":{"cyphertextInPlaintextBox":bool},"seal":"none","notice":{"said":n,"warning":bool,
// "aboutKey":bool,"lead":n,"places":[[start,length]],"fromLine":n,"doubted":[[start,length]]}},
// where said has a bit for each part of the notice, in the order of textRules::DecryptPart, and
// lead is a textRules::DecryptLead as its number.
// plaintextBefore is what the plaintext box held before the press.
std::string decryptFindings(std::u16string_view key, std::u16string_view cyphertext,
                            std::u16string_view plaintextBefore = {}, bool capsLockOn = false);

// What the cipher lacks in plaintext replaced by its plain forms, and the result encrypted in
// the same press, its encryption of plaintext just before withdrawn from watch: an Encrypt's
// findings and "replacement":{"text":"the text with plain forms","replaced":n,
// "forms":[[character,"form"]]}. language: the writer's, a BCP 47 tag in UTF-16 as the page
// has it.
std::string replaceFindings(std::u16string_view key, std::u16string_view plaintext,
                            textRules::KeyReuseWatch* watch,
                            std::u16string_view cyphertextBefore, std::u16string_view language,
                            bool seal = false);

} // namespace webFindings
