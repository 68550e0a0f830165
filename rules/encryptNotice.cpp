#include "encryptNotice.h"

namespace textRules {

std::vector<EncryptPart> EncryptNotice::parts() const {
    std::vector<EncryptPart> listed;
    for (int part = 0; part < encryptPartCount; ++part)
        if (says(static_cast<EncryptPart>(part)))
            listed.push_back(static_cast<EncryptPart>(part));
    return listed;
}

EncryptNotice noticeEncryption(const EncryptResult& result, const EncryptPress& press,
                               std::size_t replaced) {
    EncryptNotice notice;
    const auto sayIf = [&notice](bool applies, EncryptPart part) {
        if (applies)
            notice.said |= 1U << static_cast<int>(part);
    };
    if (!result.encrypted) {
        // No cyphertext was made; the key is all there is to say.
        sayIf(true, EncryptPart::keyRefused);
        notice.warning = notice.aboutKey = true;
        return notice;
    }
    const bool reused = result.reuse == KeyReuse::otherMessage;
    const bool guessable = result.strength.guessable();
    sayIf(replaced > 0, EncryptPart::replaced);
    sayIf(reused, EncryptPart::keyReused);
    sayIf(reused, EncryptPart::sealCure);
    sayIf(guessable, EncryptPart::keyGuessable);
    sayIf(result.key.unused > 0, EncryptPart::keyUnused);
    notice.aboutKey = reused || guessable || result.key.unused > 0;
    sayIf(press.nothingToEncrypt, EncryptPart::nothingToEncrypt);
    sayIf(result.plaintext.leftOut > 0, EncryptPart::leftOut);
    sayIf(press.replacedText, EncryptPart::cyphertextUndo);
    notice.warning = reused || guessable || press.replacedText;

    notice.plaintextPlaces.reserve(result.plaintext.places.size());
    for (const TextPlace& place : result.plaintext.places)
        notice.plaintextPlaces.push_back(atLeastOneCharacter(place));
    if (!notice.plaintextPlaces.empty())
        notice.lead = EncryptLead::firstLeftOut;
    notice.offersReplacement = result.replaceable;
    return notice;
}

} // namespace textRules
