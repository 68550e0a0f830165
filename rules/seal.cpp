#include "seal.h"

#include "alphabet.h"
#include "clsCoder.h"
#include "cyphertextLayout.h"
#include "randomSource.h"
#include "secureWipe.h"
#include "sipHash.h"
#include "unicodeText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace textRules {

namespace {

constexpr std::string_view lettersAndDigits =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
static_assert(lettersAndDigits.size() == 62);

// Keys the check's deck after the key and the indicator. An indicator is letters and digits
// only, so no body is ever keyed as the check's deck is.
constexpr std::string_view checkSeparator = "/seal check/";
// How many outputs of the check's deck make its 128-bit key: 40 values of 1..91 carry some
// 260 bits, pressed into two SipHash outputs under fixed, public keys.
constexpr std::size_t checkKeyOutputs = 40;
constexpr std::array<std::uint64_t, 2> firstHalfKey = {0x7665'6c64'7261'6d6fULL,
                                                       0x2073'6561'6c20'6b31ULL};
constexpr std::array<std::uint64_t, 2> secondHalfKey = {0x7665'6c64'7261'6d6fULL,
                                                        0x2073'6561'6c20'6b32ULL};

bool isLetterOrDigit(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= U'A' && character <= U'Z') ||
           (character >= U'a' && character <= U'z');
}

// The engine's part, in a frame of its own, so that what its moves leave on the stack lies
// below the caller and is wiped there.
[[gnu::noinline]] std::string runCoder(const std::string& keySymbols, std::string_view text,
                                       bool encrypting) {
    clsCoder coder;
    coder.newCoding(keySymbols);
    return encrypting ? coder.encrypt(text) : coder.decrypt(text);
}

[[gnu::noinline]] std::array<std::uint64_t, 2> checkKey(std::string_view keySymbols,
                                                        std::string_view indicator) {
    std::string deckKey;
    deckKey.reserve(keySymbols.size() + indicator.size() + checkSeparator.size());
    deckKey.append(keySymbols).append(indicator).append(checkSeparator);
    // Encrypting 'z' (value 91) gives each keystream value as the symbol of that value.
    std::string outputs = runCoder(deckKey, std::string(checkKeyOutputs, 'z'), true);
    const std::array<std::uint64_t, 2> key = {sipHash24(firstHalfKey, outputs),
                                              sipHash24(secondHalfKey, outputs)};
    secureWipe(deckKey);
    secureWipe(outputs);
    return key;
}

// Whether two checks are the same, in a time that does not tell how much of them is.
bool sameCheck(std::string_view given, std::string_view expected) {
    if (given.size() != expected.size())
        return false;
    unsigned difference = 0;
    for (std::size_t index = 0; index < given.size(); ++index)
        difference |=
            static_cast<unsigned char>(given[index]) ^ static_cast<unsigned char>(expected[index]);
    return difference == 0;
}

// A line of the box, and its content: without the reply marks and the spaces that mail puts
// before it, nor the spaces after it.
struct Line {
    std::size_t start;
    std::size_t end;
    std::size_t contentStart;
    std::size_t contentEnd;
    bool blank() const { return contentStart == contentEnd; }
};

bool isLineBreak(char16_t unit) {
    return unit == u'\n' || unit == u'\r' || unit == 0x85 || unit == 0x2028 || unit == 0x2029;
}

bool isEdgeSpace(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == 0xA0;
}

// The line that starts at `start`.
template <typename Unit> Line lineFrom(std::basic_string_view<Unit> text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && !isLineBreak(text[end]))
        ++end;
    Line line{start, end, start, end};
    while (line.contentStart < end &&
           (isEdgeSpace(text[line.contentStart]) || text[line.contentStart] == u'>'))
        ++line.contentStart;
    while (line.contentEnd > line.contentStart && isEdgeSpace(text[line.contentEnd - 1]))
        --line.contentEnd;
    return line;
}

// Where the line after `line` starts, which is not the last.
template <typename Unit>
std::size_t nextLineStart(std::basic_string_view<Unit> text, const Line& line) {
    const std::size_t end = line.end;
    return end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
}

template <typename Unit> std::vector<Line> linesOf(std::basic_string_view<Unit> text) {
    std::vector<Line> lines;
    for (std::size_t start = 0;;) {
        lines.push_back(lineFrom(text, start));
        if (lines.back().end == text.size())
            break;
        start = nextLineStart(text, lines.back());
    }
    return lines;
}

template <typename Unit> bool allLettersAndDigits(std::basic_string_view<Unit> text) {
    return std::all_of(text.begin(), text.end(),
                       [](Unit unit) { return isLetterOrDigit(unitValue(unit)); });
}

template <typename Unit> std::string ascii(std::basic_string_view<Unit> text) {
    return std::string(text.begin(), text.end());
}

// Where the indicator ends in a line whose content starts with the label, a space or more and
// the indicator; nothing when it does not.
template <typename Unit>
std::optional<std::size_t> indicatorEnd(std::basic_string_view<Unit> text, const Line& line) {
    const std::basic_string_view<Unit> content =
        text.substr(line.contentStart, line.contentEnd - line.contentStart);
    if (content.size() < sealLabel.size() + 1 + indicatorLength)
        return std::nullopt;
    // Unit by unit: the label's chars against the box's UTF-16 units.
    for (std::size_t index = 0; index < sealLabel.size(); ++index)
        if (unitValue(content[index]) != unitValue(sealLabel[index]))
            return std::nullopt;
    std::size_t at = sealLabel.size();
    if (!isEdgeSpace(content[at]))
        return std::nullopt;
    while (at < content.size() && isEdgeSpace(content[at]))
        ++at;
    if (content.size() - at < indicatorLength ||
        !allLettersAndDigits(content.substr(at, indicatorLength)))
        return std::nullopt;
    // An indicator is followed by the end of its line, or by the body where lines were joined.
    return line.contentStart + at + indicatorLength;
}

// A body with the reply marks taken from its line starts ('>' with an optional space after it,
// as often as it comes), and where they stood. No body line starts with '>' or a space but the
// first, so taken from every line they are all a reply added.
struct Unquoted {
    std::string symbols;
    std::vector<Mend> mends;
};

template <typename Unit>
std::optional<Unquoted> withoutReplyMarks(std::basic_string_view<Unit> body, std::size_t offset) {
    Unquoted unquoted;
    unquoted.symbols.reserve(body.size());
    bool lineStart = true;
    for (std::size_t index = 0; index < body.size();) {
        if (lineStart && body[index] == u'>') {
            const std::size_t start = index;
            while (index < body.size() && body[index] == u'>') {
                ++index;
                if (index < body.size() && body[index] == u' ')
                    ++index;
            }
            unquoted.mends.push_back({MendKind::replyQuote,
                                      {offset + start, index - start},
                                      {unquoted.symbols.size(), 0}});
            lineStart = false;
            continue;
        }
        lineStart = isLineBreak(body[index]);
        if (isSymbol(unitValue(body[index])))
            unquoted.symbols.push_back(static_cast<char>(body[index]));
        ++index;
    }
    if (unquoted.mends.empty())
        return std::nullopt;
    return unquoted;
}

// The body's places in the cyphertext, counted from the whole cyphertext's start.
void shiftPlaces(MendedDecryption& body, std::size_t bodyStart) {
    for (Mend& each : body.mends)
        each.cyphertext.start += bodyStart;
    for (std::vector<MarkedPlace>* places : {&body.unreadable, &body.uncertain})
        for (MarkedPlace& place : *places)
            place.cyphertext.start += bodyStart;
}

// The body's decryption, mended or as it stands.
template <typename Unit>
MendedDecryption decryptBody(const std::string& bodyKey, std::basic_string_view<Unit> body,
                             bool mend) {
    MendedDecryption decrypted;
    if (mend) {
        decrypted = decryptMended(bodyKey, body);
    } else {
        decrypted.exact = runCoder(bodyKey, scanText(body).symbols, false);
        decrypted.reading = judgeText(decrypted.exact);
    }
    wipeStack();
    return decrypted;
}

} // namespace

