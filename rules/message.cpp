#include "message.h"

#include "clsCoder.h"
#include "cyphertextLayout.h"
#include "unicodeText.h"

namespace textRules {

EncryptResult encryptMessage(std::u16string_view key, std::u16string_view plaintext) {
    EncryptResult result;
    result.key = checkKey(key);
    result.plaintext = scanText(plaintext);
    if (!result.key.usable())
        return result;
    clsCoder coder;
    coder.newCoding(scanText(key).symbols);
    result.cyphertext = layOutCyphertext(coder.encrypt(result.plaintext.symbols));
    result.encrypted = true;
    return result;
}

DecryptResult decryptMessage(std::u16string_view key, std::u16string_view cyphertext, bool mend) {
    DecryptResult result;
    result.key = checkKey(key);
    result.cyphertext = scanText(cyphertext);
    const std::string keySymbols = scanText(key).symbols;
    if (mend) {
        MendedDecryption mended = decryptMended(keySymbols, cyphertext);
        result.exact = std::move(mended.exact);
        result.plaintext = std::move(mended.mended);
        result.mends = std::move(mended.mends);
        result.reading = mended.reading;
        return result;
    }
    clsCoder coder;
    coder.newCoding(keySymbols);
    result.exact = coder.decrypt(result.cyphertext.symbols);
    result.plaintext = fromSymbols(result.exact);
    result.reading = judgeText(result.exact);
    return result;
}

} // namespace textRules
