/*
 * Pins down how a UTF-16 text is split into the symbols that are kept and the characters that are
 * left out, how a key is judged by the same split, and how UTF-8 is converted to UTF-16 and back.
 * Rows of a table go through one parameterized body each, and caseName supplies the suffix of each
 * test's name. Single tests cover what a row has no column for: the distinct characters, their
 * places, the limit on places and a lone surrogate. No state is shared between tests, so they can
 * run in any order.
 */
#include "textScan.h"
#include "caseName.h"
#include "keyCheck.h"
#include "unicodeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace textRules;

namespace {

// One text with the full result expected of its scan. A row must agree with itself: the counts in
// kinds add up to leftOut, as in French, where 5 + 3 + 1 gives 9.
struct ScanCase {
    const char* name;
    std::u16string text;
    std::string symbols;
    std::size_t leftOut;
    // What was left out apart from line breaks. The LineBreaks row leaves out 3 characters, yet
    // has 0 here.
    std::size_t foreign;
    // Each kind left out with its count, in the order a notice names them.
    std::vector<std::pair<CharacterKind, std::size_t>> kinds;
};

class ScanTest : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, KeepsTheSymbolsAndCountsWhatItLeavesOut) {
    const ScanCase& row = GetParam();
    const TextScan scan = scanText(row.text);
    EXPECT_EQ(scan.symbols, row.symbols);
    EXPECT_EQ(scan.leftOut, row.leftOut);
    EXPECT_EQ(scan.foreign(), row.foreign);
    std::vector<std::pair<CharacterKind, std::size_t>> kinds;
    // Flattening the groups to pairs lets one comparison check kinds, counts and order together; a
    // group too many, even with a count of 0, would fail it.
    for (const LeftOutGroup& group : scan.groups)
        kinds.emplace_back(group.kind, group.count);
    EXPECT_EQ(kinds, row.kinds);
}

using K = CharacterKind;
// The symbols are the bytes 32..122; the rest is what the cipher drops, named by kind.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScanTest,
    testing::Values(
        ScanCase{"Empty", u"", "", 0, 0, {}},
        ScanCase{"AllSymbols", u" Az09!@z", " Az09!@z", 0, 0, {}},
        // "\r\n" is one break, as the boxes show it.
        ScanCase{"LineBreaks", u"a\nb\r\nc\rd", "abcd", 3, 0, {{K::lineBreak, 3}}},
        ScanCase{"TabAndBraces", u"a\tb{c|d}~", "abcd", 5, 5, {{K::tab, 1}, {K::asciiSymbol, 4}}},
        ScanCase{"French",
                 u"Chère Hélène, l’été «ici»…",
                 "Chre Hlne, lt ici",
                 9,
                 9,
                 {{K::accentedLetter, 5}, {K::quotationMark, 3}, {K::punctuation, 1}}},
        ScanCase{"Russian", u"Привет, мир", ", ", 9, 9, {{K::otherLetter, 9}}},
        ScanCase{"DashesAndSpaces",
                 u"a\u2013b\u2014c\u00a0d\u2212e",
                 "abcde",
                 4,
                 4,
                 {{K::dash, 3}, {K::space, 1}}},
        // An emoji is one character in two UTF-16 units.
        ScanCase{"Emoji", u"ok \U0001F600!", "ok !", 1, 1, {{K::symbol, 1}}},
        ScanCase{"Controls", u"a\u200bb\ufeffc\x7f", "abc", 3, 3, {{K::control, 3}}}),
    caseName<ScanCase>);

// In éàéèà, é stands at 0 and 2, à at 1 and 4, è at 3, so the list runs é, à, è with counts 2, 2,
// 1. Order follows the first meeting, not the code point: à (U+00E0) sorts before é (U+00E9) but
// comes second.
TEST(Scan, ListsEachDistinctCharacterOnceWithItsCountInTheOrderMet) {
    const TextScan scan = scanText(u"éàéèà");
    ASSERT_EQ(scan.groups.size(), 1u);
    const std::vector<LeftOutCharacter>& characters = scan.groups[0].characters;
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_EQ(characters[0].character, U'é');
    EXPECT_EQ(characters[0].count, 2u);
    EXPECT_EQ(characters[1].character, U'à');
    EXPECT_EQ(characters[1].count, 2u);
    EXPECT_EQ(characters[2].character, U'è');
    EXPECT_EQ(characters[2].count, 1u);
}

// The units are a at 0, CR LF at 1 and 2, é at 3, the emoji's pair at 4 and 5, b at 6. The break
// gets no place but still moves the later starts along, and the emoji's place has length 2
// although it counts as one character.
TEST(Scan, GivesThePlacesOfWhatItLeftOutInUtf16UnitsButNotOfLineBreaks) {
    const TextScan scan = scanText(u"a\r\né\U0001F600b");
    ASSERT_EQ(scan.places.size(), 2u);
    EXPECT_EQ(scan.places[0].start, 3u);
    EXPECT_EQ(scan.places[0].length, 1u);
    EXPECT_EQ(scan.places[1].start, 4u);
    EXPECT_EQ(scan.places[1].length, 2u);
    EXPECT_TRUE(scan.allPlaces);
}

