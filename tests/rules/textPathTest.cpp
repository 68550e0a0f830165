// The block-wise fast paths of the UTF-8 decoding and the scan against the plain path, which
// takes every character on its own, on texts made of what the blocks must send on to it: runs
// of ASCII of every length across the blocks' edges, CR, LF and CR LF, NULs, characters of
// every UTF-8 length, surrogates, bytes that are no UTF-8, and the end of the text in mid-block.

#include "alphabet.h"
#include "caseName.h"
#include "textScan.h"
#include "unicodeText.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

using namespace textRules;
using namespace std::string_literals;

namespace {

constexpr int rounds = 3000;

// A run of printable ASCII, the stuff of the blocks.
template <typename Text> Text asciiRun(std::mt19937& random) {
    const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 40)(random);
    Text run;
    for (std::size_t index = 0; index < length; ++index)
        run.push_back(static_cast<typename Text::value_type>(
            std::uniform_int_distribution<int>(0x20, 0x7E)(random)));
    return run;
}

// Bytes that are mostly UTF-8, with now and then a byte that is not (after which the decoding
// stops, so those are rarer).
std::string utf8Bytes(std::mt19937& random) {
    static const std::array<std::string, 14> characters = {
        "\r"s,
        "\n"s,
        "\r\n"s,
        "\n\r"s,
        "\0"s,
        "\t"s,
        "\x7F"s,
        "\xC3\xA9"s,          // é
        "\xC2\x85"s,          // NEL
        "\xE2\x82\xAC"s,      // €
        "\xE2\x80\xA8"s,      // the line separator
        "\xF0\x9F\x98\x80"s,  // an emoji, a surrogate pair in UTF-16
        "\xEF\xBB\xBF"s,      // a byte-order mark
        "\xF4\x8F\xBF\xBF"s}; // U+10FFFF
    static const std::array<std::string, 7> notUtf8 = {
        "\x80"s, "\xC3"s, "\xC0\xAF"s, "\xED\xA0\x80"s, "\xF4\x90\x80\x80"s, "\xFF"s, "\xE2\x82"s};
    std::string bytes;
    const int pieces = std::uniform_int_distribution<int>(0, 24)(random);
    for (int piece = 0; piece < pieces; ++piece) {
        bytes += asciiRun<std::string>(random);
        const int pick = std::uniform_int_distribution<int>(0, 99)(random);
        if (pick < 3)
            bytes += notUtf8[static_cast<std::size_t>(pick) % notUtf8.size()];
        else
            bytes += characters[static_cast<std::size_t>(pick) % characters.size()];
    }
    return bytes;
}

TEST(Utf8Path, BlocksDecodeAsCharactersDo) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int round = 0; round < rounds; ++round) {
        const std::string bytes = utf8Bytes(random);
        for (const bool lineFeeds : {false, true}) {
            for (const bool stopAtNul : {false, true}) {
                Utf8Reading reading;
                reading.lineFeeds = lineFeeds;
                reading.stopAtNul = stopAtNul;
                reading.path = TextPath::characters;
                const Utf8Decoding plain = decodeUtf8(bytes, reading);
                reading.path = TextPath::blocks;
                const Utf8Decoding fast = decodeUtf8(bytes, reading);
                ASSERT_EQ(fast.end, plain.end)
                    << "round " << round << " lineFeeds " << lineFeeds << " nul " << stopAtNul;
                ASSERT_EQ(fast.text, plain.text)
                    << "round " << round << " lineFeeds " << lineFeeds << " nul " << stopAtNul;
            }
        }
        EXPECT_EQ(fromUtf8(bytes, TextPath::blocks), fromUtf8(bytes, TextPath::characters))
            << "round " << round;
    }
}

