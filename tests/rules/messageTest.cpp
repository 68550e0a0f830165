/*
 * Checks the round trip between encryptMessage and decryptMessage: text goes in with a key, and
 * the tests inspect the scanned texts, the places mended or left uncertain, and the verdict that
 * come back. Most of the decrypt tests first make their own cyphertext, then damage it or change
 * the key, so few expected cyphertexts are written out. The later part compares two routes through
 * decryption, UTF-16 units and plain bytes, and requires equal results from both. A last test does
 * the same for the two output forms where characters were lost.
 */
#include "message.h"
#include "caseName.h"
#include "clsCoder.h"
#include "decryptNotice.h"
#include "unicodeText.h"

#include <gtest/gtest.h>

using namespace textRules;

namespace {

// One key and whether encryptMessage should accept it. GoogleTest builds test names from such rows
// through caseName, so name has to be unique in its suite and hold letters and digits alone.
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
    // A refused key leaves the cyphertext empty, while the plaintext is still scanned and
    // reported, which the next check holds for accepted and refused keys alike.
    EXPECT_EQ(result.cyphertext.empty(), !row.encrypted);
    EXPECT_EQ(result.plaintext.symbols, "meet me at noon");
}

// Being ASCII is not enough to key: {|}~ count for nothing, just as the accented letters before
// them do. One unusable letter among usable ones, as in "pässwort", does not cause a refusal.
INSTANTIATE_TEST_SUITE_P(Keys, EncryptKeyTest,
                         testing::Values(RefusalCase{"Empty", u"", false},
                                         RefusalCase{"Cyrillic", u"пароль", false},
                                         RefusalCase{"BracesAndAccents", u"ñôü{|}~", false},
                                         RefusalCase{"SomeUnused", u"pässwort", true},
                                         RefusalCase{"Plain", u"river stone", true}),
                         caseName<RefusalCase>);

// Uses the engine directly as the reference. The 'ä' drops out of the key, leaving "psswort" with
// one character unused, and the line break drops out of the text, leaving "Hello, world".
TEST(Message, EncryptsAsTheEngineDoesWithTheKeysSymbolsOnly) {
    clsCoder coder;
    coder.newCoding("psswort");
    const std::string expected = coder.encrypt("Hello, world");
    const EncryptResult result = encryptMessage(u"pässwort", u"Hello,\n world");
    // Scanning the cyphertext again strips any line breaks put in for layout, so that bare symbols
    // are compared with the engine's output.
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

// The CR and LF inside the box are skipped and not counted as foreign, so three symbols remain and
// give three letters.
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
    // The curly quotation mark is one character seen by two counts: the total of foreign
    // characters and the count for its own kind.
    EXPECT_EQ(result.cyphertext.foreign(), 1u);
    EXPECT_EQ(result.cyphertext.count(CharacterKind::quotationMark), 1u);
}

// The text is 40 times 52 characters, 2080 in all, long enough to be laid out in several lines.
// Those breaks must neither reach the plaintext nor be taken for damage to mend.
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
    // Offset 30 is the space after "at" in the plaintext, the loss that the later checks look for.
    damaged.erase(30, 1);
    const DecryptResult exact = decryptMessage(u"a shared key", damaged, false);
    EXPECT_TRUE(exact.mends.empty());
    // With mending off, the plaintext is just the exact decryption widened to UTF-16. The exact
    // text is the same with mending on, as checked below.
    EXPECT_EQ(exact.plaintext, fromSymbols(exact.exact));
    const DecryptResult mended = decryptMessage(u"a shared key", damaged);
    EXPECT_EQ(mended.exact, exact.exact);
    EXPECT_FALSE(mended.mends.empty());
    // The lost space sits between "at" and "nine", and the model of symbol pairs cannot tell
    // whether it went before or after the 't': mended, with the two characters uncertain.
    EXPECT_EQ(mended.finding, CyphertextFinding::unreadable);
    // Stops the test here if the count is wrong, since the next lines index the first element.
    ASSERT_EQ(mended.uncertain.size(), 1u);
    // Together these two bounds say that the uncertain range covers offset 30, without fixing its
    // edges. A start of 29 with length 2 passes: 29 is at most 30, and 29 + 2 is 31.
    EXPECT_LE(mended.uncertain[0].plaintext.start, 30u);
    EXPECT_GE(mended.uncertain[0].plaintext.start + mended.uncertain[0].plaintext.length, 31u);
    EXPECT_FALSE(mended.readsAsMessage());
}

