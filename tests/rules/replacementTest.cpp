#include "replacement.h"
#include "alphabet.h"
#include "caseName.h"
#include "textScan.h"
#include "unicodeText.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>
#include <vector>

using namespace textRules;

namespace {

struct ReplaceCase {
    const char* name;
    std::u16string text;
    std::u16string replaced;
    // Characters of the text replaced, counted by hand in the text.
    std::size_t count;
};

class ReplaceTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTest, GivesTheNearestPlainFormsAndCountsThem) {
    const ReplaceCase& row = GetParam();
    const Replacement result = replaceText(row.text);
    EXPECT_EQ(toUtf8(result.text), toUtf8(row.replaced));
    EXPECT_EQ(result.replaced, row.count);
    EXPECT_EQ(canReplace(row.text), row.replaced != row.text);
}

// The forms are those of each language's usual writing without accents, and for Cyrillic and
// Greek those of the BGN/PCGN and UNGEGN romanisations, one letter at a time.
INSTANTIATE_TEST_SUITE_P(
    Languages, ReplaceTest,
    testing::Values(
        ReplaceCase{"French",
                    u"Chère Hélène,\nJ’espère que tu vas bien. Ça va\u00a0? Œuvre naïve, «ici»",
                    u"Chere Helene, J'espere que tu vas bien. Ca va ? Oeuvre naive, \"ici\"", 12},
        // With no language given, German's ä ö ü lose their dots, as in Swedish and Turkish,
        // for whom "ae" would be wrong (German writers: WriterTest).
        ReplaceCase{"German", u"Größe, Mädchen, Übermaß, STRAßE, GROẞ",
                    u"Grosse, Madchen, Ubermass, STRASSE, GROSS", 7},
        ReplaceCase{"Polish", u"Zażółć gęślą jaźń, Łódź", u"Zazolc gesla jazn, Lodz", 12},
        ReplaceCase{"Czech", u"Příliš žluťoučký kůň úpěl ďábelské ódy",
                    u"Prilis zlutoucky kun upel dabelske ody", 15},
        ReplaceCase{"Turkish", u"Işık İstanbul’da, çağ, şöyle", u"Isik Istanbul'da, cag, soyle", 8},
        ReplaceCase{"Swedish", u"Åsa äter smörgås på ön", u"Asa ater smorgas pa on", 6},
        ReplaceCase{"Russian", u"Привет, мир! Жуков, ЖУК, щи, Юля, чай",
                    u"Privet, mir! Zhukov, ZHUK, shchi, Yulya, chay", 25},
        // Ukrainian's ї and ґ and Serbian's љ take their own languages' forms.
        ReplaceCase{"OtherCyrillic", u"Љубав, Їжак, Ґанок", u"Ljubav, Yizhak, Ganok", 14},
        // The Greek question mark is a semicolon in look and in Unicode's decomposition.
        ReplaceCase{"Greek", u"Καλημέρα, κόσμε! ΘΕΑ, Θεός, ψυχή. Τι\u037e",
                    u"Kalimera, kosme! THEA, Theos, psychi. Ti;", 27},
        ReplaceCase{"Capitals", u"ЩИ, Щи, ÆRØ, Æble, Ж", u"SHCHI, Shchi, AEROE, Aeble, Zh", 8},
        ReplaceCase{"Punctuation", u"‘a’ “b” „c“ d–e—f… g\u00a0h «i» ‹j› 1\u2009000 x\u2212y",
                    u"'a' \"b\" \"c\" d-e-f... g h \"i\" 'j' 1 000 x-y", 16},
        // A letter typed as a base and a combining accent loses the accent.
        ReplaceCase{"CombiningAccents", u"e\u0301te\u0301 cafe\u0300", u"ete cafe", 3},
        // A soft hyphen shows only at the end of a line, and a tab stands for a space.
        ReplaceCase{"SoftHyphenAndTab", u"Donau\u00addampf\tschiff", u"Donaudampf schiff", 2},
        // No plain form: an emoji (two UTF-16 units), Chinese, Arabic, the euro, the ASCII
        // symbols after 'z', a lone surrogate.
        ReplaceCase{"NoPlainForm", u"ok \U0001F600 中文 مرحبا € {x|y}~ \xd800!",
                    u"ok \U0001F600 中文 مرحبا € {x|y}~ \xd800!", 0},
        ReplaceCase{"Empty", u"", u"", 0}),
    caseName<ReplaceCase>);

