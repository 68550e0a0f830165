#include "message.h"

#include "clsCoder.h"
#include "cyphertextLayout.h"
#include "replacement.h"
#include "secureWipe.h"
#include "unicodeText.h"

namespace textRules {

namespace {

// The engine's part of a press, in a frame of its own, so that what its moves leave on the
// stack lies below the caller and is wiped there.
[[gnu::noinline]] std::string runCoder(std::string_view keySymbols, std::string_view text,
                                       bool encrypting) {
    clsCoder coder;
    coder.newCoding(keySymbols);
    return encrypting ? coder.encrypt(text) : coder.decrypt(text);
}

CyphertextFinding cyphertextFinding(const DecryptResult& result) {
    if (result.reading == Reading::noise)
        return CyphertextFinding::noise;
    if (!result.unreadable.empty() || !result.uncertain.empty())
        return CyphertextFinding::unreadable;
    if (!result.mends.empty())
        return CyphertextFinding::mended;
    // Characters no cyphertext holds: only added where the rest reads as text (a tab of a reply,
    // an accent typed in), which readsAsMessage tells the face.
    if (result.cyphertext.foreign() > 0)
        return CyphertextFinding::foreign;
    return CyphertextFinding::none;
}

} // namespace

EncryptResult encryptMessage(std::u16string_view key, std::u16string_view plaintext,
                             KeyReuseWatch* watch) {
    EncryptResult result;
    result.key = checkKey(key);
    result.plaintext = scanText(plaintext);
    result.replaceable = result.plaintext.leftOut > 0 && canReplace(plaintext);
    if (!result.key.usable())
        return result;
    const TextScan keyScan = scanText(key);
    result.cyphertext = layOutCyphertext(runCoder(keyScan.symbols, result.plaintext.symbols, true));
    wipeStack();
    result.encrypted = true;
    if (watch)
        result.reuse = watch->encrypted(keyScan.symbols, result.plaintext.symbols);
    result.strength = estimateKey(keyScan.symbols);
    return result;
}

void withdrawEncryption(std::u16string_view key, std::u16string_view plaintext,
                        KeyReuseWatch* watch) {
    if (!watch)
        return;
    const TextScan keyScan = scanText(key);
    const TextScan original = scanText(plaintext);
    watch->withdraw(keyScan.symbols, original.symbols);
}

ReplacedEncryption replaceAndEncrypt(std::u16string_view key, std::u16string_view plaintext,
                                     std::string_view language, KeyReuseWatch* watch) {
    withdrawEncryption(key, plaintext, watch);
    Replacement replacement = replaceText(plaintext, language);
    ReplacedEncryption replaced;
    replaced.result = encryptMessage(key, replacement.text, watch);
    replaced.text = std::move(replacement.text);
    replaced.replaced = replacement.replaced;
    return replaced;
}

DecryptResult::~DecryptResult() {
    secureWipe(exact);
    secureWipe(plaintext);
}

DecryptResult decryptMessage(std::u16string_view key, std::u16string_view cyphertext, bool mend) {
    DecryptResult result;
    result.key = checkKey(key);
    result.cyphertext = scanText(cyphertext);
    const TextScan keyScan = scanText(key);
    MendedDecryption mended = mend ? decryptMended(keyScan.symbols, cyphertext)
                                   : decryptUnmended(keyScan.symbols, cyphertext);
    result.exact = std::move(mended.exact);
    result.plaintext = std::move(mended.mended);
    result.mends = std::move(mended.mends);
    result.unreadable = std::move(mended.unreadable);
    result.uncertain = std::move(mended.uncertain);
    result.reading = mended.reading;
    secureWipe(mended.exact);
    secureWipe(mended.mended);
    wipeStack();
    result.finding = cyphertextFinding(result);
    return result;
}

bool readsAsMessage(const DecryptResult& result) {
    // A foreign character dropped may have taken a symbol's place, and only a reading tells.
    return result.readsAsMessage();
}

} // namespace textRules