// A box of ASCII alone, read one byte a unit as the command line reads a long input, decrypts
// exactly as its UTF-16 form does: the plaintext, the places, the findings, the notice.
struct AsciiBoxCase {
    const char* name;
    std::string box;
    // The default lets a row give just a name and a box; a row that needs another key adds it as a
    // third value.
    const char16_t* key = u"a shared key";
};

// Builds the boxes by encrypting one letter of 12 times 70 characters and then damaging copies of
// it. The letter must stay long enough for the offsets used below, up to 500, and for the
// cyphertext to contain a line break, because the joined box overwrites the first one it finds.
std::vector<AsciiBoxCase> asciiBoxCases() {
    std::u16string letter;
    for (int index = 0; index < 12; ++index)
        letter += u"Dear Anna, the train leaves at nine on Sunday; I'll wait at the gate. ";
    const std::string laidOut = encryptMessage(u"a shared key", letter).cyphertext;
    const std::string sealed = encryptMessage(u"a shared key", letter, nullptr, true).cyphertext;
    std::string lost = laidOut;
    lost.erase(300, 1);
    const std::string added = laidOut.substr(0, 500) + 'q' + laidOut.substr(500);
    // The first line gets its quote mark here; the loop adds one after each line break for the
    // lines that follow.
    std::string quoted = "> ";
    for (const char symbol : laidOut) {
        quoted.push_back(symbol);
        if (symbol == '\n')
            quoted.append("> ");
    }
    std::string joined = laidOut;
    // Replacing the break keeps the length, so every later offset stays where it was.
    joined[joined.find('\n')] = ' ';
    std::string cutSeal = sealed.substr(0, sealed.rfind('\n'));
    std::string damagedSeal = sealed;
    damagedSeal.erase(damagedSeal.size() / 2, 1);
    return {{"Clean", laidOut},
            {"WrongKey", laidOut, u"not the key"},
            {"SymbolLost", lost},
            {"SymbolAdded", added},
            {"ReplyQuoted", quoted},
            {"LinesJoined", joined},
            {"WithATab", laidOut.substr(0, 200) + "\t" + laidOut.substr(200)},
            {"Sealed", sealed},
            {"SealCut", cutSeal},
            {"SealDamaged", damagedSeal},
            {"Empty", ""},
            {"OnlyLineBreaks", "\n\n\n"}};
}

class AsciiBoxTest : public testing::TestWithParam<AsciiBoxCase> {};

// Compares two lists of places by start and length in both texts. ASSERT_EQ needs a function
// returning void, and a failure leaves this helper alone, not the test that called it.
void expectSamePlaces(const std::vector<MarkedPlace>& bytes, const std::vector<MarkedPlace>& units) {
    ASSERT_EQ(bytes.size(), units.size());
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        EXPECT_EQ(bytes[index].plaintext.start, units[index].plaintext.start);
        EXPECT_EQ(bytes[index].plaintext.length, units[index].plaintext.length);
        EXPECT_EQ(bytes[index].cyphertext.start, units[index].cyphertext.start);
        EXPECT_EQ(bytes[index].cyphertext.length, units[index].cyphertext.length);
    }
}