struct WriterCase {
    const char* name;
    // The writer's language as a face hands it over: a locale name or a BCP 47 tag.
    const char* language;
    std::u16string text;
    std::u16string replaced;
};

class WriterTest : public testing::TestWithParam<WriterCase> {};

TEST_P(WriterTest, SpellsRealWordsAsTheirWritersDo) {
    const WriterCase& row = GetParam();
    EXPECT_EQ(toUtf8(replaceText(row.text, row.language).text), toUtf8(row.replaced));
    // Whether anything is replaced does not depend on the language.
    EXPECT_EQ(canReplace(row.text), row.replaced != row.text);
}

// Real words, each as its own writers spell it without the letters the cipher lacks: German
// passports (Mueller), Danish and Norwegian place names (Aalborg, Aeroeskoebing), Ukrainian
// by BGN/PCGN (ICU's system for Ukrainian: Kyyiv, where the national system of 2010 writes
// Kyiv), Greek by UNGEGN with its digraphs (Evangelia), Russian without its hard and soft signs.
INSTANTIATE_TEST_SUITE_P(
    Languages, WriterTest,
    testing::Values(
        WriterCase{"German", "de_DE.UTF-8", u"Müller, Größe, Öl, Übermaß, Straße, Göteborg",
                   u"Mueller, Groesse, Oel, Uebermass, Strasse, Goeteborg"},
        WriterCase{"GermanCapitals", "de-AT", u"MÜLLER, ÄRGER, Ärger, Ü", u"MUELLER, AERGER, Aerger, Ue"},
        // ü typed as u and a combining diaeresis reads as ü does.
        WriterCase{"GermanCombining", "de", u"Müller, ÜBER, Über",
                   u"Mueller, UEBER, Ueber"},
        // A Turk's name stays the Turk's under every other language.
        WriterCase{"Turkish", "tr_TR", u"Gökhan, İstanbul, Işık, çağ", u"Gokhan, Istanbul, Isik, cag"},
        WriterCase{"TurkishUnderEnglish", "en_US", u"Gökhan Müller", u"Gokhan Muller"},
        WriterCase{"Danish", "da_DK", u"Ærøskøbing, Ålborg, ÅRHUS, blåbær",
                   u"Aeroeskoebing, Aalborg, AARHUS, blaabaer"},
        WriterCase{"Norwegian", "nb-NO", u"Tromsø, Ålesund, Ålesund", u"Tromsoe, Aalesund, Aalesund"},
        // ø is oe for every writer; å is aa for Danes and Norwegians only.
        WriterCase{"SwedishUnderEnglish", "en", u"Ærøskøbing, Ålborg, Göteborg",
                   u"Aeroeskoebing, Alborg, Goteborg"},
        WriterCase{"UkrainianInterface", "uk_UA.UTF-8", u"Гнат Голуб, Харків", u"Hnat Holub, Kharkiv"},
        // A text with і ї є ґ is Ukrainian whatever the language.
        WriterCase{"UkrainianByItsLetters", "en", u"Київ, Гнат Голуб", u"Kyyiv, Hnat Holub"},
        WriterCase{"RussianStaysRussian", "ru_RU", u"Гнат Голуб, Щука, Жуков", u"Gnat Golub, Shchuka, Zhukov"},
        // ъ and ь are dropped inside a word, not written as quotation marks.
        WriterCase{"RussianSigns", "ru", u"объявление, Подъезд, день, Игорь, ОБЪЁМ",
                   u"obyavlenie, Podyezd, den, Igor, OBYEM"},
        WriterCase{"Greek", "el", u"Ευαγγελία, Μουσείο, Αθήνα, Εύβοια, αυτό, ευχαριστώ",
                   u"Evangelia, Mouseio, Athina, Evvoia, afto, efcharisto"},
        // μπ is b at the start of a word and mp inside one; capitals stay capitals.
        WriterCase{"GreekNasals", "el_GR", u"Μπάμπης, ΜΠΑΜΠΗΣ, άγγελος, ΟΥΡΑΝΟΣ, Ουρανός",
                   u"Bampis, BAMPIS, angelos, OURANOS, Ouranos"},
        WriterCase{"RightToday", "", u"Straße, İstanbul, Łódź, Dvořák, Nguyễn, Щука, Αθήνα, Göteborg",
                   u"Strasse, Istanbul, Lodz, Dvorak, Nguyen, Shchuka, Athina, Goteborg"}),
    caseName<WriterCase>);