// Encoding undoes decoding, bytes for bytes, as far as the bytes are UTF-8; a lone surrogate,
// which UTF-8 cannot hold, is written as U+FFFD.
TEST(Utf8Path, EncodingUndoesDecoding) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int round = 0; round < rounds; ++round) {
        const std::string bytes = utf8Bytes(random);
        const Utf8Decoding decoded = decodeUtf8(bytes, {});
        ASSERT_EQ(toUtf8(decoded.text), bytes.substr(0, decoded.end)) << "round " << round;
    }
    const std::u16string lone = {char16_t{0xD83D}, u'a', char16_t{0xDC00}, char16_t{0xD800}};
    EXPECT_EQ(toUtf8(lone), "\xEF\xBF\xBD"
                            "a"
                            "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Where the blocks and the characters could part: a character to take care of just before, at
// and just after a block's edge, and at the very end.
struct DecodeEdgeCase {
    const char* name;
    std::string bytes;
    std::u16string text;
    std::size_t end;
};

class Utf8EdgeTest : public testing::TestWithParam<DecodeEdgeCase> {};

TEST_P(Utf8EdgeTest, StopsAndTurnsLineBreaksWhereTheCharactersSay) {
    Utf8Reading reading;
    reading.lineFeeds = true;
    reading.stopAtNul = true;
    for (const TextPath path : {TextPath::blocks, TextPath::characters}) {
        reading.path = path;
        const Utf8Decoding decoding = decodeUtf8(GetParam().bytes, reading);
        EXPECT_EQ(decoding.text, GetParam().text);
        EXPECT_EQ(decoding.end, GetParam().end);
    }
}

// Sixteen bytes are a block: the cases put what matters at bytes 15, 16 and 31.
const std::string fifteen(15, 'a');
const std::u16string fifteenUnits(15, u'a');
INSTANTIATE_TEST_SUITE_P(
    Edges, Utf8EdgeTest,
    testing::Values(
        DecodeEdgeCase{"CarriageReturnLineFeedAcrossTheEdge", fifteen + "\r\nb",
                       fifteenUnits + u"\nb", 18},
        DecodeEdgeCase{"LoneCarriageReturnLast", fifteen + "a\r", fifteenUnits + u"a\n", 17},
        DecodeEdgeCase{"NulFirstOfTheSecondBlock", fifteen + "a\0b"s, fifteenUnits + u"a", 16},
        DecodeEdgeCase{"AccentLastOfTheBlock", fifteen + "\xC3\xA9" + fifteen,
                       fifteenUnits + u"\u00E9" + fifteenUnits, 32},
        DecodeEdgeCase{"CutShortAtTheEnd", fifteen + "a" + fifteen + "\xF0\x9F",
                       fifteenUnits + u"a" + fifteenUnits, 31},
        DecodeEdgeCase{"ContinuationAfterTwoBlocks", fifteen + "a" + fifteen + "a\x80",
                       fifteenUnits + u"a" + fifteenUnits + u"a", 32}),
    caseName<DecodeEdgeCase>);

// UTF-16 that is mostly symbols, with what the scan leaves out in between.
std::u16string utf16Text(std::mt19937& random) {
    static const std::array<std::u16string, 16> others = {u"\n",
                                                          u"\r",
                                                          u"\r\n",
                                                          u"\t",
                                                          u"{",
                                                          u"~",
                                                          u"\x7F",
                                                          u"\u00E9",
                                                          u"\u2028",
                                                          u"\u2019",
                                                          u"\U0001F600",
                                                          std::u16string(1, char16_t{0xD800}),
                                                          std::u16string(1, char16_t{0xDC00}),
                                                          u"\x1F",
                                                          u"\u00A0",
                                                          std::u16string(1, char16_t{0})};
    std::u16string text;
    const int pieces = std::uniform_int_distribution<int>(0, 24)(random);
    for (int piece = 0; piece < pieces; ++piece) {
        text += asciiRun<std::u16string>(random);
        text += others[std::uniform_int_distribution<std::size_t>(0, others.size() - 1)(random)];
    }
    // Now and then a high surrogate at the very end, with nothing after it to pair with.
    if (std::uniform_int_distribution<int>(0, 9)(random) == 0)
        text.push_back(char16_t{0xD83D});
    return text;
}

TEST(ScanPath, BlocksScanAsCharactersDo) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int round = 0; round < rounds; ++round) {
        const std::u16string text = utf16Text(random);
        const TextScan plain = scanText(text, TextPath::characters);
        const TextScan fast = scanText(text, TextPath::blocks);
        ASSERT_EQ(fast.symbols, plain.symbols) << "round " << round;
        ASSERT_EQ(fast.leftOut, plain.leftOut) << "round " << round;
        ASSERT_EQ(fast.groups.size(), plain.groups.size()) << "round " << round;
        for (std::size_t group = 0; group < plain.groups.size(); ++group) {
            ASSERT_EQ(fast.groups[group].kind, plain.groups[group].kind);
            ASSERT_EQ(fast.groups[group].count, plain.groups[group].count);
            ASSERT_EQ(fast.groups[group].characters.size(), plain.groups[group].characters.size());
            for (std::size_t each = 0; each < plain.groups[group].characters.size(); ++each) {
                ASSERT_EQ(fast.groups[group].characters[each].character,
                          plain.groups[group].characters[each].character);
                ASSERT_EQ(fast.groups[group].characters[each].count,
                          plain.groups[group].characters[each].count);
            }
        }
        ASSERT_EQ(fast.places.size(), plain.places.size()) << "round " << round;
        for (std::size_t place = 0; place < plain.places.size(); ++place) {
            ASSERT_EQ(fast.places[place].start, plain.places[place].start) << "round " << round;
            ASSERT_EQ(fast.places[place].length, plain.places[place].length) << "round " << round;
        }
        ASSERT_EQ(fast.allPlaces, plain.allPlaces);
    }
}

