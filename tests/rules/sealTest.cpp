/*
 * Seals messages under a shared key, takes the result apart line by line, damages or forges it,
 * and checks what decryption then reports. A sealed text is a first line of label and indicator,
 * body lines, and a last line holding the check; the helpers split and rejoin these so that a test
 * can alter one part alone. The plain cipher is run beside the seal to show which key the body is
 * under. Two tables of damage feed parameterised tests: forgeries must be refused with the state
 * their row names, mail damage must give the exact message or a refusal. Indicators are drawn at
 * random, so the cyphertexts differ from run to run and the tests rely on positions and
 * likelihoods, not on fixed output.
 */
#include "seal.h"
#include "caseName.h"
#include "clsCoder.h"
#include "message.h"
#include "sipHash.h"
#include "unicodeText.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using namespace textRules;

namespace {

// The 166 characters matter to the tests below: "nine" must occur in them, at index 31, for the
// forgery to replace, and the body must be long enough to fill several lines.
const std::u16string letter =
    u"Dear Anna, the train leaves at nine on Sunday; I'll wait for you at the gate with the "
    u"tickets and the map of the old town. Bring a coat, it will be cold by the river.";
const std::u16string key = u"a shared key";

// A final line break adds no empty line, so "a\nb\n" gives two lines, and an empty text gives
// none. A carriage return stays in its line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The separator goes before each line but the first, so nothing leads or trails: "a", "b" with
// "\n> " gives "a\n> b". An empty separator gives the body as one run of symbols.
std::string joined(const std::vector<std::string>& lines, const std::string& between) {
    std::string text;
    for (std::size_t index = 0; index < lines.size(); ++index)
        text += (index ? between : "") + lines[index];
    return text;
}

// Passes no reuse watch and asks for a seal. The check is an EXPECT because gtest's ASSERT macros
// return without a value, which a function returning a string can't do.
std::string sealed(const std::u16string& plaintext = letter, const std::u16string& under = key) {
    const EncryptResult result = encryptMessage(under, plaintext, nullptr, true);
    EXPECT_TRUE(result.encrypted && result.sealed);
    return result.cyphertext;
}

bool isLetterOrDigit(char character) {
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // may hold.
    return std::isalnum(static_cast<unsigned char>(character)) != 0;
}

TEST(Seal, ComesInThreePartsInTheMailSafeLayout) {
    const std::vector<std::string> lines = linesOf(sealed());
    ASSERT_GE(lines.size(), 4u);
    const std::string& first = lines.front();
    // The one between the two lengths is the space after the label. Being exact, this also makes
    // it valid to step back indicatorLength characters from the end below.
    ASSERT_EQ(first.size(), sealLabel.size() + 1 + indicatorLength);
    EXPECT_TRUE(first.starts_with(std::string(sealLabel) + " "));
    EXPECT_TRUE(std::all_of(first.end() - indicatorLength, first.end(), isLetterOrDigit));
    EXPECT_EQ(lines.back().size(), sealCheckLength);
    EXPECT_TRUE(std::all_of(lines.back().begin(), lines.back().end(), isLetterOrDigit));
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 64u);
        // Mail programs take a leading '>' for a quotation, and some put one before a line that
        // begins with "From ". Both are made of the cipher's own symbols, so the layout has to
        // keep them from the start of a line.
        EXPECT_FALSE(line.starts_with('>') || line.starts_with("From "));
        EXPECT_TRUE(
            std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c <= 'z'; }));
    }
}

TEST(Seal, ARoundTripIsWholeEvenUnmendedAndEmpty) {
    // With mending on, an undamaged seal must still come back as whole, not as mended, and with an
    // empty list of mends. The empty message shows that a seal needs no text to be checked.
    for (const std::u16string& plaintext : {letter, std::u16string(u"hi"), std::u16string()}) {
        const std::string cyphertext = sealed(plaintext);
        for (const bool mend : {true, false}) {
            const DecryptResult result = decryptMessage(key, fromSymbols(cyphertext), mend);
            EXPECT_EQ(result.seal, SealState::whole);
            EXPECT_EQ(result.plaintext, plaintext);
            EXPECT_EQ(result.finding, CyphertextFinding::none);
            EXPECT_TRUE(result.mends.empty());
        }
    }
}