// A line break becomes a space only where it joins two words; a run of breaks (a blank line)
// becomes one space.
INSTANTIATE_TEST_SUITE_P(
    LineBreaks, ReplaceTest,
    testing::Values(ReplaceCase{"BetweenWords", u"a\nb", u"a b", 1},
                    ReplaceCase{"CarriageReturnAndLineFeedIsOne", u"a\r\nb", u"a b", 1},
                    ReplaceCase{"BlankLine", u"a\r\n\r\nb", u"a b", 2},
                    ReplaceCase{"MixedRun", u"a\n\r\u2028b", u"a b", 3},
                    ReplaceCase{"CarriageReturn", u"a\rb", u"a b", 1},
                    ReplaceCase{"NextLine", u"a\u0085b", u"a b", 1},
                    ReplaceCase{"ParagraphSeparator", u"a\u2029b", u"a b", 1},
                    ReplaceCase{"SpaceBefore", u"a \nb", u"a \nb", 0},
                    ReplaceCase{"SpaceAfter", u"a\n b", u"a\n b", 0},
                    ReplaceCase{"AtTheStart", u"\n\na", u"\n\na", 0},
                    ReplaceCase{"AtTheEnd", u"a\n", u"a\n", 0},
                    ReplaceCase{"OnlyBreaks", u"\n\r\n", u"\n\r\n", 0},
                    // What becomes a space counts as one.
                    ReplaceCase{"NoBreakSpaceBefore", u"a\u00a0\nb", u"a \nb", 1},
                    ReplaceCase{"TabAfter", u"a\n\tb", u"a\n b", 1},
                    ReplaceCase{"AfterAReplacedLetter", u"é\nè", u"e e", 3},
                    ReplaceCase{"BesideWhatStays", u"\U0001F600\n中", u"\U0001F600 中", 1},
                    ReplaceCase{"AfterPunctuation", u"Hélène,\nJ’espère", u"Helene, J'espere", 5}),
    caseName<ReplaceCase>);

// A character between two letters, as UTF-16.
std::u16string between(char32_t character) {
    std::u16string text = u"a";
    if (character < 0x10000) {
        text += static_cast<char16_t>(character);
    } else {
        text += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
        text += static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF));
    }
    return text + u"a";
}

std::string hex(char32_t character) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = 20; shift >= 0; shift -= 4)
        text += digits[(character >> shift) & 0xF];
    return "U+" + text;
}

// The characters, as "U+..." for a failure message, of which a check failed; the first few.
class Failures {
public:
    void add(char32_t character) {
        if (++count <= 20)
            shown += hex(character) + ' ';
    }
    std::size_t count = 0;
    std::string shown;
};

struct Block {
    const char* name;
    char32_t first;
    char32_t last;
};

// Every character of these ranges has a plain form: replaced between two letters, it leaves
// nothing that the scan lists.
class ReplacedBlockTest : public testing::TestWithParam<Block> {};

