#include "message.h"

#include "clsCoder.h"
#include "secureWipe.h"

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

} // namespace

EncryptResult encryptMessage(std::u16string_view key, std::u16string_view plaintext,
                             KeyReuseWatch* watch) {
    EncryptResult result;
    result.key = checkKey(key);
    result.plaintext = scanText(plaintext);
    if (!result.key.usable())
        return result;
    const TextScan keyScan = scanText(key);
    result.cyphertext = runCoder(keyScan.symbols, result.plaintext.symbols, true);
    wipeStack();
    result.encrypted = true;
    if (watch)
        result.reuse = watch->encrypted(keyScan.symbols, result.plaintext.symbols);
    result.strength = estimateKey(keyScan.symbols);
    return result;
}

DecryptResult::~DecryptResult() {
    secureWipe(plaintext);
}

DecryptResult decryptMessage(std::u16string_view key, std::u16string_view cyphertext) {
    DecryptResult result;
    result.key = checkKey(key);
    result.cyphertext = scanText(cyphertext);
    const TextScan keyScan = scanText(key);
    result.plaintext = runCoder(keyScan.symbols, result.cyphertext.symbols, false);
    wipeStack();
    return result;
}

} // namespace textRules