// By hand, with a program that knows no seals: the key followed by the indicator keys the
// lines between the first and the last.
TEST(Seal, TheBodyIsThePlainCipherUnderTheKeyAndTheIndicator) {
    const std::vector<std::string> lines = linesOf(sealed());
    const std::string indicator = lines.front().substr(lines.front().size() - indicatorLength);
    clsCoder coder;
    coder.newCoding("a shared key" + indicator);
    const std::vector<std::string> body(lines.begin() + 1, lines.end() - 1);
    // The letter has no line breaks, so this equality also needs decrypt to pass over those that
    // join the body lines.
    EXPECT_EQ(coder.decrypt(joined(body, "\n")), toUtf8(letter));
}

TEST(Seal, TwoSealsOfOneMessageShareNeitherIndicatorNorKeystream) {
    const std::vector<std::string> first = linesOf(sealed());
    const std::vector<std::string> second = linesOf(sealed());
    EXPECT_NE(first.front(), second.front());
    EXPECT_NE(first.back(), second.back());
    // Under one keystream the bodies of one message would be the same symbol for symbol.
    const std::string firstBody = joined({first.begin() + 1, first.end() - 1}, "");
    const std::string secondBody = joined({second.begin() + 1, second.end() - 1}, "");
    // An ASSERT, since the loop below indexes the second body by the size of the first.
    ASSERT_EQ(firstBody.size(), secondBody.size());
    std::size_t same = 0;
    for (std::size_t index = 0; index < firstBody.size(); ++index)
        same += firstBody[index] == secondBody[index];
    // Unrelated symbols agree about once in 91 places, so some matches are expected: for 166
    // symbols about two, against a limit of 16. Demanding none would fail by chance.
    EXPECT_LT(same, firstBody.size() / 10);
}

// The check hashes the indicator and the message as one text without joining them.
TEST(Seal, SipHashOfTwoPartsIsThatOfTheirJoin) {
    const std::string text = "0123456789abcdefghijklmnopqrstuvwxyz";
    // SipHash takes its input in words of eight bytes, so splits from 0 to 20 fall on, before and
    // after two word borders. Split 0 makes the first part empty, and a length equal to the split
    // makes the second one empty.
    for (std::size_t split = 0; split <= 20; ++split)
        for (std::size_t length = split; length <= text.size(); length += 3)
            EXPECT_EQ(sipHash24({7, 9}, std::string_view(text).substr(0, split),
                                std::string_view(text).substr(split, length - split)),
                      sipHash24({7, 9}, std::string_view(text).substr(0, length)))
                << split << " " << length;
}

TEST(Seal, IndicatorsAreLettersAndDigitsThatDoNotRepeat) {
    std::set<std::string> drawn;
    std::set<char> seen;
    for (int index = 0; index < 2000; ++index) {
        const std::string indicator = drawIndicator();
        ASSERT_EQ(indicator.size(), indicatorLength);
        EXPECT_TRUE(std::all_of(indicator.begin(), indicator.end(), isLetterOrDigit));
        drawn.insert(indicator);
        seen.insert(indicator.begin(), indicator.end());
    }
    EXPECT_EQ(drawn.size(), 2000u);
    // 26 capitals, 26 small letters and 10 digits: over so many draws, a missing one would mean
    // that the drawing can't produce it.
    EXPECT_EQ(seen.size(), 62u);
}

// What the attacks of a reader who is not meant to write give the decrypter.
struct Attack {
    const char* name;
    // Takes the sealed letter and another message sealed under the same key, for rows that mix
    // parts of two seals. A plain function pointer is enough because the rows' lambdas capture
    // nothing.
    std::string (*make)(const std::string& sealed, const std::string& other);
    SealState expected;
};

std::string bodyOf(const std::vector<std::string>& lines) {
    return joined({lines.begin() + 1, lines.end() - 1}, "\n");
}

