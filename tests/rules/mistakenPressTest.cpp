#include "mistakenPress.h"
#include "caseName.h"
#include "unicodeText.h"

#include <gtest/gtest.h>

using namespace textRules;

namespace {

const std::u16string letter =
    u"Dear Anna, the train leaves at nine on Sunday; I'll wait for you at the gate.";

std::u16string cyphertextOf(const std::u16string& plaintext, const std::u16string& key) {
    return fromSymbols(encryptMessage(key, plaintext).cyphertext);
}

struct LookCase {
    const char* name;
    std::u16string text;
    bool looks;
};

class LooksLikeCyphertextTest : public testing::TestWithParam<LookCase> {};

TEST_P(LooksLikeCyphertextTest, Judges) {
    EXPECT_EQ(looksLikeCyphertext(GetParam().text), GetParam().looks);
}

// A cyphertext is random symbols in lines; a message typed to be encrypted reads as text, and
// the fewest symbols the text measure judges is where either can be told.
INSTANTIATE_TEST_SUITE_P(
    Texts, LooksLikeCyphertextTest,
    testing::Values(
        LookCase{"ACyphertext", cyphertextOf(letter, u"a shared key"), true},
        LookCase{"ALongOneInLines", cyphertextOf(letter + letter + letter + letter + letter, u"k"),
                 true},
        LookCase{"InLinesFromAnotherSystem", u"0UaV.*w!Ne:R\r\nZ?u&3Rg)#bXfM7,pD", true},
        LookCase{"ALetter", letter, false}, LookCase{"AShortCyphertext", u"0UaV.*w!Ne", false},
        LookCase{"WithALetterThatNoCyphertextHolds", u"0UaV.*w!Ne:RZ?u&3Rg)#bXfM7,pD\u00e9", false},
        LookCase{"Empty", u"", false}),
    caseName<LookCase>);

TEST(DecryptPress, AnEmptyCyphertextBoxIsNothingToDecrypt) {
    const DecryptResult result = decryptMessage(u"a shared key", u"");
    const DecryptPress typed = judgeDecryptPress(result, letter, false);
    EXPECT_TRUE(typed.nothingToDecrypt);
    EXPECT_TRUE(typed.replacedText);
    EXPECT_FALSE(typed.cyphertextInPlaintextBox);
    // A cyphertext pasted into the plaintext's box instead.
    const DecryptPress pasted =
        judgeDecryptPress(result, cyphertextOf(letter, u"a shared key"), false);
    EXPECT_TRUE(pasted.nothingToDecrypt);
    EXPECT_TRUE(pasted.cyphertextInPlaintextBox);
    EXPECT_TRUE(pasted.replacedText);
    // Both boxes empty: nothing was lost.
    const DecryptPress both = judgeDecryptPress(result, u"", false);
    EXPECT_TRUE(both.nothingToDecrypt);
    EXPECT_FALSE(both.replacedText);
    // Characters but no symbol are nothing to decrypt too.
    EXPECT_TRUE(judgeDecryptPress(decryptMessage(u"k", u"\u00e9\n"), u"", false).nothingToDecrypt);
}

TEST(DecryptPress, NoiseOverTypedTextIsUndoneAndCapsLockSaid) {
    const std::u16string cyphertext = cyphertextOf(letter, u"a shared key");
    const DecryptResult wrong = decryptMessage(u"A SHARED KEY", cyphertext);
    ASSERT_EQ(wrong.reading, Reading::noise);
    const DecryptPress press = judgeDecryptPress(wrong, u"My reply, half written", true);
    EXPECT_FALSE(press.nothingToDecrypt);
    EXPECT_TRUE(press.replacedText);
    EXPECT_TRUE(press.capsLock);
    EXPECT_FALSE(judgeDecryptPress(wrong, u"", false).replacedText);
    EXPECT_FALSE(judgeDecryptPress(wrong, u"", false).capsLock);
    // Under the right key the message replaces the box, with nothing to say, Caps Lock or not.
    const DecryptResult right = decryptMessage(u"a shared key", cyphertext);
    const DecryptPress read = judgeDecryptPress(right, u"My reply, half written", true);
    EXPECT_FALSE(read.replacedText);
    EXPECT_FALSE(read.capsLock);
    EXPECT_FALSE(read.nothingToDecrypt);
}

TEST(EncryptPress, AnEmptyPlaintextBoxIsNothingToEncrypt) {
    const EncryptResult empty = encryptMessage(u"a shared key", u"");
    const EncryptPress press = judgeEncryptPress(empty, u"a friend's cyphertext");
    EXPECT_TRUE(press.nothingToEncrypt);
    EXPECT_TRUE(press.replacedText);
    EXPECT_FALSE(judgeEncryptPress(empty, u"").replacedText);
    // A refused key empties nothing.
    const EncryptResult refused = encryptMessage(u"", u"");
    EXPECT_FALSE(judgeEncryptPress(refused, u"kept").nothingToEncrypt);
    EXPECT_FALSE(judgeEncryptPress(refused, u"kept").replacedText);
    // A letter is something to encrypt, and so are tabs beside a letter; tabs alone are not.
    EXPECT_FALSE(judgeEncryptPress(encryptMessage(u"a shared key", letter), u"x").nothingToEncrypt);
    EXPECT_FALSE(judgeEncryptPress(encryptMessage(u"k", u"x\t"), u"x").replacedText);
    const EncryptPress tabs = judgeEncryptPress(encryptMessage(u"k", u"\t\t"), u"x");
    EXPECT_TRUE(tabs.nothingToEncrypt);
    EXPECT_TRUE(tabs.replacedText);
}

// A front end may tell only whether its box held anything; the judgement is the same.
TEST(EncryptPress, TheBoxToldAsEmptyOrNotIsJudgedAsItsText) {
    const EncryptResult results[] = {
        encryptMessage(u"a shared key", u""), encryptMessage(u"k", u"\t\t"),
        encryptMessage(u"a shared key", letter), encryptMessage(u"", u"")};
    for (const EncryptResult& result : results) {
        for (const std::u16string_view before :
             {std::u16string_view(), std::u16string_view(u"x")}) {
            const EncryptPress fromText = judgeEncryptPress(result, before);
            const EncryptPress fromBox = judgeEncryptPress(
                result, before.empty() ? CyphertextBox::empty : CyphertextBox::heldText);
            EXPECT_EQ(fromBox.nothingToEncrypt, fromText.nothingToEncrypt);
            EXPECT_EQ(fromBox.replacedText, fromText.replacedText);
        }
    }
    EXPECT_TRUE(judgeEncryptPress(results[0], CyphertextBox::heldText).replacedText);
    EXPECT_FALSE(judgeEncryptPress(results[0], CyphertextBox::empty).replacedText);
}

struct ReadsCase {
    const char* name;
    std::u16string key;
    std::u16string cyphertext;
    bool readsAsMessage;
};

class ReadsAsMessageTest : public testing::TestWithParam<ReadsCase> {};

TEST_P(ReadsAsMessageTest, Judges) {
    const ReadsCase& row = GetParam();
    EXPECT_EQ(readsAsMessage(decryptMessage(row.key, row.cyphertext)), row.readsAsMessage);
}

std::u16string withForeign(const std::u16string& text, std::size_t at,
                           const std::u16string& added) {
    return text.substr(0, at) + added + text.substr(at);
}

// Clean or mended, the message; under another key, noise; a character no cyphertext holds is
// harmless where the rest still reads as text, and untold where too little follows to judge.
INSTANTIATE_TEST_SUITE_P(
    Decryptions, ReadsAsMessageTest,
    testing::Values(
        ReadsCase{"Clean", u"a shared key", cyphertextOf(letter, u"a shared key"), true},
        ReadsCase{"ShortUnderAnEmptyKey", u"", u"e_m", true},
        ReadsCase{"AnotherKey", u"not the key", cyphertextOf(letter, u"a shared key"), false},
        ReadsCase{"AnAddedLetterThatNoCyphertextHolds", u"a shared key",
                  withForeign(cyphertextOf(letter, u"a shared key"), 40, u"\u00e9"), true},
        ReadsCase{"AForeignLetterInAShortOne", u"k", u"ab\u00e9cd", false}),
    caseName<ReadsCase>);

} // namespace
