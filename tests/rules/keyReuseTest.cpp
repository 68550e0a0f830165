#include "keyReuse.h"
#include "caseName.h"
#include "keyStrength.h"
#include "message.h"
#include "secureWipe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace textRules;

namespace {

// The reference key of SipHash's paper: bytes 00..0f.
constexpr std::array<std::uint64_t, 2> referenceKey = {0x0706050403020100ULL,
                                                       0x0f0e0d0c0b0a0908ULL};

std::string countingBytes(std::size_t length) {
    std::string bytes;
    for (std::size_t index = 0; index < length; ++index)
        bytes.push_back(static_cast<char>(index));
    return bytes;
}

struct SipCase {
    const char* name;
    std::size_t length;
    std::uint64_t hash;
};

class SipHashTest : public testing::TestWithParam<SipCase> {};

// The paper's vectors for the messages 00, 00 01, ..., across the 8-byte block boundaries.
TEST_P(SipHashTest, GivesThePapersVectors) {
    EXPECT_EQ(sipHash24(referenceKey, countingBytes(GetParam().length)), GetParam().hash);
}

INSTANTIATE_TEST_SUITE_P(Vectors, SipHashTest,
                         testing::Values(SipCase{"Empty", 0, 0x726fdb47dd0e0e31ULL},
                                         SipCase{"OneByte", 1, 0x74f839c593dc67fdULL},
                                         SipCase{"SevenBytes", 7, 0xab0200f58b01d137ULL},
                                         SipCase{"EightBytes", 8, 0x93f5f5799a932462ULL},
                                         SipCase{"FifteenBytes", 15, 0xa129ca6149be45e5ULL}),
                         caseName<SipCase>);

struct Encryption {
    const char* key;
    const char* message;
    KeyReuse expected;
};

struct ReuseCase {
    const char* name;
    std::vector<Encryption> presses;
};

class KeyReuseTest : public testing::TestWithParam<ReuseCase> {};

// Each row is a run of the program: the presses in order, each with what the watch must say.
TEST_P(KeyReuseTest, SaysHowEachPressStandsToTheKeysEarlierMessages) {
    KeyReuseWatch watch;
    for (const Encryption& press : GetParam().presses)
        EXPECT_EQ(watch.encrypted(press.key, press.message), press.expected)
            << press.key << " / " << press.message;
}

constexpr KeyReuse first = KeyReuse::firstMessage;
constexpr KeyReuse same = KeyReuse::sameMessage;
constexpr KeyReuse other = KeyReuse::otherMessage;

INSTANTIATE_TEST_SUITE_P(
    Runs, KeyReuseTest,
    testing::Values(
        ReuseCase{"SameMessageTwice",
                  {{"river stone", "meet at noon", first}, {"river stone", "meet at noon", same}}},
        ReuseCase{"SecondMessage",
                  {{"river stone", "meet at noon", first}, {"river stone", "meet at one", other}}},
        // The first message again after a second adds no cyphertext that was not out already.
        ReuseCase{"BackToTheFirst",
                  {{"river stone", "meet at noon", first},
                   {"river stone", "meet at one", other},
                   {"river stone", "meet at noon", same},
                   {"river stone", "meet at two", other}}},
        ReuseCase{"KeysApart",
                  {{"river stone", "meet at noon", first},
                   {"river stone 2", "meet at one", first},
                   {"river ston", "meet at two", first}}},
        // Hashes are of what they hash, whole: neither a prefix nor a case change is the same.
        ReuseCase{"PrefixIsAnother", {{"key", "abc", first}, {"key", "abcd", other}}},
        ReuseCase{"EmptyMessage", {{"key", "", first}, {"key", "", same}, {"key", " ", other}}}),
    caseName<ReuseCase>);

// Keys that differ only in characters the cipher drops key one deck: one keystream, one key.
TEST(KeyReuse, WatchesTheKeysSymbolsAsThePressUsesThem) {
    KeyReuseWatch watch;
    EXPECT_EQ(encryptMessage(u"river stone", u"meet at noon", &watch).reuse, first);
    // "river stöne" keys with "river stne": a key of its own, which "river stne" then reuses.
    EXPECT_EQ(encryptMessage(u"river stöne", u"meet at noon", &watch).reuse, first);
    EXPECT_EQ(encryptMessage(u"river stne", u"meet at one", &watch).reuse, other);
    // The line break is dropped: the cipher takes the same message as the first press's.
    EXPECT_EQ(encryptMessage(u"river stone\t", u"meet at noon\n", &watch).reuse, same);
    // A refused press encrypts nothing and so is not remembered.
    EXPECT_EQ(encryptMessage(u"пароль", u"meet at noon", &watch).reuse, first);
    EXPECT_EQ(encryptMessage(u"{}", u"meet at one", &watch).reuse, first);
}

// Two watches with their own secrets give their own hashes.
TEST(KeyReuse, DrawsItsOwnSecret) {
    KeyReuseWatch one;
    KeyReuseWatch two({1, 2});
    KeyReuseWatch three({1, 3});
    EXPECT_NE(sipHash24({1, 2}, "river stone"), sipHash24({1, 3}, "river stone"));
    EXPECT_EQ(two.encrypted("river stone", "a"), first);
    EXPECT_EQ(three.encrypted("river stone", "b"), first);
    EXPECT_EQ(one.encrypted("river stone", "c"), first);
}

struct StrengthCase {
    const char* name;
    const char* key;
    bool guessable;
};

class KeyStrengthTest : public testing::TestWithParam<StrengthCase> {};

// Rows chosen far from the line on either side: short, common, dressed-up common, and long
// random or many-word keys.
TEST_P(KeyStrengthTest, WarnsOfKeysAGuesserFindsWithinAYear) {
#ifndef VELDRAMO_KEY_ESTIMATE
    GTEST_SKIP() << "built without the key estimator";
#endif
    const KeyStrength strength = estimateKey(GetParam().key);
    EXPECT_EQ(strength.guessable(), GetParam().guessable) << strength.bits << " bits";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyStrengthTest,
    testing::Values(StrengthCase{"Short", "abc", true}, StrengthCase{"Season", "summer2024", true},
                    StrengthCase{"Password", "Password1!", true},
                    StrengthCase{"Keyboard", "qwertyuiop", true},
                    StrengthCase{"Random", "vT7#q]Lp2@zR9mXw", false},
                    StrengthCase{"ManyWords", "tangerine osprey blister quorum satchel", false}),
    caseName<StrengthCase>);

TEST(KeyStrength, EncryptGivesTheEstimateOfTheKeysSymbols) {
#ifndef VELDRAMO_KEY_ESTIMATE
    GTEST_SKIP() << "built without the key estimator";
#endif
    const EncryptResult result = encryptMessage(u"abcé", u"hello");
    EXPECT_DOUBLE_EQ(result.strength.bits, estimateKey("abc").bits);
    EXPECT_TRUE(result.strength.guessable());
}

// Shortened, a string keeps its earlier characters beyond its end; the wipe reaches them.
TEST(SecureWipe, ClearsAStringUpToItsCapacity) {
    std::string text(100, 'k');
    text.resize(3);
    const std::size_t capacity = text.capacity();
    secureWipe(text);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text.capacity(), capacity);
    EXPECT_EQ(std::string(text.data(), capacity), std::string(capacity, '\0'));
}

} // namespace