std::string drawIndicator() {
    std::string indicator;
    indicator.reserve(indicatorLength);
    std::array<unsigned char, 32> bytes{};
    while (indicator.size() < indicatorLength) {
        fillRandom(bytes.data(), bytes.size());
        // 248 is four times 62: a byte below it gives each letter and digit alike.
        for (const unsigned char byte : bytes)
            if (byte < 248 && indicator.size() < indicatorLength)
                indicator.push_back(lettersAndDigits[byte % 62]);
    }
    secureWipe(bytes.data(), bytes.size());
    return indicator;
}

std::string drawIndicatorFor(std::string_view keySymbols, std::string_view messageSymbols) {
    // The body's first line follows the first line of the seal, so like every inner line it may
    // not start with what mail, chat or Markdown act on (a space, '>', "From ", a list's mark);
    // its first symbols are what the keystream under the indicator makes of the message's first
    // ones, and another indicator gives others. The body shows its first symbols anyway, so the
    // choice tells nobody anything.
    const std::string_view first = messageSymbols.substr(0, 16);
    for (;;) {
        std::string indicator = drawIndicator();
        std::string bodyKey(keySymbols);
        bodyKey.append(indicator);
        std::string start = runCoder(bodyKey, first, true);
        secureWipe(bodyKey);
        wipeStack();
        const bool good = startsLineWell(start);
        secureWipe(start);
        if (good)
            return indicator;
    }
}

