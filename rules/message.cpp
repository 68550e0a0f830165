#include "message.h"

#include "clsCoder.h"

namespace textRules {

EncryptResult encryptMessage(std::u16string_view key, std::u16string_view plaintext) {
    EncryptResult result;
    result.key = checkKey(key);
    result.plaintext = scanText(plaintext);
    if (!result.key.usable())
        return result;
    clsCoder coder;
    coder.newCoding(scanText(key).symbols);
    result.cyphertext = coder.encrypt(result.plaintext.symbols);
    result.encrypted = true;
    return result;
}

DecryptResult decryptMessage(std::u16string_view key, std::u16string_view cyphertext) {
    DecryptResult result;
    result.key = checkKey(key);
    result.cyphertext = scanText(cyphertext);
    clsCoder coder;
    coder.newCoding(scanText(key).symbols);
    result.plaintext = coder.decrypt(result.cyphertext.symbols);
    return result;
}

} // namespace textRules
