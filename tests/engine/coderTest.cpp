// The coder: known answers of the fresh deck, the alphabet, the keystream carried across
// calls, and the round trip.

#include "clsCoder.h"
#include "referenceCipher.h"
#include "testSeed.h"

#include "caseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// The keystream a coder draws next, read back from the encryption of spaces (value 1): the
// cyphertext symbol is 1 + k, wrapped into 1..91.
std::vector<int> drawKeystream(clsCoder& coder, std::size_t count) {
    const std::string cyphertext = coder.encrypt(std::string(count, ' '));
    std::vector<int> keystream;
    for (const char symbol : cyphertext) {
        // Code 32 (space) becomes 1 and code 122 ('z') becomes 91. The cast keeps the arithmetic
        // on the byte's value whether or not char is signed.
        const int sum = static_cast<unsigned char>(symbol) - 31;
        // A sum of 1 can only come from a draw of 91, since 1 + 91 = 92 wraps round to 1. Any
        // other sum is one more than the draw: '$' is 36, so its sum is 5 and the draw was 4.
        keystream.push_back(sum == 1 ? 91 : sum - 1);
    }
    return keystream;
}

// These values tie the keystream to the known answer "e_m" for "abc": 'a' is 66 and 66 + 4 = 70,
// 'e'; 'b' is 67 and 67 + 88 = 155, less 91 is 64, '_'; 'c' is 68 and 68 + 10 = 78, 'm'.
const std::vector<int> freshKeystream = {4, 88, 10, 24, 8, 90, 44, 6, 58, 33};

class RandomTest : public testing::Test {
protected:
    void SetUp() override {
        seed = testSeed();
        random.seed(seed);
    }

    // Any bytes at all, most of them outside the alphabet.
    std::string randomBytes(std::size_t length) { return randomText(length, 0, 255); }
    // Only characters of the alphabet, space to 'z'.
    std::string randomAlphabetText(std::size_t length) { return randomText(length, 32, 122); }

    // Both bounds are inclusive, and a length of 0 gives an empty text. The codes are drawn as int
    // because uniform_int_distribution is not defined for the char types; the cast then keeps the
    // byte, also for codes above 127.
    std::string randomText(std::size_t length, int lowestCode, int highestCode) {
        std::uniform_int_distribution<int> code(lowestCode, highestCode);
        std::string text(length, '\0');
        for (char& character : text)
            character = static_cast<char>(code(random));
        return text;
    }

    // Kept beside the generator, which cannot give its seed back, so that a failure message can
    // name it.
    unsigned seed = 0;
    std::mt19937 random;
};

// The key is a std::string so that a case may hold a NUL; a plain C string would end in front of
// it.
struct KeyCase {
    const char* name;
    std::string key;
};

class FreshDeckKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(FreshDeckKeys, GiveTheFreshKeystream) {
    clsCoder coder;
    coder.newCoding(GetParam().key);
    EXPECT_EQ(drawKeystream(coder, freshKeystream.size()), freshKeystream);
    // Drawing has moved the deck on by ten values. Without keying again, "abc" would take the
    // eleventh to thirteenth values and not give "e_m".
    coder.newCoding(GetParam().key);
    EXPECT_EQ(coder.encrypt("abc"), "e_m");
}

