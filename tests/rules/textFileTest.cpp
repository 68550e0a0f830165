#include "textFile.h"
#include "caseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <random>
#include <string>

using namespace textRules;
using namespace std::string_literals;

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::optional<FileRefusal> refusal;
    std::u16string text;
    FileEncoding encoding;
};

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesTheTextOrSaysWhyNot) {
    const DecodeCase& row = GetParam();
    const TextFile file = decodeTextFile(row.bytes);
    EXPECT_EQ(file.refusal, row.refusal);
    EXPECT_EQ(file.text, row.text);
    EXPECT_EQ(file.encoding, row.encoding);
}

using R = FileRefusal;
using E = FileEncoding;
constexpr std::optional<FileRefusal> isText = std::nullopt;
// The bytes are written out by hand from the encodings' definitions: é is C3 A9 in UTF-8 and
// 00E9 in UTF-16, the musical G clef U+1D11E is F0 9D 84 9E and the pair D834 DD1E.
const DecodeCase decodeCases[] = {
    {"empty", "", isText, u"", E::utf8},
    {"ascii", "Dear Ann,\nmeet me at noon.", isText, u"Dear Ann,\nmeet me at noon.", E::utf8},
    {"utf8AllLengths", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E", isText,
     u"caf\u00E9 \u20AC \U0001D11E", E::utf8},
    {"utf8MarkDropped", "\xEF\xBB\xBFhi", isText, u"hi", E::utf8WithMark},
    {"utf8MarkAlone", "\xEF\xBB\xBF", isText, u"", E::utf8WithMark},
    // Only the first mark is the file's; a second is part of its text.
    {"utf8SecondMarkKept", "\xEF\xBB\xBF\xEF\xBB\xBFhi", isText, u"\uFEFFhi", E::utf8WithMark},
    {"windowsLineBreaks", "one\r\ntwo\r\n", isText, u"one\ntwo\n", E::utf8},
    {"oldMacLineBreaks", "one\rtwo\r\r", isText, u"one\ntwo\n\n", E::utf8},
    {"controlCharactersAreText",
     "a\tb\x01"
     "c",
     isText, u"a\tb\u0001c", E::utf8},
    {"utf16Little",
     "\xFF\xFE"
     "H\0\xE9\0\n\0\x34\xD8\x1E\xDD"s,
     isText, u"H\u00E9\n\U0001D11E", E::utf16LittleEndian},
    {"utf16Big",
     "\xFE\xFF"
     "\0H\0\xE9\0\n\xD8\x34\xDD\x1E"s,
     isText, u"H\u00E9\n\U0001D11E", E::utf16BigEndian},
    {"utf16MarkAlone", "\xFF\xFE", isText, u"", E::utf16LittleEndian},
    {"utf16WindowsLineBreaks",
     "\xFF\xFE"
     "a\0\r\0\n\0b\0"s,
     isText, u"a\nb", E::utf16LittleEndian},
    {"nulByte", "text\0more"s, R::binary, u"", E::utf8},
    {"nulAfterUtf8Mark", "\xEF\xBB\xBF\0"s, R::binary, u"", E::utf8WithMark},
    {"utf16WithoutMark", "H\0i\0"s, R::binary, u"", E::utf8},
    {"utf16NulUnit",
     "\xFF\xFE"
     "a\0\0\0"s,
     R::binary, u"", E::utf16LittleEndian},
    {"utf16OddLength",
     "\xFF\xFE"
     "a\0b"s,
     R::brokenUtf16, u"", E::utf16LittleEndian},
    {"utf16LoneHighAtEnd",
     "\xFE\xFF"
     "\0a\xD8\x34"s,
     R::brokenUtf16, u"", E::utf16BigEndian},
    {"utf16LoneLow",
     "\xFF\xFE"
     "\x1E\xDD"
     "a\0"s,
     R::brokenUtf16, u"", E::utf16LittleEndian},
    {"utf16HighThenHigh", "\xFF\xFE\x34\xD8\x34\xD8\x1E\xDD"s, R::brokenUtf16, u"",
     E::utf16LittleEndian},
    {"latin1", "caf\xE9", R::notUtf8, u"", E::utf8},
    // A NUL makes a file binary wherever it is, even after a byte that is no UTF-8.
    {"nulAfterLatin1", "caf\xE9 and more\0"s, R::binary, u"", E::utf8},
    {"utf8CutShort", "caf\xC3", R::notUtf8, u"", E::utf8},
    {"utf8MarkThenLatin1",
     "\xEF\xBB\xBF"
     "caf\xE9",
     R::notUtf8, u"", E::utf8WithMark},
    {"utf8Overlong", "\xC0\xAF", R::notUtf8, u"", E::utf8},
};
INSTANTIATE_TEST_SUITE_P(Files, DecodeTest, testing::ValuesIn(decodeCases), caseName<DecodeCase>);

