#include "message.h"

#include "clsCoder.h"
#include "cyphertextLayout.h"
#include "replacement.h"
#include "secureWipe.h"
#include "unicodeText.h"

#include <optional>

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

// A press of Encrypt with its key read once; a given hashed key is the watch's own for it.
EncryptResult encryptWithKey(const KeyReading& key, std::u16string_view plaintext,
                             KeyReuseWatch* watch,
                             std::optional<KeyReuseWatch::HashedKey> hashedKey = std::nullopt) {
    EncryptResult result;
    result.key = key.check;
    result.plaintext = scanText(plaintext);
    result.replaceable = result.plaintext.leftOut > 0 && canReplace(plaintext);
    if (!result.key.usable())
        return result;
    result.cyphertext = layOutCyphertext(runCoder(key.symbols, result.plaintext.symbols, true));
    wipeStack();
    result.encrypted = true;
    if (watch)
        result.reuse = watch->encrypted(hashedKey ? *hashedKey : watch->hashKey(key.symbols),
                                        result.plaintext.symbols);
    result.strength = estimateKey(key.symbols);
    return result;
}

} // namespace

EncryptResult encryptMessage(std::u16string_view key, std::u16string_view plaintext,
                             KeyReuseWatch* watch) {
    return encryptWithKey(readKey(key), plaintext, watch);
}

void withdrawEncryption(std::u16string_view key, std::u16string_view plaintext,
                        KeyReuseWatch* watch) {
    if (!watch)
        return;
    const KeyReading keyReading = readKey(key);
    const TextScan original = scanText(plaintext);
    watch->withdraw(keyReading.symbols, original.symbols);
}

ReplacedEncryption replaceAndEncrypt(std::u16string_view key, std::u16string_view plaintext,
                                     std::string_view language, KeyReuseWatch* watch) {
    const KeyReading keyReading = readKey(key);
    std::optional<KeyReuseWatch::HashedKey> hashedKey;
    if (watch) {
        hashedKey = watch->hashKey(keyReading.symbols);
        watch->withdraw(*hashedKey, scanText(plaintext).symbols);
    }
    Replacement replacement = replaceText(plaintext, language);
    ReplacedEncryption replaced;
    replaced.result = encryptWithKey(keyReading, replacement.text, watch, hashedKey);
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
    const KeyReading keyReading = readKey(key);
    result.key = keyReading.check;
    result.cyphertext = scanText(cyphertext);
    MendedDecryption mended = mend ? decryptMended(keyReading.symbols, cyphertext)
                                   : decryptUnmended(keyReading.symbols, cyphertext);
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
