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
                             KeyReuseWatch* watch, bool seal,
                             std::optional<KeyReuseWatch::HashedKey> hashedKey = std::nullopt) {
    EncryptResult result;
    result.key = key.check;
    result.plaintext = scanText(plaintext);
    result.replaceable = result.plaintext.leftOut > 0 && canReplace(plaintext);
    if (!result.key.usable())
        return result;
    if (seal) {
        result.cyphertext =
            sealMessage(key.symbols, result.plaintext.symbols,
                        drawIndicatorFor(key.symbols, result.plaintext.symbols));
        result.sealed = true;
        // A sealed message shares its keystream with no other, so there is nothing to watch.
        watch = nullptr;
    } else {
        result.cyphertext =
            layOutCyphertext(runCoder(key.symbols, result.plaintext.symbols, true));
    }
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
                             KeyReuseWatch* watch, bool seal) {
    return encryptWithKey(readKey(key), plaintext, watch, seal);
}

ReplacedEncryption replaceAndEncrypt(std::u16string_view key, std::u16string_view plaintext,
                                     std::string_view language, KeyReuseWatch* watch, bool seal) {
    const KeyReading keyReading = readKey(key);
    std::optional<KeyReuseWatch::HashedKey> hashedKey;
    // A sealed encryption was never noted, so there is nothing to withdraw.
    if (watch && !seal) {
        hashedKey = watch->hashKey(keyReading.symbols);
        watch->withdraw(*hashedKey, scanText(plaintext).symbols);
    }
    Replacement replacement = replaceText(plaintext, language);
    ReplacedEncryption replaced;
    replaced.result = encryptWithKey(keyReading, replacement.text, watch, seal, hashedKey);
    replaced.text = std::move(replacement.text);
    replaced.replaced = replacement.replaced;
    return replaced;
}

DecryptResult::~DecryptResult() {
    secureWipe(exact);
    secureWipe(plaintext);
    secureWipe(mended);
}

namespace {

// The plaintext of a decryption, in the form the face takes it.
void takePlaintext(DecryptResult& result, MendedDecryption& decrypted, PlaintextForm form) {
    if (form == PlaintextForm::utf16)
        result.plaintext = widenPlaintext(decrypted.plaintext());
    else
        result.mended = std::move(decrypted.mended);
    result.exact = std::move(decrypted.exact);
}

template <typename Unit>
DecryptResult decryptPlain(std::u16string_view key, std::basic_string_view<Unit> cyphertext,
                           bool mend, PlaintextForm form) {
    DecryptResult result;
    const KeyReading keyReading = readKey(key);
    result.key = keyReading.check;
    result.cyphertext = scanText(cyphertext, TextPath::blocks, ScanKeeps::countOnly);
    MendedDecryption mended = mend ? decryptMended(keyReading.symbols, cyphertext)
                                   : decryptUnmended(keyReading.symbols, cyphertext);
    takePlaintext(result, mended, form);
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

template <typename Unit>
DecryptResult decryptUnits(std::u16string_view key, std::basic_string_view<Unit> cyphertext,
                           bool mend, PlaintextForm form) {
    const TextScan keyScan = scanText(key);
    SealedDecryption sealed = openSeal(keyScan.symbols, cyphertext, mend);
    // A plain cyphertext that begins like a seal by chance is told apart by its reading.
    if ((sealed.state == SealState::broken || sealed.state == SealState::checkLost) &&
        sealed.body.reading != Reading::text) {
        DecryptResult plain = decryptPlain(key, cyphertext, mend, form);
        if (plain.reading == Reading::text)
            return plain;
    }
    if (sealed.state == SealState::none) {
        DecryptResult plain = decryptPlain(key, cyphertext, mend, form);
        if (plain.finding == CyphertextFinding::noise && endsInSealCheck(cyphertext))
            plain.seal = SealState::firstLineLost;
        return plain;
    }
    DecryptResult result;
    result.key = checkKey(key);
    result.cyphertext = scanText(cyphertext, TextPath::blocks, ScanKeeps::countOnly);
    result.seal = sealed.state;
    takePlaintext(result, sealed.body, form);
    result.mends = std::move(sealed.body.mends);
    result.unreadable = std::move(sealed.body.unreadable);
    result.uncertain = std::move(sealed.body.uncertain);
    result.reading = sealed.body.reading;
    // The check speaks for a sealed message: it holds, or nothing does.
    if (sealed.state == SealState::whole)
        result.finding = CyphertextFinding::none;
    else if (sealed.state == SealState::mended)
        result.finding = CyphertextFinding::mended;
    else
        result.finding = cyphertextFinding(result);
    return result;
}

} // namespace

DecryptResult decryptMessage(std::u16string_view key, std::u16string_view cyphertext, bool mend,
                             PlaintextForm form) {
    return decryptUnits(key, cyphertext, mend, form);
}

DecryptResult decryptMessage(std::u16string_view key, std::string_view asciiCyphertext, bool mend,
                             PlaintextForm form) {
    return decryptUnits(key, asciiCyphertext, mend, form);
}

std::string plaintextUtf8(const DecryptResult& result) {
    return plaintextUtf8(result.mends.empty() ? std::string_view(result.exact) : result.mended);
}

bool readsAsMessage(const DecryptResult& result) {
    // A foreign character dropped may have taken a symbol's place, and only a reading tells.
    return result.readsAsMessage();
}

} // namespace textRules