// The mender's way through a box: the run of symbols from any place, taken a block at a time,
// is the run that a look at each unit finds, and no more is taken than it may.
TEST(ScanPath, SymbolRunsCopyAsTheUnitsSay) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int round = 0; round < rounds; ++round) {
        const std::u16string text = utf16Text(random);
        const std::size_t from = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
        const std::size_t count =
            std::uniform_int_distribution<std::size_t>(0, text.size() - from)(random);
        std::size_t run = 0;
        while (run < count && isSymbol(char32_t{text[from + run]}))
            ++run;
        // A byte past the room given would show as a changed guard.
        std::string symbols(count + 1, '#');
        ASSERT_EQ(copySymbols(text.data() + from, count, symbols.data()), run) << "round " << round;
        for (std::size_t index = 0; index < run; ++index)
            ASSERT_EQ(symbols[index], static_cast<char>(text[from + index])) << "round " << round;
        ASSERT_EQ(symbols[count], '#') << "round " << round;
    }
}

// A text held one byte a unit is read as its UTF-16 form only where the two have the same
// units: ASCII, with neither NUL (a refusal) nor CR (which the decoding turns into LF).
struct AsciiUnitsCase {
    const char* name;
    std::string bytes;
    bool same;
};

class AsciiUnitsTest : public testing::TestWithParam<AsciiUnitsCase> {};

TEST_P(AsciiUnitsTest, OnlyWhereTheUnitsAreTheSame) {
    const AsciiUnitsCase& row = GetParam();
    // At every place in and across the eight-byte words.
    for (std::size_t before = 0; before <= 17; ++before) {
        const std::string bytes = std::string(before, 'a') + row.bytes + std::string(9, 'b');
        EXPECT_EQ(asciiUnits(bytes), row.same) << before;
        if (row.same) {
            const Utf8Decoding decoded = decodeUtf8(bytes, {.lineFeeds = true, .stopAtNul = true});
            EXPECT_EQ(decoded.text, std::u16string(bytes.begin(), bytes.end()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bytes, AsciiUnitsTest,
                         testing::Values(AsciiUnitsCase{"Symbols", "Meet me at noon", true},
                                         AsciiUnitsCase{"LineFeedAndTab", "a\nb\tc\x7f{}~", true},
                                         AsciiUnitsCase{"ControlCharacters", "\x01\x1f", true},
                                         AsciiUnitsCase{"Nul", "a\0b"s, false},
                                         AsciiUnitsCase{"CarriageReturn", "a\r\nb", false},
                                         AsciiUnitsCase{"LoneCarriageReturn", "\r", false},
                                         AsciiUnitsCase{"Accent", "caf\xc3\xa9", false},
                                         AsciiUnitsCase{"ByteOrderMark", "\xef\xbb\xbf", false},
                                         AsciiUnitsCase{"HighByte", "\x80", false},
                                         AsciiUnitsCase{"LastByte", "\xff", false}),
                         caseName<AsciiUnitsCase>);

TEST(AsciiUnits, EmptyAndShortTextsToo) {
    EXPECT_TRUE(asciiUnits(""));
    EXPECT_TRUE(asciiUnits("z"));
    EXPECT_FALSE(asciiUnits("\r"));
    EXPECT_FALSE(asciiUnits(std::string(1, '\0')));
}

} // namespace