std::string sealCheck(std::string_view keySymbols, std::string_view indicator,
                      std::string_view messageSymbols) {
    std::array<std::uint64_t, 2> key = checkKey(keySymbols, indicator);
    wipeStack();
    // The indicator has a fixed length, so what it covers and what the message does cannot
    // be shifted between them.
    std::string head(indicator);
    head.push_back('\n');
    std::uint64_t check = sipHash24(key, head, messageSymbols);
    secureWipe(key.data(), sizeof key);
    std::string written(sealCheckLength, '0');
    for (std::size_t place = sealCheckLength; place-- > 0;) {
        written[place] = lettersAndDigits[check % 62];
        check /= 62;
    }
    return written;
}

std::string sealMessage(std::string_view keySymbols, std::string_view messageSymbols,
                        std::string_view indicator) {
    std::string bodyKey(keySymbols);
    bodyKey.append(indicator);
    const std::string body = runCoder(bodyKey, messageSymbols, true);
    secureWipe(bodyKey);
    wipeStack();
    const std::string check = sealCheck(keySymbols, indicator, messageSymbols);
    std::string sealed;
    sealed.reserve(sealLabel.size() + indicator.size() + body.size() + body.size() / 48 +
                   check.size() + 4);
    sealed.append(sealLabel).append(1, ' ').append(indicator).append(1, '\n');
    if (!body.empty())
        sealed.append(layOutCyphertext(body)).append(1, '\n');
    sealed.append(check);
    return sealed;
}

SealedDecryption::~SealedDecryption() {
    secureWipe(body.exact);
    secureWipe(body.mended);
}

