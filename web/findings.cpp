#include "findings.h"

#include "message.h"

#include <cstddef>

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

class JsonWriter {
public:
    explicit JsonWriter(std::size_t expectedSize) { out.reserve(expectedSize + 256); }

    JsonWriter& raw(std::string_view text) {
        out += text;
        return *this;
    }
    JsonWriter& number(std::size_t value) {
        out += std::to_string(value);
        return *this;
    }
    JsonWriter& boolean(bool value) { return raw(value ? "true" : "false"); }
    // The engine's texts are its symbols, space to 'z': of them only the quotation mark and
    // the backslash need escaping.
    JsonWriter& symbols(std::string_view text) {
        out += '"';
        for (const char character : text) {
            if (character == '"' || character == '\\')
                out += '\\';
            out += character;
        }
        out += '"';
        return *this;
    }
    std::string take() { return std::move(out); }

private:
    std::string out;
};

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
    // The page moves the cursor to the first character left out; the rest stay here.
    json.raw("],\"first\":");
    if (scan.places.empty())
        json.raw("null");
    else
        json.raw("[")
            .number(scan.places.front().start)
            .raw(",")
            .number(scan.places.front().length)
            .raw("]");
    json.raw("}");
}

} // namespace

std::string encryptFindings(std::u16string_view key, std::u16string_view plaintext) {
    const textRules::EncryptResult result = textRules::encryptMessage(key, plaintext);
    JsonWriter json(result.cyphertext.size());
    json.raw("{");
    writeKey(json, result.key);
    json.raw(",\"encrypted\":").boolean(result.encrypted).raw(",\"text\":");
    json.symbols(result.cyphertext).raw(",");
    writeScan(json, result.plaintext);
    return json.raw("}").take();
}

std::string decryptFindings(std::u16string_view key, std::u16string_view cyphertext) {
    const textRules::DecryptResult result = textRules::decryptMessage(key, cyphertext);
    JsonWriter json(result.plaintext.size());
    json.raw("{");
    writeKey(json, result.key);
    json.raw(",\"text\":").symbols(result.plaintext).raw(",");
    writeScan(json, result.cyphertext);
    return json.raw("}").take();
}

} // namespace webFindings