TEST_P(ReplacedBlockTest, LeavesNothingOut) {
    const Block& block = GetParam();
    Failures failures;
    for (char32_t character = block.first; character <= block.last; ++character) {
        const Replacement result = replaceText(between(character));
        if (scanText(result.text).leftOut != 0 || result.replaced != 1)
            failures.add(character);
    }
    EXPECT_EQ(failures.count, 0u) << failures.shown;
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ReplacedBlockTest,
    testing::Values(
        Block{"LatinOneLetters", 0x00C0, 0x00FF}, Block{"LatinExtendedA", 0x0100, 0x017F},
        Block{"GreekCapitalsWithTonos", 0x0388, 0x038A}, Block{"GreekCapitals", 0x038E, 0x03A1},
        Block{"GreekSmallLetters", 0x03A3, 0x03CE},
        Block{"RussianAndItsNeighbours", 0x0400, 0x045F}, Block{"Spaces", 0x2000, 0x200A},
        Block{"Dashes", 0x2010, 0x2015}, Block{"QuotationMarks", 0x2018, 0x201F},
        // The full-width { | } ~ become ASCII ones, which the cipher lacks as well.
        Block{"FullWidthAscii", 0xFF01, 0xFF5A}),
    caseName<Block>);

// No character of these ranges has a plain form: each stays as it is, for the scan to list.
class KeptBlockTest : public testing::TestWithParam<Block> {};

TEST_P(KeptBlockTest, LeavesTheTextAsItIs) {
    const Block& block = GetParam();
    Failures failures;
    for (char32_t character = block.first; character <= block.last; ++character) {
        const std::u16string text = between(character);
        if (replaceText(text).text != text || canReplace(text))
            failures.add(character);
    }
    EXPECT_EQ(failures.count, 0u) << failures.shown;
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, KeptBlockTest,
    testing::Values(Block{"HebrewLetters", 0x05D0, 0x05EA}, Block{"ArabicLetters", 0x0621, 0x063A},
                    Block{"Devanagari", 0x0905, 0x0939}, Block{"Hiragana", 0x3041, 0x3096},
                    Block{"ChineseCharacters", 0x4E00, 0x9FFF}, Block{"Hangul", 0xAC00, 0xD7A3},
                    Block{"Emoji", 0x1F600, 0x1F64F}, Block{"VariationSelectors", 0xFE00, 0xFE0F}),
    caseName<Block>);

// Over the whole of the first two planes, which hold every script and symbol with a plain
// form, and a sample of the rest (the later Chinese characters, tags, private use): once
// replaced, a text holds only the cipher's symbols and what has no plain form, and the quick
// question agrees with the replacement.
TEST(Replacement, LeavesOnlyWhatHasNoPlainForm) {
    Failures leftWithAForm, wrongCount, wrongAnswer;
    for (char32_t character = 0; character <= 0x10FFFF; character += character < 0x20000 ? 1 : 61) {
        const std::u16string text = between(character);
        const Replacement result = replaceText(text);
        // Between two letters a line break joins words, so it is replaced too.
        const bool replaceable =
            plainForm(character).has_value() || kindOf(character) == CharacterKind::lineBreak;
        for (const LeftOutGroup& group : scanText(result.text).groups)
            for (const LeftOutCharacter& left : group.characters)
                if (plainForm(left.character) || group.kind == CharacterKind::lineBreak)
                    leftWithAForm.add(character);
        if (result.replaced != (replaceable ? 1u : 0u) || (!replaceable && result.text != text))
            wrongCount.add(character);
        if (canReplace(text) != replaceable)
            wrongAnswer.add(character);
    }
    EXPECT_EQ(leftWithAForm.count, 0u) << leftWithAForm.shown;
    EXPECT_EQ(wrongCount.count, 0u) << wrongCount.shown;
    EXPECT_EQ(wrongAnswer.count, 0u) << wrongAnswer.shown;
}

class RandomTest : public testing::Test {
protected:
    void SetUp() override {
        seed = std::random_device{}();
        std::cout << "seed " << seed << '\n';
        random.seed(seed);
    }

