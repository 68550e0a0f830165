#include "findings.h"

#include "decryptNotice.h"
#include "encryptNotice.h"
#include "message.h"
#include "mistakenPress.h"
#include "replacement.h"
#include "secureWipe.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace webFindings {

namespace {

using textRules::CharacterKind;

// The script's names for the kinds, which it keys its wording on.
const char* kindName(CharacterKind kind) {
    switch (kind) {
    case CharacterKind::lineBreak:
        return "lineBreak";
    case CharacterKind::tab:
        return "tab";
    case CharacterKind::accentedLetter:
        return "accentedLetter";
    case CharacterKind::otherLetter:
        return "otherLetter";
    case CharacterKind::quotationMark:
        return "quotationMark";
    case CharacterKind::dash:
        return "dash";
    case CharacterKind::space:
        return "space";
    case CharacterKind::asciiSymbol:
        return "asciiSymbol";
    case CharacterKind::punctuation:
        return "punctuation";
    case CharacterKind::symbol:
        return "symbol";
    case CharacterKind::control:
        return "control";
    }
    return "symbol";
}

// Writes the findings, a plaintext among them, into one buffer. Reserved for the common case
// (the text in ASCII); when an escaped character or a long list outgrows it, the text so far is
// copied into a larger buffer and the smaller one wiped before it is freed, so no copy of the
// plaintext is left behind in memory given back.
class JsonWriter {
public:
    explicit JsonWriter(std::size_t expectedSize) { out.reserve(expectedSize + 256); }
    ~JsonWriter() { secureWipe(out); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonWriter& raw(std::string_view text) {
        append(text);
        return *this;
    }
    JsonWriter& number(std::uint64_t value) {
        // By hand: std::to_string and printf would bring the C library's formatting into the
        // page's module, a few kilobytes for nothing but digits.
        char digits[24];
        char* end = digits + sizeof digits;
        char* start = end;
        do {
            *--start = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        append(std::string_view(start, static_cast<std::size_t>(end - start)));
        return *this;
    }
    JsonWriter& boolean(bool value) { return raw(value ? "true" : "false"); }
    // The engine's texts are its symbols, space to 'z', and the line breaks of a laid-out
    // cyphertext: of them only the quotation mark, the backslash and the line break need
    // escaping.
    JsonWriter& symbols(std::string_view text) {
        append('"');
        for (const char character : text) {
            if (character == '\n') {
                append("\\n");
                continue;
            }
            if (character == '"' || character == '\\')
                append('\\');
            append(character);
        }
        append('"');
        return *this;
    }
    // A text of any characters, as the JSON escapes that keep it ASCII.
    JsonWriter& text(std::u16string_view units) {
        append('"');
        for (const char16_t unit : units) {
            if (unit == u'"' || unit == u'\\') {
                append('\\');
                append(static_cast<char>(unit));
            } else if (unit >= 0x20 && unit < 0x7F) {
                append(static_cast<char>(unit));
            } else {
                constexpr char hex[] = "0123456789abcdef";
                char escape[6] = {'\\', 'u'};
                for (int digit = 0; digit < 4; ++digit)
                    escape[2 + digit] = hex[(unit >> (12 - 4 * digit)) & 0xF];
                append(std::string_view(escape, sizeof escape));
            }
        }
        append('"');
        return *this;
    }
    std::string take() { return std::move(out); }

private:
    void append(char character) {
        if (out.size() == out.capacity())
            grow(1);
        out.push_back(character);
    }
    [[gnu::noinline]] void append(std::string_view piece) {
        if (piece.size() > out.capacity() - out.size())
            grow(piece.size());
        out.append(piece);
    }
    // Out of line, as the append of a piece is: seldom, and the page's module stays small.
    [[gnu::noinline]] void grow(std::size_t more) {
        reserveWiping(out, std::max(out.capacity() * 2, out.size() + more));
    }

    std::string out;
};

const char* mendName(textRules::MendKind kind) {
    switch (kind) {
    case textRules::MendKind::typographic:
        return "typographic";
    case textRules::MendKind::lostCharacter:
        return "lostCharacter";
    case textRules::MendKind::extraCharacter:
        return "extraCharacter";
    case textRules::MendKind::changedCharacter:
        return "changedCharacter";
    case textRules::MendKind::wrappedSpace:
        return "wrappedSpace";
    case textRules::MendKind::trimmedSpace:
        return "trimmedSpace";
    case textRules::MendKind::replyQuote:
        return "replyQuote";
    }
    return "extraCharacter";
}

const char* readingName(textRules::Reading reading) {
    switch (reading) {
    case textRules::Reading::text:
        return "text";
    case textRules::Reading::noise:
        return "noise";
    case textRules::Reading::tooShort:
        return "tooShort";
    }
    return "tooShort";
}

void writePlace(JsonWriter& json, const textRules::TextPlace& place) {
    json.raw("[").number(place.start).raw(",").number(place.length).raw("]");
}

// [[start, length], ...]
void writePlaces(JsonWriter& json, const std::vector<textRules::TextPlace>& places) {
    json.raw("[");
    bool firstPlace = true;
    for (const textRules::TextPlace& place : places) {
        if (!firstPlace)
            json.raw(",");
        writePlace(json, place);
        firstPlace = false;
    }
    json.raw("]");
}

void writeKey(JsonWriter& json, const textRules::KeyCheck& key) {
    // Counts only: which characters of the key went unused, or where, is the key itself.
    json.raw("\"key\":{\"characters\":")
        .number(key.characters)
        .raw(",\"unused\":")
        .number(key.unused)
        .raw(",\"usable\":")
        .boolean(key.usable())
        .raw("}");
}

void writeScan(JsonWriter& json, const textRules::TextScan& scan) {
    json.raw("\"scan\":{\"leftOut\":")
        .number(scan.leftOut)
        .raw(",\"foreign\":")
        .number(scan.foreign())
        .raw(",\"groups\":[");
    bool firstGroup = true;
    for (const textRules::LeftOutGroup& group : scan.groups) {
        json.raw(firstGroup ? "{\"kind\":\"" : ",{\"kind\":\"")
            .raw(kindName(group.kind))
            .raw("\",\"count\":")
            .number(group.count)
            .raw(",\"characters\":[");
        bool firstCharacter = true;
        for (const textRules::LeftOutCharacter& character : group.characters) {
            json.raw(firstCharacter ? "[" : ",[")
                .number(character.character)
                .raw(",")
                .number(character.count)
                .raw("]");
            firstCharacter = false;
        }
        json.raw("]}");
        firstGroup = false;
    }
    // Where the characters left out are (all but line breaks, up to the rules' limit), which
    // the page marks in the box and whose first a click on the notice leads to.
    json.raw("],\"places\":");
    writePlaces(json, scan.places);
    json.raw("}");
}

const char* sealName(textRules::SealState seal) {
    switch (seal) {
    case textRules::SealState::none:
        return "none";
    case textRules::SealState::whole:
        return "whole";
    case textRules::SealState::mended:
        return "mended";
    case textRules::SealState::broken:
        return "broken";
    case textRules::SealState::checkLost:
        return "checkLost";
    case textRules::SealState::firstLineLost:
        return "firstLineLost";
    }
    return "none";
}

const char* reuseName(textRules::KeyReuse reuse) {
    switch (reuse) {
    case textRules::KeyReuse::firstMessage:
        return "firstMessage";
    case textRules::KeyReuse::sameMessage:
        return "sameMessage";
    case textRules::KeyReuse::otherMessage:
        return "otherMessage";
    }
    return "firstMessage";
}

// What a notice says (its parts, one bit each in the order the rules give them), whether it
// warns or speaks of the key, where it leads (the rules' lead, as its number) and what it
// highlights, as the rules decide it: "notice":{...}, its brace left open for the fields that only
// one press's notice has.
void openNotice(JsonWriter& json, std::uint32_t said, bool warning, bool aboutKey, int lead,
                const std::vector<textRules::TextPlace>& places) {
    json.raw("\"notice\":{\"said\":").number(said).raw(",\"warning\":").boolean(warning);
    json.raw(",\"aboutKey\":")
        .boolean(aboutKey)
        .raw(",\"lead\":")
        .number(static_cast<std::uint64_t>(lead));
    json.raw(",\"places\":");
    writePlaces(json, places);
}

} // namespace

namespace {

// An Encrypt's findings, inside the braces of the object they are written into.
void writeEncryption(JsonWriter& json, const textRules::EncryptResult& result,
                     std::u16string_view cyphertextBefore, std::size_t replaced = 0) {
    writeKey(json, result.key);
    json.raw(",\"encrypted\":").boolean(result.encrypted).raw(",\"text\":");
    json.symbols(result.cyphertext).raw(",");
    json.raw("\"reuse\":\"").raw(reuseName(result.reuse)).raw("\",\"strength\":{\"estimated\":");
    // Whole seconds are enough for "in about 3 days".
    json.boolean(result.strength.estimated).raw(",\"seconds\":");
    json.number(static_cast<std::uint64_t>(std::min(result.strength.seconds, 1e18))).raw("},");
    writeScan(json, result.plaintext);
    json.raw(",\"sealed\":").boolean(result.sealed).raw(",");
    const textRules::EncryptNotice notice = textRules::noticeEncryption(
        result, textRules::judgeEncryptPress(result, cyphertextBefore), replaced);
    openNotice(json, notice.said, notice.warning, notice.aboutKey, static_cast<int>(notice.lead),
               notice.plaintextPlaces);
    // Whether the page can offer to replace what was left out by plain forms.
    json.raw(",\"replaceable\":").boolean(notice.offersReplacement).raw("}");
}

// What a Decrypt's notice says, and in the plaintext box the places it cannot vouch for.
void writeNotice(JsonWriter& json, const textRules::DecryptNotice& notice) {
    openNotice(json, notice.said, notice.warning, notice.aboutKey, static_cast<int>(notice.lead),
               notice.cyphertextPlaces);
    json.raw(",\"fromLine\":").number(notice.fromLine).raw(",\"doubted\":");
    writePlaces(json, notice.doubtedPlaintext);
    json.raw("}");
}

// A tag is ASCII; anything else in it names no language the rules know.
std::string languageTag(std::u16string_view language) {
    std::string tag;
    for (const char16_t unit : language)
        tag.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    return tag;
}

} // namespace

std::string encryptFindings(std::u16string_view key, std::u16string_view plaintext,
                            textRules::KeyReuseWatch* watch, std::u16string_view cyphertextBefore,
                            bool seal) {
    // The cyphertext comes laid out in lines that survive mail and chat.
    const textRules::EncryptResult result = textRules::encryptMessage(key, plaintext, watch, seal);
    JsonWriter json(result.cyphertext.size());
    json.raw("{");
    writeEncryption(json, result, cyphertextBefore);
    return json.raw("}").take();
}

std::string decryptFindings(std::u16string_view key, std::u16string_view cyphertext,
                            std::u16string_view plaintextBefore, bool capsLockOn) {
    // Mended where mail and chat put the keystream out of step; a clean cyphertext gives
    // exactly the cipher's decryption.
    const textRules::DecryptResult result = textRules::decryptMessage(key, cyphertext);
    JsonWriter json(result.plaintext.size());
    json.raw("{");
    writeKey(json, result.key);
    json.raw(",\"text\":").text(result.plaintext);
    // Mended, the page puts the exact decryption in the box first, for undo to give back.
    if (!result.mends.empty())
        json.raw(",\"exact\":").symbols(result.exact);
    json.raw(",\"reading\":\"");
    json.raw(readingName(result.reading)).raw("\",\"mends\":[");
    // Each mend's kind, for the notice's words; the places to mark are the notice's.
    bool firstMend = true;
    for (const textRules::Mend& mend : result.mends) {
        json.raw(firstMend ? "\"" : ",\"").raw(mendName(mend.kind)).raw("\"");
        firstMend = false;
    }
    json.raw("],\"unreadable\":").number(result.unreadable.size());
    json.raw(",\"uncertain\":").number(result.uncertain.size());
    json.raw(",");
    writeScan(json, result.cyphertext);
    json.raw(",\"seal\":\"").raw(sealName(result.seal)).raw("\"");
    json.raw(",\"readsAsMessage\":").boolean(textRules::readsAsMessage(result));
    const textRules::DecryptPress press =
        textRules::judgeDecryptPress(result, plaintextBefore, capsLockOn);
    // What the notice says of the press is in the notice; the offer to move the plaintext box's
    // text is the page's own.
    json.raw(",\"press\":{\"cyphertextInPlaintextBox\":").boolean(press.cyphertextInPlaintextBox);
    json.raw("},");
    writeNotice(json, textRules::noticeDecryption(result, press, cyphertext));
    return json.raw("}").take();
}

std::string replaceFindings(std::u16string_view key, std::u16string_view plaintext,
                            textRules::KeyReuseWatch* watch, std::u16string_view cyphertextBefore,
                            std::u16string_view language, bool seal) {
    const std::string tag = languageTag(language);
    textRules::ReplacedEncryption replaced =
        textRules::replaceAndEncrypt(key, plaintext, tag, watch, seal);
    JsonWriter json(replaced.result.cyphertext.size() + replaced.text.size());
    json.raw("{");
    writeEncryption(json, replaced.result, cyphertextBefore, replaced.replaced);
    json.raw(",\"replacement\":{\"text\":").text(replaced.text).raw(",\"replaced\":");
    secureWipe(replaced.text);
    json.number(replaced.replaced).raw(",\"forms\":[");
    // Each distinct character that was replaced, with its plain form, in the order the text
    // first has them: what the page says it replaced.
    bool first = true;
    const textRules::TextScan scan = textRules::scanText(plaintext);
    for (const textRules::LeftOutGroup& group : scan.groups)
        for (const textRules::LeftOutCharacter& left : group.characters)
            if (const std::optional<std::string_view> form =
                    textRules::plainForm(left.character, scan, tag)) {
                json.raw(first ? "[" : ",[")
                    .number(left.character)
                    .raw(",")
                    .symbols(*form)
                    .raw("]");
                first = false;
            }
    return json.raw("]}}").take();
}

} // namespace webFindings