// Someone who knows the whole plaintext knows the body's keystream, and changes "nine" into
// "noon" as the cipher adds: the same difference added to the body's symbols.
std::string forged(const std::string& cyphertext) {
    std::vector<std::string> lines = linesOf(cyphertext);
    const std::string plain = toUtf8(letter);
    // Joined without breaks, so that a symbol has the same index as the character of the plaintext
    // it stands for.
    std::string symbols = joined({lines.begin() + 1, lines.end() - 1}, "");
    const std::size_t at = plain.find("nine");
    const std::string wanted = "noon";
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        int value = symbols[at + index] - plain[at + index] + wanted[index] - ' ';
        // Brings the sum back into the 91 symbols. With 'z' over the last letter, 'e' to 'n' gives
        // 122 - 101 + 110 - 32 = 99, which wraps to 8, the symbol '('. Adding 91 before the second
        // remainder keeps the result from being negative, as C++ remainders of negative numbers
        // are, should another word be wanted.
        value = (value % 91 + 91) % 91;
        symbols[at + index] = static_cast<char>(' ' + value);
    }
    return lines.front() + "\n" + symbols + "\n" + lines.back();
}

const Attack attacks[] = {
    {"ChangedSymbol",
     [](const std::string& text, const std::string&) {
         std::string changed = text;
         // The twentieth symbol of the first body line, past the label and indicator, so that the
         // body alone is changed.
         const std::size_t at = changed.find('\n') + 20;
         // Picks another symbol if 'q' is already there; otherwise the text would now and then
         // stay as it was and rightly pass as whole.
         changed[at] = changed[at] == 'q' ? 'r' : 'q';
         return changed;
     },
     SealState::broken},
    // A symbol lost among the last of the body leaves too few after it for the text to show
    // it; the check does.
    {"LostLastSymbol",
     [](const std::string& text, const std::string&) {
         std::vector<std::string> lines = linesOf(text);
         // The last line is the check, so the one before it is the end of the body.
         lines.end()[-2].pop_back();
         return joined(lines, "\n");
     },
     SealState::broken},
    {"LostThirdFromTheEnd",
     [](const std::string& text, const std::string&) {
         std::vector<std::string> lines = linesOf(text);
         std::string& last = lines.end()[-2];
         last.erase(last.size() - 3, 1);
         return joined(lines, "\n");
     },
     SealState::broken},
    {"CutEnd",
     [](const std::string& text, const std::string&) {
         std::vector<std::string> lines = linesOf(text);
         lines.erase(lines.end() - 2);
         return joined(lines, "\n");
     },
     SealState::broken},
    {"LostCheckLine",
     [](const std::string& text, const std::string&) {
         std::vector<std::string> lines = linesOf(text);
         lines.pop_back();
         return joined(lines, "\n");
     },
     SealState::checkLost},
    {"LostFirstLine",
     [](const std::string& text, const std::string&) {
         std::vector<std::string> lines = linesOf(text);
         lines.erase(lines.begin());
         return joined(lines, "\n");
     },
     SealState::firstLineLost},
    {"BodyUnderAnotherSeal",
     [](const std::string& text, const std::string& other) {
         const std::vector<std::string> lines = linesOf(text);
         const std::vector<std::string> others = linesOf(other);
         // Indicator and check belong together here, but to another message; the row after this
         // one swaps the indicator alone and keeps the letter's own check.
         return others.front() + "\n" + bodyOf(lines) + "\n" + others.back();
     },
     SealState::broken},
    {"BodyUnderAnotherIndicator",
     [](const std::string& text, const std::string& other) {
         const std::vector<std::string> lines = linesOf(text);
         return linesOf(other).front() + "\n" + bodyOf(lines) + "\n" + lines.back();
     },
     SealState::broken},
    {"ForgedWithTheWholePlaintextKnown",
     [](const std::string& text, const std::string&) { return forged(text); }, SealState::broken},
    {"ForgedWithAnUnkeyedCheckRecomputed",
     [](const std::string& text, const std::string&) {
         const std::string forgery = forged(text);
         std::vector<std::string> lines = linesOf(forgery);
         std::string changed = toUtf8(letter);
         // The message that the forged body reads as, so that the checks computed below are over
         // the right text and differ from a true one by the key alone.
         changed.replace(changed.find("nine"), 4, "noon");
         const std::string indicator = lines.front().substr(lines.front().size() - indicatorLength);
         // Whatever does not hold the key: no key, the indicator alone.
         lines.back() = sealCheck("", indicator, changed);
         // Joined before the last line is overwritten, since both forgeries are built from the
         // same lines.
         std::string first = joined(lines, "\n");
         lines.back() = sealCheck(indicator, indicator, changed);
         // The blank line is what the test splits on to get the two forgeries apart.
         return first + "\n\n" + joined(lines, "\n");
     },
     SealState::broken},
};

