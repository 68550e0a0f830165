#include "encryptNotice.h"
#include "caseName.h"
#include "noticeCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace textRules;

namespace {

using Part = EncryptPart;

// An Encrypt's result as the rules would give it, made by hand so that each row holds exactly
// the finding it is about: a usable key that no guesser finds soon, the key's first message,
// a plaintext that lost nothing.
EncryptResult clean() {
    EncryptResult result;
    result.key = {11, 0};
    result.encrypted = true;
    result.plaintext.symbols = "attack at dawn";
    result.cyphertext = "0UaV.*w!Ne:RZ?u";
    result.strength = {true, 80, 1e15};
    return result;
}

struct NoticeCase {
    const char* name;
    std::function<void(EncryptResult&, EncryptPress&)> make;
    std::size_t replaced;
    std::vector<Part> parts;
    bool warning;
    bool aboutKey;
    std::vector<TextPlace> plaintextPlaces = {};
    bool offersReplacement = false;
};

class EncryptNoticeTest : public testing::TestWithParam<NoticeCase> {};

TEST_P(EncryptNoticeTest, SaysAndHighlights) {
    const NoticeCase& row = GetParam();
    EncryptResult result = clean();
    EncryptPress press;
    row.make(result, press);
    const EncryptNotice notice = noticeEncryption(result, press, row.replaced);
    expectSaid(notice, row);
    expectPlaces(notice.plaintextPlaces, row.plaintextPlaces);
    EXPECT_EQ(notice.lead,
              row.plaintextPlaces.empty() ? EncryptLead::none : EncryptLead::firstLeftOut);
    EXPECT_EQ(notice.offersReplacement, row.offersReplacement);
}

// Each row: what the window, the page and the command line said of such a result before the
// decision moved here, part for part.
INSTANTIATE_TEST_SUITE_P(
    Results, EncryptNoticeTest,
    testing::Values(
        NoticeCase{"CleanSaysNothing", [](EncryptResult&, EncryptPress&) {}, 0, {}, false, false},
        // A refused key is said alone, whatever else the press found or replaced.
        NoticeCase{"RefusedKeyAlone",
                   [](EncryptResult& result, EncryptPress&) {
                       result.key = {3, 3};
                       result.encrypted = false;
                       result.cyphertext.clear();
                       result.plaintext.leftOut = 1;
                       result.plaintext.places = {{2, 1}};
                       result.replaceable = true;
                   },
                   4,
                   {Part::keyRefused},
                   true,
                   true},
        // A key used again is said with its cure, and warns; a cyphertext of the same message
        // again gives nothing away.
        NoticeCase{
            "ReusedKeyWithItsCure",
            [](EncryptResult& result, EncryptPress&) { result.reuse = KeyReuse::otherMessage; },
            0,
            {Part::keyReused, Part::sealCure},
            true,
            true},
        NoticeCase{
            "SameMessageAgainSaysNothing",
            [](EncryptResult& result, EncryptPress&) { result.reuse = KeyReuse::sameMessage; },
            0,
            {},
            false,
            false},
        NoticeCase{"GuessableKeyWarns",
                   [](EncryptResult& result, EncryptPress&) { result.strength.seconds = 3; },
                   0,
                   {Part::keyGuessable},
                   true,
                   true},
        // A build without the estimator warns of no key.
        NoticeCase{"UnestimatedKeyIsNoWarning",
                   [](EncryptResult& result, EncryptPress&) {
                       result.strength = {false, 0, 0};
                   },
                   0,
                   {},
                   false,
                   false},
        // Unused key characters are spoken of the key, but only informed of.
        NoticeCase{"KeyWithUnusedCharacters",
                   [](EncryptResult& result, EncryptPress&) {
                       result.key = {5, 2};
                   },
                   0,
                   {Part::keyUnused},
                   false,
                   true},
        // Every part at once, in the order they are said: what was replaced first, the key's
        // dangers, what was lost, the way back last.
        NoticeCase{"EveryPartInItsOrder",
                   [](EncryptResult& result, EncryptPress& press) {
                       result.key = {9, 1};
                       result.reuse = KeyReuse::otherMessage;
                       result.strength.seconds = 0;
                       result.plaintext.symbols.clear();
                       result.plaintext.leftOut = 2;
                       result.plaintext.places = {{0, 1}, {1, 2}};
                       press.nothingToEncrypt = press.replacedText = true;
                   },
                   3,
                   {Part::replaced, Part::keyReused, Part::sealCure, Part::keyGuessable,
                    Part::keyUnused, Part::nothingToEncrypt, Part::leftOut, Part::cyphertextUndo},
                   true,
                   true,
                   {{0, 1}, {1, 2}}},
        // An emptied cyphertext box warns; its way back speaks of the plaintext, not the key.
        NoticeCase{"NothingToEncryptOverACyphertext",
                   [](EncryptResult& result, EncryptPress& press) {
                       result.plaintext.symbols.clear();
                       result.cyphertext.clear();
                       press.nothingToEncrypt = press.replacedText = true;
                   },
                   0,
                   {Part::nothingToEncrypt, Part::cyphertextUndo},
                   true,
                   false},
        // Line breaks are left out without a place; what has a plain form is offered replaced,
        // and the highlight leads to the first character left out. No mark is narrower than a
        // character.
        NoticeCase{"LeftOutLeadsToTheFirstPlace",
                   [](EncryptResult& result, EncryptPress&) {
                       result.plaintext.leftOut = 3;
                       result.plaintext.places = {{4, 0}, {9, 2}};
                       result.replaceable = true;
                   },
                   0,
                   {Part::leftOut},
                   false,
                   false,
                   {{4, 1}, {9, 2}},
                   true},
        NoticeCase{"LineBreaksLeftOutHighlightNothing",
                   [](EncryptResult& result, EncryptPress&) { result.plaintext.leftOut = 2; },
                   0,
                   {Part::leftOut},
                   false,
                   false},
        NoticeCase{"ReplacedFirst",
                   [](EncryptResult&, EncryptPress&) {},
                   9,
                   {Part::replaced},
                   false,
                   false}),
    caseName<NoticeCase>);

// Through the real rules: the second message under one key is said of the key with its cure,
// and a letter with accents leads to its first accent and offers plain forms, which a
// replacing press then says it wrote instead of what it left out.
TEST(EncryptNotice, FromRealEncryptions) {
    KeyReuseWatch watch;
    const std::u16string key = u"quiet harbour lantern 1987";
    const EncryptResult first = encryptMessage(key, u"Chère Hélène, à bientôt.", &watch);
    const EncryptNotice letter = noticeEncryption(first, judgeEncryptPress(first, u""));
    EXPECT_EQ(letter.parts(), std::vector<Part>{Part::leftOut});
    ASSERT_FALSE(letter.plaintextPlaces.empty());
    EXPECT_EQ(letter.plaintextPlaces.front().start, 2u);
    EXPECT_EQ(letter.lead, EncryptLead::firstLeftOut);
    EXPECT_TRUE(letter.offersReplacement);
    EXPECT_FALSE(letter.warning);

    const ReplacedEncryption replaced =
        replaceAndEncrypt(key, u"Chère Hélène, à bientôt.", "fr", &watch);
    const EncryptNotice plain = noticeEncryption(
        replaced.result, judgeEncryptPress(replaced.result, u"old"), replaced.replaced);
    EXPECT_EQ(plain.parts(), std::vector<Part>{Part::replaced});
    EXPECT_TRUE(plain.plaintextPlaces.empty());

    const EncryptResult second = encryptMessage(key, u"Another message.", &watch);
    const EncryptNotice reused = noticeEncryption(second, judgeEncryptPress(second, u""));
    EXPECT_EQ(reused.parts(), (std::vector<Part>{Part::keyReused, Part::sealCure}));
    EXPECT_TRUE(reused.warning);
    EXPECT_TRUE(reused.aboutKey);

    const EncryptResult refused = encryptMessage(u"", u"attack at dawn", &watch);
    const EncryptNotice empty = noticeEncryption(refused, judgeEncryptPress(refused, u"old"));
    EXPECT_EQ(empty.parts(), std::vector<Part>{Part::keyRefused});
    EXPECT_TRUE(empty.warning);
}

} // namespace
