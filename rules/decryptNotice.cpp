#include "decryptNotice.h"

#include <algorithm>

namespace textRules {

namespace {

void addMends(DecryptNotice& notice, const std::vector<Mend>& mends) {
    for (const Mend& mend : mends)
        notice.cyphertextPlaces.push_back(atLeastOneCharacter(mend.cyphertext));
}

// The mends, the unreadable and the uncertain places, each list in the box's order, merged into
// one in that order, a mend before a stretch that starts where it does; and the plaintext's
// places that the decryption cannot vouch for.
void mergePlaces(DecryptNotice& notice, const DecryptResult& result) {
    const std::vector<Mend>& mends = result.mends;
    const std::vector<MarkedPlace>& unreadable = result.unreadable;
    const std::vector<MarkedPlace>& uncertain = result.uncertain;
    std::size_t mend = 0;
    std::size_t stretch = 0;
    std::size_t doubt = 0;
    constexpr std::size_t beyond = static_cast<std::size_t>(-1);
    while (mend < mends.size() || stretch < unreadable.size() || doubt < uncertain.size()) {
        const std::size_t atMend = mend < mends.size() ? mends[mend].cyphertext.start : beyond;
        const std::size_t atStretch =
            stretch < unreadable.size() ? unreadable[stretch].cyphertext.start : beyond;
        const std::size_t atDoubt =
            doubt < uncertain.size() ? uncertain[doubt].cyphertext.start : beyond;
        if (mend < mends.size() && atMend <= atStretch && atMend <= atDoubt)
            notice.cyphertextPlaces.push_back(atLeastOneCharacter(mends[mend++].cyphertext));
        else if (stretch < unreadable.size() && atStretch <= atDoubt)
            notice.cyphertextPlaces.push_back(
                atLeastOneCharacter(unreadable[stretch++].cyphertext));
        else
            notice.cyphertextPlaces.push_back(atLeastOneCharacter(uncertain[doubt++].cyphertext));
    }
    for (const auto* marked : {&unreadable, &uncertain})
        for (const MarkedPlace& place : *marked)
            notice.doubtedPlaintext.push_back(place.plaintext);
}

} // namespace

namespace {

template <typename Unit>
DecryptNotice noticeOf(const DecryptResult& result, const DecryptPress& press,
                       std::basic_string_view<Unit> cyphertext) {
    DecryptNotice notice;
    notice.sayIf(press.capsLock, DecryptPart::capsLock);
    notice.sayIf(!result.key.usable(), DecryptPart::keyEmpty);
    notice.sayIf(result.key.usable() && result.key.unused > 0, DecryptPart::keyUnused);
    notice.aboutKey = notice.said != 0 || result.finding == CyphertextFinding::noise;
    notice.sayIf(press.nothingToDecrypt, DecryptPart::nothingToDecrypt);
    notice.sayIf(press.cyphertextInPlaintextBox, DecryptPart::cyphertextInPlaintextBox);

    switch (result.finding) {
    case CyphertextFinding::none:
        break;
    case CyphertextFinding::mended:
        notice.sayIf(!result.mends.empty(), DecryptPart::mended);
        addMends(notice, result.mends);
        if (!result.mends.empty())
            notice.lead = DecryptLead::firstMend;
        break;
    case CyphertextFinding::noise:
        // A seal's words say what the noise means for it.
        notice.sayIf(result.seal == SealState::none, DecryptPart::noise);
        break;
    case CyphertextFinding::foreign:
        // A cyphertext holds nothing but its symbols and the line breaks mail adds; anything
        // else was changed on the way.
        notice.sayIf(result.cyphertext.foreign() > 0, DecryptPart::foreign);
        notice.cyphertextPlaces = result.cyphertext.places;
        if (!notice.cyphertextPlaces.empty())
            notice.lead = DecryptLead::firstForeign;
        break;
    case CyphertextFinding::unreadable: {
        // What was mended is said and highlighted as ever; then what still does not read, and
        // where the cyphertext should be sent again from.
        notice.sayIf(!result.mends.empty(), DecryptPart::mended);
        notice.sayIf(!result.unreadable.empty(), DecryptPart::unreadable);
        notice.sayIf(!result.uncertain.empty(), DecryptPart::uncertain);
        if (!result.unreadable.empty()) {
            const std::size_t start =
                std::min(result.unreadable.front().cyphertext.start, cyphertext.size());
            notice.fromLine += static_cast<std::size_t>(
                std::count(cyphertext.begin(),
                           cyphertext.begin() + static_cast<std::ptrdiff_t>(start), Unit{'\n'}));
        }
        mergePlaces(notice, result);
        break;
    }
    }

    notice.sayIf(result.seal != SealState::none, DecryptPart::seal);
    notice.sayIf(press.replacedText, DecryptPart::plaintextUndo);
    const bool sealConfirms = result.seal == SealState::none || result.seal == SealState::whole ||
                              result.seal == SealState::mended;
    notice.warning = !result.key.usable() || press.replacedText ||
                     result.finding != CyphertextFinding::none || !sealConfirms;
    return notice;
}

} // namespace

DecryptNotice noticeDecryption(const DecryptResult& result, const DecryptPress& press,
                               std::u16string_view cyphertext) {
    return noticeOf(result, press, cyphertext);
}

DecryptNotice noticeDecryption(const DecryptResult& result, const DecryptPress& press,
                               std::string_view asciiCyphertext) {
    return noticeOf(result, press, asciiCyphertext);
}

} // namespace textRules