namespace {

TEST(KeyReuseWatch, WithdrawsOnlyTheLastEncryptionAndOnlyWhenItWasNew) {
    textRules::KeyReuseWatch watch;
    EXPECT_EQ(watch.encrypted("key", "Chre Hlne"), textRules::KeyReuse::firstMessage);
    // Replaced before it travelled: the encryption with plain forms is the key's one message.
    watch.withdraw("key", "Chre Hlne");
    EXPECT_EQ(watch.encrypted("key", "Chere Helene"), textRules::KeyReuse::firstMessage);
    // A message encrypted before the last one, or a repeat, is not forgotten.
    EXPECT_EQ(watch.encrypted("key", "Chere Helene"), textRules::KeyReuse::sameMessage);
    watch.withdraw("key", "Chere Helene");
    EXPECT_EQ(watch.encrypted("key", "another"), textRules::KeyReuse::otherMessage);
}

TEST(KeyReuseWatch, KeepsAnEncryptionWhoseCyphertextLeftTheBox) {
    textRules::KeyReuseWatch watch;
    EXPECT_EQ(watch.encrypted("key", "Chre Hlne"), textRules::KeyReuse::firstMessage);
    // Copied, saved or dragged out, it may be on its way: encrypting again is a second message.
    watch.cyphertextLeft();
    watch.withdraw("key", "Chre Hlne");
    EXPECT_EQ(watch.encrypted("key", "Chere Helene"), textRules::KeyReuse::otherMessage);
}

TEST(KeyReuseWatch, KeepsItsSecretInLockedMemoryWhereTheSystemAllows) {
    // Against a limit of locked memory the watch runs unlocked; here the limit is asked.
#if defined(__linux__)
    rlimit lockable{};
    ASSERT_EQ(getrlimit(RLIMIT_MEMLOCK, &lockable), 0);
    if (lockable.rlim_cur < 4096 && geteuid() != 0)
        GTEST_SKIP() << "no memory may be locked here (RLIMIT_MEMLOCK " << lockable.rlim_cur << ")";
    textRules::KeyReuseWatch watch;
    EXPECT_TRUE(watch.secretLocked());
    // Still a watch: the same key and message hash alike under its secret.
    EXPECT_EQ(watch.encrypted("key", "one"), textRules::KeyReuse::firstMessage);
    EXPECT_EQ(watch.encrypted("key", "one"), textRules::KeyReuse::sameMessage);
#else
    GTEST_SKIP() << "locked memory is asked of Linux here";
#endif
}

TEST(ReplaceAndEncrypt, CountsTheReplacedMessageAsTheKeysOneMessage) {
    textRules::KeyReuseWatch watch;
    const std::u16string key = u"tangerine osprey blister quorum";
    const std::u16string letter = u"Chère Hélène, à bientôt";
    EXPECT_EQ(textRules::encryptMessage(key, letter, &watch).reuse,
              textRules::KeyReuse::firstMessage);
    const textRules::ReplacedEncryption replaced =
        textRules::replaceAndEncrypt(key, letter, {}, &watch);
    EXPECT_EQ(replaced.text, u"Chere Helene, a bientot");
    EXPECT_EQ(replaced.replaced, 5u);
    EXPECT_EQ(replaced.result.reuse, textRules::KeyReuse::firstMessage);
    EXPECT_EQ(replaced.result.plaintext.leftOut, 0u);
    // Another message after it is a second message.
    EXPECT_EQ(textRules::encryptMessage(key, u"see you", &watch).reuse,
              textRules::KeyReuse::otherMessage);
}

} // namespace