TEST_P(AsciiBoxTest, DecryptsAsItsUtf16FormDoes) {
    const AsciiBoxCase& row = GetParam();
    // The comparison rests on one byte being one character. Otherwise offsets into the bytes and
    // into the UTF-16 units would differ for the same place.
    ASSERT_TRUE(asciiUnits(row.box));
    const std::u16string units = fromSymbols(row.box);
    for (const bool mend : {true, false}) {
        const DecryptResult fromUnits = decryptMessage(row.key, units, mend);
        const DecryptResult fromBytes = decryptMessage(row.key, std::string_view(row.box), mend);
        EXPECT_EQ(fromBytes.plaintext, fromUnits.plaintext);
        EXPECT_EQ(fromBytes.exact, fromUnits.exact);
        EXPECT_EQ(fromBytes.reading, fromUnits.reading);
        EXPECT_EQ(fromBytes.finding, fromUnits.finding);
        EXPECT_EQ(fromBytes.seal, fromUnits.seal);
        EXPECT_EQ(fromBytes.readsAsMessage(), fromUnits.readsAsMessage());
        EXPECT_EQ(fromBytes.cyphertext.symbolCount, fromUnits.cyphertext.symbolCount);
        EXPECT_EQ(fromBytes.cyphertext.leftOut, fromUnits.cyphertext.leftOut);
        EXPECT_EQ(fromBytes.cyphertext.places.size(), fromUnits.cyphertext.places.size());
        // The loop indexes both lists by the length of the first, so unequal lengths must end the
        // test before it.
        ASSERT_EQ(fromBytes.mends.size(), fromUnits.mends.size());
        for (std::size_t index = 0; index < fromBytes.mends.size(); ++index) {
            const Mend& bytes = fromBytes.mends[index];
            const Mend& each = fromUnits.mends[index];
            EXPECT_EQ(bytes.kind, each.kind);
            EXPECT_EQ(bytes.cyphertext.start, each.cyphertext.start);
            EXPECT_EQ(bytes.cyphertext.length, each.cyphertext.length);
            EXPECT_EQ(bytes.plaintext.start, each.plaintext.start);
            EXPECT_EQ(bytes.plaintext.length, each.plaintext.length);
        }
        expectSamePlaces(fromBytes.unreadable, fromUnits.unreadable);
        expectSamePlaces(fromBytes.uncertain, fromUnits.uncertain);
        const DecryptNotice byteNotice = noticeDecryption(fromBytes, {}, std::string_view(row.box));
        const DecryptNotice unitNotice = noticeDecryption(fromUnits, {}, units);
        EXPECT_EQ(byteNotice.parts(), unitNotice.parts());
        EXPECT_EQ(byteNotice.fromLine, unitNotice.fromLine);
        // One byte a character, as the command line writes it: the same text in UTF-8.
        const DecryptResult asBytes =
            decryptMessage(row.key, std::string_view(row.box), mend, PlaintextForm::bytes);
        // In the bytes form the UTF-16 plaintext stays empty and the text is fetched through
        // plaintextUtf8. The mended string is filled just when there are mends; without them
        // plaintextUtf8 still has to give the whole text.
        EXPECT_TRUE(asBytes.plaintext.empty());
        EXPECT_EQ(plaintextUtf8(asBytes), toUtf8(fromUnits.plaintext));
        EXPECT_EQ(asBytes.mended.empty(), asBytes.mends.empty());
    }
}

// The rows are built once, before the tests run, and each one goes through decryption with mending
// on and off.
INSTANTIATE_TEST_SUITE_P(Boxes, AsciiBoxTest, testing::ValuesIn(asciiBoxCases()),
                         caseName<AsciiBoxCase>);

// Where characters were lost, the marks: U+FFFD in the boxes and in UTF-8 alike.
TEST(Message, APlaintextOfOneByteACharacterShowsItsLostMarks) {
    const std::u16string plaintext =
        u"Dear Anna, the train leaves at nine on Sunday; I'll wait for you at the gate.";
    std::u16string damaged = fromSymbols(encryptMessage(u"a shared key", plaintext).cyphertext);
    damaged.erase(40, 2);
    const DecryptResult shown = decryptMessage(u"a shared key", damaged);
    // The box is UTF-16 here too: the form of the output is chosen apart from the form of the
    // input.
    const DecryptResult written =
        decryptMessage(u"a shared key", damaged, true, PlaintextForm::bytes);
    ASSERT_NE(shown.plaintext.find(lostMark), std::u16string::npos);
    // In the bytes form a lost character takes a single marker byte. Widening turns it into
    // U+FFFD, and writing UTF-8 turns it into the three bytes EF BF BD, so the marker itself has
    // to be converted before the text is shown.
    EXPECT_NE(written.mended.find(lostMarkByte), std::string::npos);
    EXPECT_EQ(widenPlaintext(written.mended), shown.plaintext);
    EXPECT_EQ(plaintextUtf8(written), toUtf8(shown.plaintext));
    EXPECT_NE(plaintextUtf8(written).find("\xEF\xBF\xBD"), std::string::npos);
}

} // namespace
