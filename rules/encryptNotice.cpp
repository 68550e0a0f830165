/*
 * Turns the outcome of an encryption and its press into one notice: the parts to say, the flags
 * and the places to highlight. A refused key returns early, so the findings on key and plaintext
 * are read only once something was encrypted.
 */
#include "encryptNotice.h"

namespace textRules {

EncryptNotice noticeEncryption(const EncryptResult& result, const EncryptPress& press,
                               std::size_t replaced) {
    EncryptNotice notice;
    if (!result.encrypted) {
        // No cyphertext was made; the key is all there is to say.
        notice.sayIf(true, EncryptPart::keyRefused);
        notice.warning = notice.aboutKey = true;
        return notice;
    }
    const bool reused = result.reuse == KeyReuse::otherMessage;
    const bool guessable = result.strength.guessable();
    notice.sayIf(replaced > 0, EncryptPart::replaced);
    notice.sayIf(reused, EncryptPart::keyReused);
    notice.sayIf(reused, EncryptPart::sealCure);
    notice.sayIf(guessable, EncryptPart::keyGuessable);
    notice.sayIf(result.key.unused > 0, EncryptPart::keyUnused);
    // Unused characters concern the key but are no reason to warn: a fresh, strong key with one of
    // them sets aboutKey, while warning stays false unless press.replacedText holds.
    notice.aboutKey = reused || guessable || result.key.unused > 0;
    notice.sayIf(press.nothingToEncrypt, EncryptPart::nothingToEncrypt);
    notice.sayIf(result.plaintext.leftOut > 0, EncryptPart::leftOut);
    notice.sayIf(press.replacedText, EncryptPart::cyphertextUndo);
    notice.warning = reused || guessable || press.replacedText;

    notice.plaintextPlaces = result.plaintext.places;
    // Widens the notice's own copy; the result keeps its places.
    for (TextPlace& place : notice.plaintextPlaces)
        place = atLeastOneCharacter(place);
    if (!notice.plaintextPlaces.empty())
        notice.lead = EncryptLead::firstLeftOut;
    notice.offersReplacement = result.replaceable;
    return notice;
}

} // namespace textRules