class SealAttackTest : public testing::TestWithParam<Attack> {};

TEST_P(SealAttackTest, IsNeverTakenForTheSealedMessage) {
    const Attack& attack = GetParam();
    const std::string other = sealed(u"Another message altogether, sealed under the same key.");
    std::string damaged = attack.make(sealed(), other);
    // The last row holds two forgeries; each is checked on its own.
    std::vector<std::string> forgeries;
    if (const std::size_t split = damaged.find("\n\n"); split != std::string::npos) {
        forgeries = {damaged.substr(0, split), damaged.substr(split + 2)};
    } else {
        forgeries = {damaged};
    }
    for (const std::string& forgery : forgeries) {
        // Mending is left at its default, so the damage has to be refused even where decryption
        // may try repairs.
        const DecryptResult result = decryptMessage(key, fromSymbols(forgery));
        EXPECT_EQ(result.seal, attack.expected) << forgery;
    }
}

INSTANTIATE_TEST_SUITE_P(Attacks, SealAttackTest, testing::ValuesIn(attacks), caseName<Attack>);

TEST(Seal, AWrongKeyIsRefusedAndToldAsTheLikelierCause) {
    const DecryptResult result = decryptMessage(u"not the key", fromSymbols(sealed()));
    EXPECT_EQ(result.seal, SealState::broken);
    // The seal is broken under a wrong key and after a change alike; the reading tells them apart.
    // Here the body decrypts to noise, while the forgery in the next test, under the right key,
    // reads as text.
    EXPECT_EQ(result.reading, Reading::noise);
}

TEST(Seal, AChangeThatReadsAsTextIsToldAsAChange) {
    const DecryptResult result = decryptMessage(key, fromSymbols(forged(sealed())));
    EXPECT_EQ(result.seal, SealState::broken);
    EXPECT_EQ(result.reading, Reading::text);
    EXPECT_NE(result.plaintext.find(u"noon"), std::u16string::npos);
}

// What mail does to a sealed message is mended exactly, or refused.
struct MailDamage {
    const char* name;
    std::u16string (*make)(const std::string& sealed);
    // True if the message must be recovered. False allows a refusal as well, but still no wrong
    // plaintext.
    bool mended;
};

const MailDamage mailDamage[] = {
    {"ReplyQuoting",
     [](const std::string& text) {
         // The leading "> " marks the first line, which joined leaves without a separator.
         return fromSymbols("> " + joined(linesOf(text), "\n> ") + "\n");
     },
     true},
    {"CarriageReturnsAndABlankLine",
     [](const std::string& text) {
         return fromSymbols(joined(linesOf(text), "\r\n") + "\r\n\r\n");
     },
     true},
    {"JoinedLines", [](const std::string& text) { return fromSymbols(joined(linesOf(text), "")); },
     true},
    {"TypographicQuotes",
     [](const std::string& text) {
         std::u16string changed = fromSymbols(text);
         // A body may happen to hold no apostrophe; the text is then unchanged and comes back as
         // whole, which the test accepts beside mended.
         for (char16_t& unit : changed)
             if (unit == u'\'')
                 unit = u'\u2019';
         return changed;
     },
     true},
    {"LostSymbol",
     [](const std::string& text) {
         std::u16string changed = fromSymbols(text);
         changed.erase(changed.find(u'\n') + 30, 1);
         return changed;
     },
     false},
    {"JoinedWithSpaces",
     [](const std::string& text) { return fromSymbols(joined(linesOf(text), " ")); }, false},
};

class SealMailTest : public testing::TestWithParam<MailDamage> {};

