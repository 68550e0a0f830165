#include "message.h"
#include "caseName.h"
#include "clsCoder.h"
#include "unicodeText.h"

#include <gtest/gtest.h>

using namespace textRules;

namespace {

struct RefusalCase {
    const char* name;
    std::u16string key;
    bool encrypted;
};

class EncryptKeyTest : public testing::TestWithParam<RefusalCase> {};

// A key that keys nothing would send the message open to anyone with the program.
TEST_P(EncryptKeyTest, RefusesAKeyThatKeysNothing) {
    const RefusalCase& row = GetParam();
    const EncryptResult result = encryptMessage(row.key, u"meet me at noon");
    EXPECT_EQ(result.encrypted, row.encrypted);
    EXPECT_EQ(result.cyphertext.empty(), !row.encrypted);
    EXPECT_EQ(result.plaintext.symbols, "meet me at noon");
}

INSTANTIATE_TEST_SUITE_P(Keys, EncryptKeyTest,
                         testing::Values(RefusalCase{"Empty", u"", false},
                                         RefusalCase{"Cyrillic", u"пароль", false},
                                         RefusalCase{"BracesAndAccents", u"ñôü{|}~", false},
                                         RefusalCase{"SomeUnused", u"pässwort", true},
                                         RefusalCase{"Plain", u"river stone", true}),
                         caseName<RefusalCase>);

TEST(Message, EncryptsAsTheEngineDoesWithTheKeysSymbolsOnly) {
    clsCoder coder;
    coder.newCoding("psswort");
    const std::string expected = coder.encrypt("Hello, world");
    const EncryptResult result = encryptMessage(u"pässwort", u"Hello,\n world");
    EXPECT_EQ(scanText(fromSymbols(result.cyphertext)).symbols, expected);
    EXPECT_EQ(result.key.unused, 1u);
    EXPECT_EQ(result.plaintext.count(CharacterKind::lineBreak), 1u);
}

TEST(Message, AWrongKeyIsTheFindingWhenNothingMends) {
    const std::u16string plaintext =
        u"Dear Anna, the train leaves at nine on Sunday; I'll wait for you at the gate.";
    const EncryptResult encrypted = encryptMessage(u"a shared key", plaintext);
    const DecryptResult result = decryptMessage(u"not the key", fromSymbols(encrypted.cyphertext));
    EXPECT_EQ(result.reading, Reading::noise);
    EXPECT_EQ(result.finding, CyphertextFinding::noise);
    EXPECT_TRUE(result.mends.empty());
}

TEST(Message, DecryptsUnderAnyKeyEvenAnEmptyOne) {
    // With the fresh deck "abc" encrypts to "e_m".
    const DecryptResult result = decryptMessage(u"", u"e_\r\nm");
    EXPECT_EQ(result.exact, "abc");
    EXPECT_EQ(result.plaintext, u"abc");
    EXPECT_TRUE(result.key.empty());
    EXPECT_EQ(result.cyphertext.foreign(), 0u);
}

TEST(Message, DecryptFindsWhatNoCyphertextHolds) {
    const DecryptResult result = decryptMessage(u"key", u"ab\u2019cd");
    EXPECT_EQ(result.cyphertext.foreign(), 1u);
    EXPECT_EQ(result.cyphertext.count(CharacterKind::quotationMark), 1u);
}

TEST(Message, ALongCyphertextComesInLinesThatDecryptAsOne) {
    std::u16string plaintext;
    for (int index = 0; index < 40; ++index)
        plaintext += u"Meet me by the old mill at nine, and bring the map. ";
    const EncryptResult encrypted = encryptMessage(u"river bend", plaintext);
    EXPECT_NE(encrypted.cyphertext.find('\n'), std::string::npos);
    const DecryptResult decrypted =
        decryptMessage(u"river bend", fromSymbols(encrypted.cyphertext));
    EXPECT_EQ(decrypted.plaintext, plaintext);
    EXPECT_TRUE(decrypted.mends.empty());
    EXPECT_EQ(decrypted.reading, Reading::text);
    EXPECT_EQ(decrypted.finding, CyphertextFinding::none);
}

TEST(Message, MendingCanBeTurnedOff) {
    const std::u16string plaintext =
        u"Dear Anna, the train leaves at nine on Sunday; I'll wait for you at the gate.";
    const EncryptResult encrypted = encryptMessage(u"a shared key", plaintext);
    std::u16string damaged = fromSymbols(encrypted.cyphertext);
    damaged.erase(30, 1);
    const DecryptResult exact = decryptMessage(u"a shared key", damaged, false);
    EXPECT_TRUE(exact.mends.empty());
    EXPECT_EQ(exact.plaintext, fromSymbols(exact.exact));
    const DecryptResult mended = decryptMessage(u"a shared key", damaged);
    EXPECT_EQ(mended.exact, exact.exact);
    EXPECT_FALSE(mended.mends.empty());
    // The lost space sits between "at" and "nine", and the model of symbol pairs cannot tell
    // whether it went before or after the 't': mended, with the two characters uncertain.
    EXPECT_EQ(mended.finding, CyphertextFinding::unreadable);
    ASSERT_EQ(mended.uncertain.size(), 1u);
    EXPECT_LE(mended.uncertain[0].plaintext.start, 30u);
    EXPECT_GE(mended.uncertain[0].plaintext.start + mended.uncertain[0].plaintext.length, 31u);
    EXPECT_FALSE(mended.readsAsMessage());
}

} // namespace