// Keys that key nothing: empty, or made only of characters outside the alphabet.
INSTANTIATE_TEST_SUITE_P(
    clsCoder, FreshDeckKeys,
    testing::Values(KeyCase{"Empty", ""}, KeyCase{"LineBreaksAndTab", "\r\n\t\n"},
                    KeyCase{"BracesBarTildeDel", "{|}~\x7f"},
                    KeyCase{"NonAscii", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x94\x91"},
                    KeyCase{"ControlAndNul", "\x01\x1f"s + '\0'}),
    caseName<KeyCase>);

// No newCoding here: the constructor alone must set up the fresh deck. Each check has a coder of
// its own because whatever one call draws is gone for the next.
TEST(clsCoder, UnkeyedCoderStartsFromTheFreshDeck) {
    clsCoder encrypting;
    EXPECT_EQ(encrypting.encrypt("abc"), "e_m");
    clsCoder drawing;
    EXPECT_EQ(drawKeystream(drawing, freshKeystream.size()), freshKeystream);
    clsCoder decrypting;
    EXPECT_EQ(decrypting.decrypt("e_m"), "abc");
}

TEST(clsCoder, EmptyTextsGiveEmptyTextsAndDrawNothing) {
    clsCoder coder;
    coder.newCoding("key");
    EXPECT_EQ(coder.encrypt(""), "");
    EXPECT_EQ(coder.decrypt(""), "");
    // Not empty, but as good as empty: codes 10 and 9 lie below 32 and 126 lies above 122, so
    // nothing is left to encrypt.
    EXPECT_EQ(coder.encrypt("\n\t~"), "");
    // Compared with the same text straight after keying. Had one of the three calls above drawn
    // even a single value, this cyphertext would start later in the keystream.
    const std::string afterEmpty = coder.encrypt("Attack at dawn");
    coder.newCoding("key");
    EXPECT_EQ(coder.encrypt("Attack at dawn"), afterEmpty);
}

struct DroppedCase {
    const char* name;
    std::string text;
    std::string kept;
};

class DroppedCharacters : public testing::TestWithParam<DroppedCase> {};

// Encrypts the text and its kept part from the same starting deck. In "one\ttwo" the 't' must take
// the fourth value; if the tab drew one, 't' would take the fifth and the symbols after it would
// shift as well.
TEST_P(DroppedCharacters, AreSkippedWithoutDrawingKeystream) {
    clsCoder coder;
    coder.newCoding("Sesame");
    const std::string cyphertext = coder.encrypt(GetParam().text);
    coder.newCoding("Sesame");
    EXPECT_EQ(cyphertext, coder.encrypt(GetParam().kept));
    EXPECT_EQ(cyphertext.size(), GetParam().kept.size());
    coder.newCoding("Sesame");
    EXPECT_EQ(coder.decrypt(cyphertext), GetParam().kept);
}

// Some literals are split because a hex escape swallows every hex digit after it: "\x7fb" would be
// read as one escape, not as DEL and 'b'. The s suffix makes a std::string, so that + '\0' appends
// a NUL instead of moving a pointer.
INSTANTIATE_TEST_SUITE_P(
    clsCoder, DroppedCharacters,
    testing::Values(DroppedCase{"Tab", "one\ttwo", "onetwo"},
                    DroppedCase{"LineBreaks", "one\r\ntwo\nthree\r", "onetwothree"},
                    DroppedCase{"BracesBarTilde", "{a|b}~c", "abc"},
                    DroppedCase{"Del",
                                "a\x7f"
                                "b",
                                "ab"},
                    DroppedCase{"ControlCharactersAndNul",
                                "\x01x\x1f"
                                "y"s +
                                    '\0' + "z",
                                "xyz"},
                    // every byte of a multi-byte UTF-8 character lies above 127, so the character
                    // goes whole and never turns into '?' or any other symbol
                    DroppedCase{"Utf8AccentEuroEmoji",
                                "caf\xc3\xa9 5\xe2\x82\xac \xf0\x9f\x94\x91!", "caf 5 !"},
                    DroppedCase{"Latin1HighBytes",
                                "\xa0\xff"
                                "A\x80",
                                "A"},
                    // the space and the punctuation are symbols of their own
                    DroppedCase{"SpaceAndPunctuationAreKept", " !\"#$%&'()*+,-./:;<=>?@[\\]^_`",
                                " !\"#$%&'()*+,-./:;<=>?@[\\]^_`"}),
    caseName<DroppedCase>);

// An empty key gives the same fresh keystream both times, so only the text differs: 'a' (66) and
// 'A' (34) plus 4 give 'e' and 'E'. The second half holds the text still and changes the case of
// the key instead.
TEST(clsCoder, CaseMatters) {
    clsCoder coder;
    coder.newCoding("");
    const std::string lower = coder.encrypt("abc");
    coder.newCoding("");
    EXPECT_NE(coder.encrypt("ABC"), lower);
    coder.newCoding("KEY");
    const std::string upperKey = coder.encrypt("abc");
    coder.newCoding("key");
    EXPECT_NE(coder.encrypt("abc"), upperKey);
}

TEST(clsCoder, KeysThatDifferOnlyInDroppedCharactersGiveTheSameDeck) {
    clsCoder coder;
    coder.newCoding("open sesame");
    const std::vector<int> plain = drawKeystream(coder, 50);
    // Without the tab, the line break, the braces, the two bytes of the accented letter and the
    // tilde, this is "open sesame" again.
    coder.newCoding("\topen\n sesa{me}\xc3\xa9~");
    EXPECT_EQ(drawKeystream(coder, 50), plain);
}

TEST_F(RandomTest, MatchesThePlainRenderingOfTheCipher) {
    for (int round = 0; round < 200; ++round) {
        // Key lengths run from 0 to 39 and start over, while the plaintext grows by 3 bytes a
        // round up to 597. Round 0 therefore pairs an empty key with an empty text.
        const std::string key = randomBytes(round % 40);
        const std::string plaintext = randomBytes(round * 3);
        clsCoder coder;
        coder.newCoding(key);
        ReferenceCipher reference(key);
        ASSERT_EQ(coder.encrypt(plaintext), reference.encrypt(plaintext))
            << "seed " << seed << ", round " << round;
    }
}

TEST_F(RandomTest, TwoCallsContinueTheKeystreamAsOne) {
    const std::string key = randomAlphabetText(20);
    const std::string first = randomBytes(300);
    const std::string second = randomBytes(300);
    clsCoder coder;

    coder.newCoding(key);
    const std::string whole = coder.encrypt(first + second);
    coder.newCoding(key);
    // The second call must go on where the first stopped. A coder that went back to its starting
    // deck between calls would encrypt the second part with the first part's values.
    std::string inParts = coder.encrypt(first);
    inParts += coder.encrypt(second);
    EXPECT_EQ(inParts, whole) << "seed " << seed;

    // Decrypt carries on the same keystream, and so does a mix of the two.
    coder.newCoding(key);
    const std::string firstHalf = whole.substr(0, whole.size() / 2);
    std::string decrypted = coder.decrypt(firstHalf);
    decrypted += coder.decrypt(whole.substr(firstHalf.size()));
    EXPECT_EQ(decrypted, ReferenceCipher::keptCharacters(first + second)) << "seed " << seed;
}

// Drawn straight, the keystream is the one encrypt and decrypt take, and it carries on across
// draws and encryptions alike (the mender draws it ahead of a decryption).
TEST_F(RandomTest, DrawnKeystreamIsTheOneTheCipherTakes) {
    const std::string key = randomAlphabetText(20);
    // An empty draw, a single value, one less and one more than 4096, and a long draw.
    const std::size_t lengths[] = {0, 1, 4095, 4097, 70000};
    clsCoder coder;
    coder.newCoding(key);
    std::vector<int> drawn;
    for (const std::size_t length : lengths) {
        std::vector<std::uint8_t> values(length);
        coder.drawKeystream(values.data(), length);
        drawn.insert(drawn.end(), values.begin(), values.end());
        // Three values taken by encryption between the direct draws: a value that either way
        // skipped, repeated or held back would put all later ones out of step with the reference,
        // which draws the whole run in one call.
        const std::vector<int> encrypted = drawKeystream(coder, 3);
        drawn.insert(drawn.end(), encrypted.begin(), encrypted.end());
    }
    clsCoder reference;
    reference.newCoding(key);
    EXPECT_EQ(drawn, drawKeystream(reference, drawn.size())) << "seed " << seed;
}

TEST_F(RandomTest, DecryptUndoesEncryptMinusDroppedCharacters) {
    for (int round = 0; round < 100; ++round) {
        const std::string key = randomBytes(1 + round % 30);
        const std::string plaintext = randomBytes(static_cast<std::size_t>(round) * 17);
        clsCoder coder;
        coder.newCoding(key);
        const std::string cyphertext = coder.encrypt(plaintext);
        const std::string kept = ReferenceCipher::keptCharacters(plaintext);
        ASSERT_EQ(cyphertext.size(), kept.size()) << "seed " << seed << ", round " << round;
        // A symbol outside the alphabet would be dropped by decrypt, and the symbols after it
        // would then take the wrong keystream values.
        for (const char symbol : cyphertext)
            ASSERT_EQ(ReferenceCipher::keptCharacters(std::string(1, symbol)).size(), 1u)
                << "seed " << seed << ": symbol outside 32..122";
        coder.newCoding(key);
        ASSERT_EQ(coder.decrypt(cyphertext), kept) << "seed " << seed << ", round " << round;
    }
}

TEST(clsCoder, LineBreaksInsertedIntoACyphertextChangeNothing) {
    clsCoder coder;
    coder.newCoding("river");
    const std::string cyphertext = coder.encrypt("Meet me by the old mill at nine, bring the map.");
    std::string wrapped;
    // The last piece may be shorter, as substr stops at the end: 47 symbols give four pieces of
    // ten and one of seven, each followed by CR LF.
    for (std::size_t at = 0; at < cyphertext.size(); at += 10)
        wrapped += cyphertext.substr(at, 10) + "\r\n";
    coder.newCoding("river");
    EXPECT_EQ(coder.decrypt(wrapped), "Meet me by the old mill at nine, bring the map.");
}

TEST_F(RandomTest, LongTextsAndKeysAreHandledWhole) {
    // Past the 32,767 that a 16-bit length would hold, to its last character.
    const std::string key = randomAlphabetText(40000);
    // Text of alphabet characters alone, so nothing is dropped: the cyphertext has the same length
    // and decrypts to the plaintext itself, not to a reduced form.
    const std::string plaintext = randomAlphabetText(100000);

    clsCoder coder;
    coder.newCoding(key);
    const std::string cyphertext = coder.encrypt(plaintext);
    ASSERT_EQ(cyphertext.size(), plaintext.size());
    coder.newCoding(key);
    EXPECT_EQ(coder.decrypt(cyphertext), plaintext) << "seed " << seed;

    ReferenceCipher reference(key);
    EXPECT_EQ(cyphertext, reference.encrypt(plaintext)) << "seed " << seed;

    // The key's last character still keys the deck.
    std::string otherKey = key;
    // Picks a letter that differs from the one in place: an 'x' turns into 'y', anything else into
    // 'x'. Always writing 'x' would leave some random keys unchanged.
    otherKey.back() = otherKey.back() == 'x' ? 'y' : 'x';
    coder.newCoding(otherKey);
    EXPECT_NE(coder.encrypt(plaintext), cyphertext);
}

} // namespace