namespace {

template <typename Unit>
SealedDecryption openUnits(std::string_view keySymbols, std::basic_string_view<Unit> cyphertext,
                           bool mend) {
    SealedDecryption result;
    // A plain cyphertext is told by its first line that is not blank, without reading the lines
    // of a long text.
    for (std::size_t start = 0;;) {
        const Line line = lineFrom(cyphertext, start);
        if (!line.blank() && !indicatorEnd(cyphertext, line))
            return result;
        if (!line.blank() || line.end == cyphertext.size())
            break;
        start = nextLineStart(cyphertext, line);
    }
    const std::vector<Line> lines = linesOf(cyphertext);
    const auto header =
        std::find_if(lines.begin(), lines.end(), [](const Line& line) { return !line.blank(); });
    if (header == lines.end())
        return result;
    const std::optional<std::size_t> headerEnd = indicatorEnd(cyphertext, *header);
    if (!headerEnd)
        return result;
    const std::string indicator =
        ascii(cyphertext.substr(*headerEnd - indicatorLength, indicatorLength));
    const bool joinedToHeader = *headerEnd < header->contentEnd;

    // The body runs from the header to the check, the last line's letters and digits; where
    // the check was joined to the body's last line, the last sealCheckLength of them.
    std::size_t bodyStart =
        joinedToHeader ? *headerEnd : std::min(cyphertext.size(), header->end + 1);
    if (!joinedToHeader && header->end < cyphertext.size() && cyphertext[header->end] == u'\r' &&
        header->end + 1 < cyphertext.size() && cyphertext[header->end + 1] == u'\n')
        bodyStart = header->end + 2;
    std::size_t bodyEnd = cyphertext.size();
    std::optional<std::string> check;
    // Whether the check was taken from the end of the body's last line, where lines were joined.
    bool joinedCheck = false;
    const auto last =
        std::find_if(lines.rbegin(), lines.rend(), [](const Line& line) { return !line.blank(); });
    const bool lastIsHeader = &*last == &*header;
    const std::size_t lastFrom = lastIsHeader ? *headerEnd : last->contentStart;
    const std::basic_string_view<Unit> lastContent =
        cyphertext.substr(lastFrom, last->contentEnd - std::min(lastFrom, last->contentEnd));
    if (!lastIsHeader && lastContent.size() == sealCheckLength &&
        allLettersAndDigits(lastContent)) {
        check = ascii(lastContent);
        bodyEnd = last->start;
    } else if (lastContent.size() > sealCheckLength &&
               allLettersAndDigits(lastContent.substr(lastContent.size() - sealCheckLength))) {
        check = ascii(lastContent.substr(lastContent.size() - sealCheckLength));
        joinedCheck = true;
        bodyEnd = last->contentEnd - sealCheckLength;
        // Lines joined with a space between them: the space is the join's, not the body's.
        while (bodyEnd > bodyStart && isEdgeSpace(cyphertext[bodyEnd - 1]))
            --bodyEnd;
    }
    bodyStart = std::min(bodyStart, bodyEnd);
    const std::basic_string_view<Unit> body = cyphertext.substr(bodyStart, bodyEnd - bodyStart);

    std::string bodyKey(keySymbols);
    bodyKey.append(indicator);
    result.body = decryptBody(bodyKey, body, mend);
    shiftPlaces(result.body, bodyStart);

    if (!check) {
        secureWipe(bodyKey);
        result.state = SealState::checkLost;
        return result;
    }
    const auto holds = [&](std::string_view symbols) {
        ++result.readings;
        return sameCheck(*check, sealCheck(keySymbols, indicator, symbols));
    };
    // A reply's marks taken away exactly, whatever the mender made of them.
    const auto takeReplyMarksAway = [&] {
        std::optional<Unquoted> unquoted = withoutReplyMarks(body, bodyStart);
        if (!unquoted)
            return false;
        std::string reading = runCoder(bodyKey, unquoted->symbols, false);
        wipeStack();
        const bool held = holds(reading);
        if (held) {
            secureWipe(result.body.mended);
            result.body.mended = reading;
            result.body.mends = std::move(unquoted->mends);
        }
        secureWipe(reading);
        secureWipe(unquoted->symbols);
        return held;
    };
    if (holds(result.body.exact)) {
        // What the cipher gives for the symbols as they stand is what was sealed: any mend
        // would be wrong.
        if (!result.body.mends.empty()) {
            secureWipe(result.body.mended);
            result.body.mended.clear();
            result.body.mends.clear();
        }
        result.state = SealState::whole;
    } else if (takeReplyMarksAway()) {
        result.state = SealState::mended;
    } else if (!result.body.mends.empty() &&
               std::find(result.body.mended.begin(), result.body.mended.end(), lostMarkByte) ==
                   result.body.mended.end() &&
               holds(result.body.mended)) {
        result.state = SealState::mended;
    } else {
        // A space at the body's very end has no line to shelter it, and mail trims it.
        result.state = SealState::broken;
        std::string symbols = scanText(body).symbols;
        symbols.append(3, ' ');
        std::string longer = runCoder(bodyKey, symbols, false);
        wipeStack();
        for (std::size_t spaces = 1; spaces <= 3; ++spaces) {
            const std::string_view reading(longer.data(), longer.size() - 3 + spaces);
            if (holds(reading)) {
                secureWipe(result.body.mended);
                result.body.mended = reading;
                result.body.mends = {{MendKind::trimmedSpace,
                                      {bodyEnd, 0},
                                      {result.body.mended.size() - spaces, spaces}}};
                result.state = SealState::mended;
                break;
            }
        }
        secureWipe(symbols);
        secureWipe(longer);
    }
    if (result.state == SealState::mended)
        result.body.reading = judgeText(result.body.mended);
    // The check vouches for every place of a message it holds for.
    if (result.state == SealState::whole || result.state == SealState::mended) {
        result.body.unreadable.clear();
        result.body.uncertain.clear();
    }
    // Letters and digits at the end of a last line of the body's that are no check: the check
    // line was lost (a whole text joined into one line keeps its check at its end).
    if (result.state == SealState::broken && joinedCheck && !lastIsHeader) {
        const std::basic_string_view<Unit> whole =
            cyphertext.substr(bodyStart, last->contentEnd - std::min(bodyStart, last->contentEnd));
        secureWipe(result.body.exact);
        secureWipe(result.body.mended);
        result.body = decryptBody(bodyKey, whole, mend);
        shiftPlaces(result.body, bodyStart);
        result.state = SealState::checkLost;
    }
    secureWipe(bodyKey);
    return result;
}

template <typename Unit> bool endsInCheck(std::basic_string_view<Unit> cyphertext) {
    const std::vector<Line> lines = linesOf(cyphertext);
    const auto last =
        std::find_if(lines.rbegin(), lines.rend(), [](const Line& line) { return !line.blank(); });
    if (last == lines.rend())
        return false;
    const std::basic_string_view<Unit> content =
        cyphertext.substr(last->contentStart, last->contentEnd - last->contentStart);
    return content.size() == sealCheckLength && allLettersAndDigits(content);
}

} // namespace

SealedDecryption openSeal(std::string_view keySymbols, std::u16string_view cyphertext, bool mend) {
    return openUnits(keySymbols, cyphertext, mend);
}

SealedDecryption openSeal(std::string_view keySymbols, std::string_view asciiCyphertext,
                          bool mend) {
    return openUnits(keySymbols, asciiCyphertext, mend);
}

bool endsInSealCheck(std::u16string_view cyphertext) {
    return endsInCheck(cyphertext);
}

bool endsInSealCheck(std::string_view asciiCyphertext) {
    return endsInCheck(asciiCyphertext);
}

} // namespace textRules