TEST_P(SealMailTest, IsMendedExactlyOrRefused) {
    const MailDamage& damage = GetParam();
    std::u16string plaintext;
    // Four copies with a space each and the closing sentence make 688 characters, so at 64 to a
    // line the body has at least eleven lines, and damage at line ends occurs many times over.
    for (int index = 0; index < 4; ++index)
        plaintext += letter + u" ";
    plaintext += u"It's cold, isn't it?";
    const std::string cyphertext = sealed(plaintext);
    const DecryptResult result = decryptMessage(key, damage.make(cyphertext));
    if (result.seal == SealState::whole || result.seal == SealState::mended) {
        EXPECT_EQ(result.plaintext, plaintext);
    } else {
        // A refusal has to say broken: reporting no seal, or a lost first or check line, would be
        // a failure.
        EXPECT_EQ(result.seal, SealState::broken);
    }
    if (damage.mended) {
        EXPECT_TRUE(result.seal == SealState::whole || result.seal == SealState::mended)
            << static_cast<int>(result.seal);
    }
}

INSTANTIATE_TEST_SUITE_P(Mail, SealMailTest, testing::ValuesIn(mailDamage), caseName<MailDamage>);

TEST(Seal, ASpaceTrimmedFromTheBodysEndIsPutBack) {
    // An indicator under which the body ends in a space, which a mail program trims.
    std::string cyphertext;
    // The body's last symbol depends on the indicator and is a space about once in 91 draws, so
    // 5000 tries all but surely find one. The loop stops at the first.
    for (int tries = 0; tries < 5000 && cyphertext.empty(); ++tries) {
        const std::string candidate = sealMessage("a shared key", toUtf8(letter), drawIndicator());
        const std::vector<std::string> lines = linesOf(candidate);
        if (lines[lines.size() - 2].ends_with(' '))
            cyphertext = candidate;
    }
    ASSERT_FALSE(cyphertext.empty());
    std::vector<std::string> lines = linesOf(cyphertext);
    lines[lines.size() - 2].pop_back();
    const DecryptResult result = decryptMessage(key, fromSymbols(joined(lines, "\n")));
    EXPECT_EQ(result.seal, SealState::mended);
    EXPECT_EQ(result.plaintext, letter);
}

// The check decides: a plain cyphertext made to begin as a seal does is read as plain.
TEST(Seal, APlainCyphertextIsNeverTakenForASealedOne) {
    const std::string header = std::string(sealLabel) + " 0123456789abcdef";
    clsCoder coder;
    coder.newCoding("a shared key");
    // Decrypting the wanted header gives the plaintext that encrypts to it under the same key. The
    // letters after it supply a body, and the ASSERT below confirms that the cyphertext does begin
    // like a seal.
    std::u16string plaintext = fromSymbols(coder.decrypt(header));
    for (int index = 0; index < 4; ++index)
        plaintext += u" " + letter;
    const EncryptResult plain = encryptMessage(key, plaintext);
    ASSERT_TRUE(plain.cyphertext.starts_with(header));
    const DecryptResult result = decryptMessage(key, fromSymbols(plain.cyphertext));
    EXPECT_EQ(result.seal, SealState::none);
    EXPECT_EQ(result.plaintext, plaintext);
    // An ordinary plain cyphertext, without the contrived beginning, has to be told as unsealed
    // too.
    EXPECT_EQ(decryptMessage(key, fromSymbols(encryptMessage(key, letter).cyphertext)).seal,
              SealState::none);
}

TEST(Seal, SealingLeavesTheReuseWatchOut) {
    KeyReuseWatch watch({1, 2});
    EXPECT_EQ(encryptMessage(key, u"first", &watch).reuse, KeyReuse::firstMessage);
    // A different message under the same key, yet not reported as reuse, because a seal's
    // indicator gives it a keystream of its own. The unsealed fourth message is still compared
    // with the first one, so the watch has kept its memory across the two seals.
    EXPECT_EQ(encryptMessage(key, u"second", &watch, true).reuse, KeyReuse::firstMessage);
    EXPECT_EQ(encryptMessage(key, u"third", &watch, true).reuse, KeyReuse::firstMessage);
    EXPECT_EQ(encryptMessage(key, u"fourth", &watch).reuse, KeyReuse::otherMessage);
}

} // namespace
