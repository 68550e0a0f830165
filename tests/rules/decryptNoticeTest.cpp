#include "decryptNotice.h"
#include "caseName.h"
#include "noticeCases.h"
#include "unicodeText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace textRules;

namespace {

using Part = DecryptPart;

// A Decrypt's result as the rules would give it, made by hand so that each row holds exactly
// the finding it is about: a usable key, a cyphertext that arrived whole.
DecryptResult whole() {
    DecryptResult result;
    result.key = {11, 0};
    result.reading = Reading::text;
    result.cyphertext.symbols = "0UaV.*w!Ne:RZ?u&3Rg";
    result.cyphertext.symbolCount = result.cyphertext.symbols.size();
    return result;
}

struct NoticeCase {
    const char* name;
    std::function<void(DecryptResult&, DecryptPress&)> make;
    std::u16string cyphertext;
    std::vector<Part> parts;
    bool warning;
    bool aboutKey;
    std::vector<TextPlace> cyphertextPlaces;
    DecryptLead lead;
    std::vector<TextPlace> doubtedPlaintext = {};
    std::size_t fromLine = 1;
};

class DecryptNoticeTest : public testing::TestWithParam<NoticeCase> {};

TEST_P(DecryptNoticeTest, SaysAndHighlights) {
    const NoticeCase& row = GetParam();
    DecryptResult result = whole();
    DecryptPress press;
    row.make(result, press);
    const DecryptNotice notice = noticeDecryption(result, press, row.cyphertext);
    expectSaid(notice, row);
    expectPlaces(notice.cyphertextPlaces, row.cyphertextPlaces);
    EXPECT_EQ(notice.lead, row.lead);
    expectPlaces(notice.doubtedPlaintext, row.doubtedPlaintext);
    EXPECT_EQ(notice.fromLine, row.fromLine);
}

// Each row: what the window, the page and the command line said of such a result before the
// decision moved here, part for part.
INSTANTIATE_TEST_SUITE_P(
    Results, DecryptNoticeTest,
    testing::Values(
        NoticeCase{"WholeSaysNothing",
                   [](DecryptResult&, DecryptPress&) {},
                   u"",
                   {},
                   false,
                   false,
                   {},
                   DecryptLead::none},
        // Noise under Caps Lock over a half-written reply: Caps Lock first, the way back last.
        NoticeCase{"NoiseUnderCapsLock",
                   [](DecryptResult& result, DecryptPress& press) {
                       result.reading = Reading::noise;
                       result.finding = CyphertextFinding::noise;
                       press.capsLock = press.replacedText = true;
                   },
                   u"",
                   {Part::capsLock, Part::noise, Part::plaintextUndo},
                   true,
                   true,
                   {},
                   DecryptLead::none},
        // An empty key still decrypts; its unused characters are said only of a key that keys.
        NoticeCase{"EmptyKey",
                   [](DecryptResult& result, DecryptPress&) {
                       result.key = {0, 0};
                   },
                   u"",
                   {Part::keyEmpty},
                   true,
                   true,
                   {},
                   DecryptLead::none},
        NoticeCase{"KeyWithUnusedCharacters",
                   [](DecryptResult& result, DecryptPress&) {
                       result.key = {5, 2};
                   },
                   u"",
                   {Part::keyUnused},
                   false,
                   true,
                   {},
                   DecryptLead::none},
        // A cyphertext in the wrong box: nothing to decrypt here, and the offer to move it.
        NoticeCase{"CyphertextInThePlaintextBox",
                   [](DecryptResult& result, DecryptPress& press) {
                       result.cyphertext.symbols.clear();
                       result.cyphertext.symbolCount = 0;
                       result.reading = Reading::tooShort;
                       press.nothingToDecrypt = press.cyphertextInPlaintextBox = true;
                       press.replacedText = true;
                   },
                   u"",
                   {Part::nothingToDecrypt, Part::cyphertextInPlaintextBox, Part::plaintextUndo},
                   true,
                   false,
                   {},
                   DecryptLead::none},
        // A space put back where a line break took it marks the character after it.
        NoticeCase{"MendedLeadsToTheFirstMend",
                   [](DecryptResult& result, DecryptPress&) {
                       result.finding = CyphertextFinding::mended;
                       result.mends = {{MendKind::wrappedSpace, {4, 0}, {4, 1}},
                                       {MendKind::typographic, {9, 1}, {9, 1}}};
                   },
                   u"",
                   {Part::mended},
                   true,
                   false,
                   {{4, 1}, {9, 1}},
                   DecryptLead::firstMend},
        NoticeCase{
            "ForeignLeadsToTheFirstCharacter",
            [](DecryptResult& result, DecryptPress&) {
                result.finding = CyphertextFinding::foreign;
                result.cyphertext.leftOut = 2;
                result.cyphertext.groups = {{CharacterKind::accentedLetter, 2, {{U'\u00e9', 2}}}};
                result.cyphertext.places = {{3, 1}, {7, 1}};
            },
            u"",
            {Part::foreign},
            true,
            false,
            {{3, 1}, {7, 1}},
            DecryptLead::firstForeign},
        // The mends, the unreadable and the uncertain places in the box's order; the line to
        // ask again from is the one where the first unreadable stretch begins.
        NoticeCase{"UnreadableFromItsLine",
                   [](DecryptResult& result, DecryptPress&) {
                       result.finding = CyphertextFinding::unreadable;
                       result.mends = {{MendKind::extraCharacter, {2, 1}, {2, 0}},
                                       {MendKind::lostCharacter, {30, 0}, {28, 1}}};
                       result.unreadable = {{{10, 5}, {12, 5}}};
                       result.uncertain = {{{20, 3}, {22, 2}}};
                   },
                   u"0123456789\n0123456789\n0123456789",
                   {Part::mended, Part::unreadable, Part::uncertain},
                   true,
                   false,
                   {{2, 1}, {12, 5}, {22, 2}, {30, 1}},
                   DecryptLead::none,
                   {{10, 5}, {20, 3}},
                   2},
        // A seal's words say what noise means for it; only a check that holds is no warning.
        NoticeCase{"SealedNoiseSaysTheSeal",
                   [](DecryptResult& result, DecryptPress&) {
                       result.reading = Reading::noise;
                       result.finding = CyphertextFinding::noise;
                       result.seal = SealState::broken;
                   },
                   u"",
                   {Part::seal},
                   true,
                   true,
                   {},
                   DecryptLead::none},
        NoticeCase{"SealThatHoldsIsNoWarning",
                   [](DecryptResult& result, DecryptPress&) { result.seal = SealState::whole; },
                   u"",
                   {Part::seal},
                   false,
                   false,
                   {},
                   DecryptLead::none},
        NoticeCase{"LostCheckWarnsThoughTheTextReads",
                   [](DecryptResult& result, DecryptPress&) { result.seal = SealState::checkLost; },
                   u"",
                   {Part::seal},
                   true,
                   false,
                   {},
                   DecryptLead::none}),
    caseName<NoticeCase>);

// Through the real rules: a quote that mail made typographic is mended and highlighted where
// it stands, and a key that is not the sender's is noise, said of the key.
TEST(DecryptNotice, FromRealDecryptions) {
    const std::u16string message =
        u"Meet me at the old bridge at noon, and bring the map with you. Do not be late.";
    std::u16string cyphertext = fromSymbols(encryptMessage(u"river stone", message).cyphertext);
    const std::size_t quote = cyphertext.find(u'"');
    ASSERT_NE(quote, std::u16string::npos);
    cyphertext[quote] = u'\u201d';
    const DecryptResult mended = decryptMessage(u"river stone", cyphertext);
    const DecryptNotice said =
        noticeDecryption(mended, judgeDecryptPress(mended, u"", false), cyphertext);
    EXPECT_EQ(said.parts(), std::vector<Part>{Part::mended});
    ASSERT_EQ(said.cyphertextPlaces.size(), 1u);
    EXPECT_EQ(said.cyphertextPlaces.front().start, quote);
    EXPECT_EQ(said.lead, DecryptLead::firstMend);

    const DecryptResult wrong = decryptMessage(u"River Stone", cyphertext);
    const DecryptNotice noise =
        noticeDecryption(wrong, judgeDecryptPress(wrong, u"My reply", true), cyphertext);
    EXPECT_EQ(noise.parts(), (std::vector<Part>{Part::capsLock, Part::noise, Part::plaintextUndo}));
    EXPECT_TRUE(noise.aboutKey);
    EXPECT_TRUE(noise.cyphertextPlaces.empty());
}

} // namespace