TEST(DecodeLimit, TakesTheLargestFileAndRefusesOneByteMore) {
    std::string bytes(mostTextFileBytes, 'a');
    const TextFile largest = decodeTextFile(bytes);
    EXPECT_FALSE(largest.refusal);
    EXPECT_EQ(largest.text.size(), mostTextFileBytes);
    bytes += 'a';
    const TextFile tooLarge = decodeTextFile(bytes);
    EXPECT_EQ(tooLarge.refusal, FileRefusal::tooLarge);
    EXPECT_TRUE(tooLarge.text.empty());
}

struct EncodeCase {
    const char* name;
    std::u16string text;
    std::string bytes;
};

class EncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, SavesUtf8WithLineFeeds) {
    EXPECT_EQ(encodeTextFile(GetParam().text), GetParam().bytes);
}

const EncodeCase encodeCases[] = {
    {"empty", u"", ""},
    // No mark: a file that starts with the text's first character.
    {"noMark", u"caf\u00E9", "caf\xC3\xA9"},
    {"pair", u"\U0001D11E", "\xF0\x9D\x84\x9E"},
    {"lineBreaksAsLineFeeds", u"a\r\nb\rc\n", "a\nb\nc\n"},
    {"loneSurrogateReplaced", u"a\xD834z", "a\xEF\xBF\xBDz"},
};
INSTANTIATE_TEST_SUITE_P(Texts, EncodeTest, testing::ValuesIn(encodeCases), caseName<EncodeCase>);

TEST(EncodeDecode, ASavedTextReadsBackAsItWas) {
    const auto seed = std::random_device{}();
    std::cout << "seed " << seed << '\n';
    std::mt19937 generator(seed);
    // Code points from every UTF-8 length, line feeds among them; no NUL, no CR, no
    // surrogate, which the boxes do not hold as such.
    std::uniform_int_distribution<std::uint32_t> pick(1, 0x10FFFF);
    for (int round = 0; round < 200; ++round) {
        std::u16string text;
        const int length = round;
        for (int index = 0; index < length; ++index) {
            std::uint32_t value = pick(generator);
            if (index % 5 == 0)
                value &= 0x7F;
            if (value == 0 || value == '\r' || (value >= 0xD800 && value <= 0xDFFF))
                value = '\n';
            if (value < 0x10000) {
                text += static_cast<char16_t>(value);
            } else {
                text += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
                text += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
            }
        }
        const TextFile file = decodeTextFile(encodeTextFile(text));
        ASSERT_FALSE(file.refusal) << "round " << round;
        ASSERT_EQ(file.text, text) << "round " << round;
    }
}

// What a face does with what it finds at a path it writes, and which bits a file gets: a
// device or a FIFO is written into (a file in its place would hold the text), a plaintext is
// its owner's alone wherever others could read it.
TEST(FileRules, EachKindIsWrittenItsOwnWay) {
    EXPECT_EQ(textRules::writeWay(textRules::FileKind::missing), textRules::WriteWay::replace);
    EXPECT_EQ(textRules::writeWay(textRules::FileKind::regular), textRules::WriteWay::replace);
    EXPECT_EQ(textRules::writeWay(textRules::FileKind::special), textRules::WriteWay::inPlace);
    EXPECT_EQ(textRules::writeWay(textRules::FileKind::folder), textRules::WriteWay::refuse);
    EXPECT_TRUE(textRules::opensIntoBox(textRules::FileKind::regular));
    for (const auto kind :
         {textRules::FileKind::missing, textRules::FileKind::folder, textRules::FileKind::special})
        EXPECT_FALSE(textRules::opensIntoBox(kind));
}

struct PermissionCase {
    const char* name;
    bool plaintext;
    std::optional<unsigned> earlier;
    std::optional<unsigned> saved;
    bool narrowed;
};

const PermissionCase permissionCases[] = {
    {"newPlaintext", true, std::nullopt, 0600, false},
    {"newCyphertext", false, std::nullopt, std::nullopt, false},
    {"plaintextOverWorldReadable", true, 0644, 0600, true},
    {"plaintextOverGroupWritable", true, 0620, 0600, true},
    {"plaintextOverOwnerExecutable", true, 0755, 0700, true},
    {"plaintextOverReadOnlyForOthers", true, 0444, 0600, true},
    {"plaintextOverOwnersAlone", true, 0600, 0600, false},
    {"plaintextOverOwnerReadOnly", true, 0400, 0400, false},
    {"cyphertextOverWorldReadable", false, 0644, 0644, false},
};

class PermissionTest : public testing::TestWithParam<PermissionCase> {};

TEST_P(PermissionTest, PlaintextIsTheOwnersAlone) {
    const PermissionCase& given = GetParam();
    const textRules::SavedPermissions saved =
        textRules::savedPermissions(given.plaintext, given.earlier);
    EXPECT_EQ(saved.permissions, given.saved);
    EXPECT_EQ(saved.narrowed, given.narrowed);
}
INSTANTIATE_TEST_SUITE_P(Files, PermissionTest, testing::ValuesIn(permissionCases),
                         caseName<PermissionCase>);

} // namespace
