#include "decryptNotice.h"

#include <algorithm>

namespace textRules {

namespace {

// A mark of no width cannot be seen: it covers the character where something was put back.
TextPlace atLeastOne(const TextPlace& place) {
    return {place.start, std::max<std::size_t>(1, place.length)};
}

void addMends(DecryptNotice& notice, const std::vector<Mend>& mends) {
    for (const Mend& mend : mends)
        notice.cyphertextPlaces.push_back(atLeastOne(mend.cyphertext));
}

} // namespace

bool DecryptNotice::says(DecryptPart part) const {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

DecryptNotice noticeDecryption(const DecryptResult& result, const DecryptPress& press,
                               std::u16string_view cyphertext) {
    DecryptNotice notice;
    std::vector<DecryptPart>& parts = notice.parts;
    const auto sayIf = [&parts](bool applies, DecryptPart part) {
        if (applies)
            parts.push_back(part);
    };
    sayIf(press.capsLock, DecryptPart::capsLock);
    sayIf(!result.key.usable(), DecryptPart::keyEmpty);
    sayIf(result.key.usable() && result.key.unused > 0, DecryptPart::keyUnused);
    notice.aboutKey = !parts.empty() || result.finding == CyphertextFinding::noise;
    sayIf(press.nothingToDecrypt, DecryptPart::nothingToDecrypt);
    sayIf(press.cyphertextInPlaintextBox, DecryptPart::cyphertextInPlaintextBox);

    switch (result.finding) {
    case CyphertextFinding::none:
        break;
    case CyphertextFinding::mended:
        sayIf(!result.mends.empty(), DecryptPart::mended);
        addMends(notice, result.mends);
        if (!result.mends.empty())
            notice.lead = DecryptLead::firstMend;
        break;
    case CyphertextFinding::noise:
        // A seal's words say what the noise means for it.
        sayIf(result.seal == SealState::none, DecryptPart::noise);
        break;
    case CyphertextFinding::foreign:
        // A cyphertext holds nothing but its symbols and the line breaks mail adds; anything
        // else was changed on the way.
        sayIf(result.cyphertext.foreign() > 0, DecryptPart::foreign);
        notice.cyphertextPlaces = result.cyphertext.places;
        if (!notice.cyphertextPlaces.empty())
            notice.lead = DecryptLead::firstForeign;
        break;
    case CyphertextFinding::unreadable: {
        // What was mended is said and highlighted as ever; then what still does not read, and
        // where the cyphertext should be sent again from.
        sayIf(!result.mends.empty(), DecryptPart::mended);
        sayIf(!result.unreadable.empty(), DecryptPart::unreadable);
        sayIf(!result.uncertain.empty(), DecryptPart::uncertain);
        if (!result.unreadable.empty()) {
            const std::size_t start =
                std::min(result.unreadable.front().cyphertext.start, cyphertext.size());
            notice.fromLine += static_cast<std::size_t>(std::count(
                cyphertext.begin(), cyphertext.begin() + static_cast<std::ptrdiff_t>(start), u'\n'));
        }
        addMends(notice, result.mends);
        for (const auto* marked : {&result.unreadable, &result.uncertain})
            for (const MarkedPlace& place : *marked) {
                notice.cyphertextPlaces.push_back(atLeastOne(place.cyphertext));
                notice.doubtedPlaintext.push_back(place.plaintext);
            }
        // Each list is in order; together they are put in the box's order, a mend before a
        // stretch that starts where it does.
        std::stable_sort(notice.cyphertextPlaces.begin(), notice.cyphertextPlaces.end(),
                         [](const TextPlace& one, const TextPlace& other) {
                             return one.start < other.start;
                         });
        break;
    }
    }

    sayIf(result.seal != SealState::none, DecryptPart::seal);
    sayIf(press.replacedText, DecryptPart::plaintextUndo);
    const bool sealConfirms = result.seal == SealState::none || result.seal == SealState::whole ||
                              result.seal == SealState::mended;
    notice.warning = !result.key.usable() || press.replacedText ||
                     result.finding != CyphertextFinding::none || !sealConfirms;
    return notice;
}

} // namespace textRules