    // A text of pieces that replacement treats each its own way, next to one another in every
    // order: symbols, spaces, breaks, letters with and without forms, a lone surrogate.
    std::u16string randomText(std::size_t pieces) {
        static const std::u16string choices[] = {
            u"a",      u"Z",      u" ", u"!",  u"\n", u"\r\n",  u"\r", u"\u2028",
            u"\t",     u"\u00a0", u"é", u"Ж",  u"ж",  u"ß",     u"Æ",  u"’",
            u"\u0301", u"\u00ad", u"😀", u"中", u"{",  u"\xd800",
            // What the writer's language and the letters around change: umlauts typed whole
            // and as a diaeresis, å, ø, Ukrainian letters, the Cyrillic signs, Greek pairs.
            u"ü", u"U", u"\u0308", u"å", u"Ø", u"ъ", u"Ь", u"е", u"ї", u"г",
            u"α", u"υ", u"ύ", u"Μ", u"π", u"τ"};
        std::uniform_int_distribution<std::size_t> pick(0, std::size(choices) - 1);
        std::u16string text;
        for (std::size_t piece = 0; piece < pieces; ++piece)
            text += choices[pick(random)];
        return text;
    }
    std::string randomSymbols(std::size_t length) {
        std::uniform_int_distribution<int> pick(firstSymbol, lastSymbol);
        std::string text;
        for (std::size_t index = 0; index < length; ++index)
            text += static_cast<char>(pick(random));
        return text;
    }

    unsigned seed = 0;
    std::mt19937 random;
};

TEST_F(RandomTest, ReplacesOnceForAllAndSaysSoBeforehand) {
    static const char* const languages[] = {"", "de_DE", "da", "uk", "el"};
    for (int round = 0; round < 2000; ++round) {
        const std::u16string text = randomText(round % 40);
        const Replacement result = replaceText(text, languages[round % std::size(languages)]);
        const bool changed = result.text != text;
        ASSERT_EQ(canReplace(text), changed) << "seed " << seed << ", round " << round;
        ASSERT_EQ(result.replaced != 0, changed) << "seed " << seed << ", round " << round;
        // What stays has no plain form, and a break that stays joins no words.
        ASSERT_EQ(replaceText(result.text).text, result.text)
            << "seed " << seed << ", round " << round;
        ASSERT_FALSE(canReplace(result.text)) << "seed " << seed << ", round " << round;
        ASSERT_FALSE(hasPlainForms(scanText(result.text)))
            << "seed " << seed << ", round " << round;
    }
}

TEST_F(RandomTest, LeavesATextOfSymbolsAsItIs) {
    std::string every;
    for (char32_t symbol = firstSymbol; symbol <= lastSymbol; ++symbol)
        every += static_cast<char>(symbol);
    std::vector<std::string> texts = {every};
    for (int round = 0; round < 200; ++round)
        texts.push_back(randomSymbols(static_cast<std::size_t>(round) * 7));
    for (const std::string& symbols : texts) {
        const std::u16string text = fromSymbols(symbols);
        const Replacement result = replaceText(text);
        ASSERT_EQ(result.text, text) << "seed " << seed << ": " << symbols;
        ASSERT_EQ(result.replaced, 0u) << "seed " << seed << ": " << symbols;
        ASSERT_FALSE(canReplace(text)) << "seed " << seed << ": " << symbols;
    }
}

TEST(Replacement, AnswersFromAScanForAllButLineBreaks) {
    EXPECT_TRUE(hasPlainForms(scanText(u"caf\u00e9")));
    EXPECT_TRUE(hasPlainForms(scanText(u"x\u00a0y")));
    EXPECT_TRUE(hasPlainForms(scanText(u"\U0001F600 Жук")));
    EXPECT_FALSE(hasPlainForms(scanText(u"\U0001F600 中 {}")));
    EXPECT_FALSE(hasPlainForms(scanText(u"plain")));
    // A scan keeps no neighbours, so only the text itself tells whether a break joins words.
    EXPECT_FALSE(hasPlainForms(scanText(u"a\nb")));
    EXPECT_TRUE(canReplace(u"a\nb"));
}

TEST(Replacement, GivesTheFormOfOneCharacter) {
    EXPECT_EQ(plainForm(U'é'), "e");
    EXPECT_EQ(plainForm(U'Щ'), "Shch");
    EXPECT_EQ(plainForm(U'…'), "...");
    EXPECT_EQ(plainForm(0x0301), ""); // a combining acute accent
    EXPECT_EQ(plainForm(U'e'), std::nullopt);
    EXPECT_EQ(plainForm(U'\n'), std::nullopt);
    EXPECT_EQ(plainForm(U'中'), std::nullopt);
    EXPECT_NE(plainFormSource().find("ICU"), std::string_view::npos);
}

} // namespace
