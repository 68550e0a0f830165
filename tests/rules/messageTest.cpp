#include "message.h"
#include "caseName.h"
#include "clsCoder.h"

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
    EXPECT_EQ(result.cyphertext, expected);
    EXPECT_EQ(result.key.unused, 1u);
    EXPECT_EQ(result.plaintext.count(CharacterKind::lineBreak), 1u);
}

TEST(Message, DecryptsUnderAnyKeyEvenAnEmptyOne) {
    // With the fresh deck "abc" encrypts to "e_m".
    const DecryptResult result = decryptMessage(u"", u"e_\r\nm");
    EXPECT_EQ(result.plaintext, "abc");
    EXPECT_TRUE(result.key.empty());
    EXPECT_EQ(result.cyphertext.foreign(), 0u);
}

TEST(Message, DecryptFindsWhatNoCyphertextHolds) {
    const DecryptResult result = decryptMessage(u"key", u"ab\u2019cd");
    EXPECT_EQ(result.cyphertext.foreign(), 1u);
    EXPECT_EQ(result.cyphertext.count(CharacterKind::quotationMark), 1u);
}

} // namespace