// The limit cuts only the list of places: foreign() still counts all placeLimit + 5 characters.
TEST(Scan, KeepsAtMostPlaceLimitPlacesAndSaysSo) {
    const TextScan scan = scanText(std::u16string(placeLimit + 5, u'é'));
    EXPECT_EQ(scan.places.size(), placeLimit);
    EXPECT_FALSE(scan.allPlaces);
    EXPECT_EQ(scan.foreign(), placeLimit + 5);
}

// The counts are of code points, not UTF-16 units: a and an emoji are three units but two
// characters. A key is usable once at least one character is a symbol, so pässwort passes with 1
// of 8 unused.
struct KeyCase {
    const char* name;
    std::u16string key;
    std::size_t characters;
    std::size_t unused;
    bool usable;
};

class KeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTest, CountsTheCharactersThatKeyNothing) {
    const KeyCase& row = GetParam();
    const KeyCheck check = checkKey(row.key);
    EXPECT_EQ(check.characters, row.characters);
    EXPECT_EQ(check.unused, row.unused);
    EXPECT_EQ(check.usable(), row.usable);
    // Empty and unusable are different answers: the Cyrillic key is not usable, yet not empty
    // either.
    EXPECT_EQ(check.empty(), row.characters == 0);
    // A press reads the key once, for the same check and the symbols a scan keeps.
    const KeyReading reading = readKey(row.key);
    EXPECT_EQ(reading.check.characters, row.characters);
    EXPECT_EQ(reading.check.unused, row.unused);
    // The expected symbols come from scanText itself, so a change to what the scan keeps must
    // reach readKey too.
    EXPECT_EQ(reading.symbols, scanText(row.key).symbols);
}

// A key with no symbol keys the fresh deck, which anyone has.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTest,
                         testing::Values(KeyCase{"Empty", u"", 0, 0, false},
                                         KeyCase{"Cyrillic", u"пароль", 6, 6, false},
                                         KeyCase{"Chinese", u"密码密码", 4, 4, false},
                                         KeyCase{"BracesAndAccents", u"ñôü{|}~", 7, 7, false},
                                         KeyCase{"SomeUnused", u"pässwort", 8, 1, true},
                                         KeyCase{"EmojiCountsOnce", u"a\U0001F511", 2, 1, true},
                                         KeyCase{"AllSymbols", u"correct horse", 13, 0, true}),
                         caseName<KeyCase>);

// Rows hold no expected UTF-16; a valid one is checked by encoding the result back to the same
// bytes.
struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

// Refusal is for the whole input: "a\x80" gives no text at all, not the "a" before the bad byte.
TEST_P(Utf8Test, DecodesUtf8AndRefusesWhatIsNot) {
    const Utf8Case& row = GetParam();
    const std::optional<std::u16string> text = fromUtf8(row.bytes);
    ASSERT_EQ(text.has_value(), row.valid);
    if (text) {
        EXPECT_EQ(toUtf8(*text), row.bytes);
    }
}

// Each refused row breaks a different rule: C0 AF spells U+002F in two bytes where one is enough,
// ED A0 80 would be the surrogate U+D800, F4 90 80 80 would be 0x110000, one past the last code
// point, and E2 80 lacks its third byte.
INSTANTIATE_TEST_SUITE_P(Bytes, Utf8Test,
                         testing::Values(Utf8Case{"Ascii", "plain text", true},
                                         Utf8Case{"TwoThreeAndFourBytes",
                                                  "\xc3\xa9\xe2\x80\x99\xf0\x9f\x98\x80", true},
                                         Utf8Case{"StrayContinuation", "a\x80", false},
                                         Utf8Case{"Overlong", "\xc0\xaf", false},
                                         Utf8Case{"Surrogate", "\xed\xa0\x80", false},
                                         Utf8Case{"BeyondUnicode", "\xf4\x90\x80\x80", false},
                                         Utf8Case{"Truncated", "\xe2\x80", false}),
                         caseName<Utf8Case>);

TEST(Utf8, ALoneSurrogateBecomesAReplacementCharacter) {
    // The array has no terminating zero, so the view below needs its length of 3 spelled out.
    const char16_t loneHigh[] = {u'a', 0xD800, u'b'};
    // The expected literal is split because a hex escape takes every hex digit that follows, and b
    // is one.
    EXPECT_EQ(toUtf8(std::u16string_view(loneHigh, 3)), "a\xef\xbf\xbd"
                                                        "b");
}

} // namespace
