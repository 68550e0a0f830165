#include "replacement.h"

#include "alphabet.h"
#include "plainFormTable.h"
#include "unicodeText.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace textRules {

namespace {

using plainFormTable::DigraphEntry;
using plainFormTable::Entry;
using plainFormTable::MarkEntry;

enum class LetterCase : std::uint8_t { none = 0, lower = 1, upper = 2 };

template <typename Row, std::size_t size>
const Entry* entryIn(const Row (&table)[size], char32_t character) {
    const auto* const end = std::end(table);
    const auto* const found =
        std::lower_bound(std::begin(table), end, character, [](const Row& row, char32_t wanted) {
            return static_cast<char32_t>(row.character) < wanted;
        });
    return found != end && found->character == character ? &found->form : nullptr;
}

const Entry* entryOf(char32_t character) {
    return character < 0x10000 ? entryIn(plainFormTable::entries, character)
                               : entryIn(plainFormTable::wideEntries, character);
}

template <std::size_t size>
bool holds(const char16_t (&list)[size], char32_t character) {
    return character < 0x10000 && std::binary_search(std::begin(list), std::end(list),
                                                     static_cast<char16_t>(character));
}

template <std::size_t size>
const MarkEntry* markIn(const MarkEntry (&table)[size], char32_t mark, char32_t base) {
    for (const MarkEntry& entry : table)
        if (entry.mark == mark && entry.base == base)
            return &entry;
    return nullptr;
}

std::string_view formAt(std::uint16_t offset, std::uint8_t length) {
    return {plainFormTable::forms + offset, length};
}

std::string_view formOf(const Entry& entry) {
    return formAt(entry.offset, entry.length);
}

// The form of two letters that make one sound, or nothing.
std::optional<std::string_view> digraphOf(char32_t first, char32_t second, bool wordStart,
                                          bool voiced) {
    if (first >= 0x10000 || second >= 0x10000)
        return std::nullopt;
    const auto* const end = std::end(plainFormTable::digraphs);
    const auto* const found = std::lower_bound(
        std::begin(plainFormTable::digraphs), end, std::pair(first, second),
        [](const DigraphEntry& entry, std::pair<char32_t, char32_t> wanted) {
            return std::pair<char32_t, char32_t>(entry.first, entry.second) < wanted;
        });
    if (found == end || found->first != first || found->second != second)
        return std::nullopt;
    const std::size_t which = 2 * static_cast<std::size_t>(wordStart) + (voiced ? 1 : 0);
    return formAt(found->offsets[which], found->lengths[which]);
}

// The languages whose writers spell some plain forms their own way.
struct Writer {
    bool german = false;
    bool danishNorwegian = false;
    bool ukrainian = false;
};

std::string primaryLanguage(std::string_view language) {
    std::string primary;
    for (const char symbol : language) {
        if (symbol == '-' || symbol == '_' || symbol == '.' || symbol == '@')
            break;
        primary.push_back(symbol >= 'A' && symbol <= 'Z' ? static_cast<char>(symbol - 'A' + 'a')
                                                         : symbol);
    }
    return primary;
}

Writer writerOf(std::string_view language) {
    const std::string primary = primaryLanguage(language);
    Writer writer;
    writer.german = primary == "de";
    writer.danishNorwegian = primary == "da" || primary == "nb" || primary == "nn" || primary == "no";
    writer.ukrainian = primary == "uk";
    return writer;
}

Writer writerOf(std::u16string_view text, std::string_view language) {
    Writer writer = writerOf(language);
    // A text with a letter that only Ukrainian writes (і ї є ґ) is Ukrainian, whoever types it.
    for (std::size_t index = 0; !writer.ukrainian && index < text.size(); ++index)
        writer.ukrainian = holds(plainFormTable::ukrainianLetters, text[index]);
    return writer;
}

// The entry of a character under the writer's language, or its own.
const Entry* entryFor(char32_t character, const Writer& writer) {
    const Entry* entry = nullptr;
    if (writer.german)
        entry = entryIn(plainFormTable::germanEntries, character);
    if (!entry && writer.danishNorwegian)
        entry = entryIn(plainFormTable::danishNorwegianEntries, character);
    if (!entry && writer.ukrainian)
        entry = entryIn(plainFormTable::ukrainianEntries, character);
    return entry ? entry : entryOf(character);
}

const MarkEntry* markFor(char32_t mark, char32_t base, const Writer& writer) {
    const MarkEntry* entry = nullptr;
    if (writer.german)
        entry = markIn(plainFormTable::germanMarks, mark, base);
    if (!entry && writer.danishNorwegian)
        entry = markIn(plainFormTable::danishNorwegianMarks, mark, base);
    return entry;
}

// The breaks that the scan counts as line breaks; "\r\n" is read as one.
bool isLineBreak(char32_t character) {
    return character == U'\n' || character == U'\r' || character == 0x85 || character == 0x2028 ||
           character == 0x2029;
}

LetterCase caseOf(char32_t character) {
    if (character >= U'A' && character <= U'Z')
        return LetterCase::upper;
    if (character >= U'a' && character <= U'z')
        return LetterCase::lower;
    if (isSymbol(character))
        return LetterCase::none;
    const Entry* entry = entryOf(character);
    return entry ? static_cast<LetterCase>(entry->letterCase) : LetterCase::none;
}

LetterCase caseBefore(std::u16string_view text, std::size_t index) {
    if (index == 0)
        return LetterCase::none;
    std::size_t start = index - 1;
    // The second half of a surrogate pair reads with its first half.
    if (start > 0 && text[start] >= 0xDC00 && text[start] <= 0xDFFF && text[start - 1] >= 0xD800 &&
        text[start - 1] <= 0xDBFF)
        --start;
    return caseOf(codePointAt(text, start).value);
}

LetterCase caseAt(std::u16string_view text, std::size_t index) {
    return index < text.size() ? caseOf(codePointAt(text, index).value) : LetterCase::none;
}

// Whether a form of several letters is written in capitals: "Zh" for Ж in "Жук" but "ZH" in
// "ЖУК", since a title form inside a word of capitals reads as a typing mistake. A letter
// takes its case from the next letter, or at the end of a word from the one before.
bool inCapitals(std::u16string_view text, std::size_t index, std::size_t units, LetterCase own) {
    const LetterCase before = caseBefore(text, index);
    const LetterCase after = caseAt(text, index + units);
    if (own == LetterCase::upper)
        return after != LetterCase::none ? after == LetterCase::upper : before == LetterCase::upper;
    // A lower-case ß among capitals is how "STRAßE" was written before there was a capital ß.
    return own == LetterCase::lower && before == LetterCase::upper && after == LetterCase::upper;
}

std::size_t letterCount(std::string_view form) {
    return static_cast<std::size_t>(std::count_if(form.begin(), form.end(), [](char symbol) {
        return (symbol >= 'A' && symbol <= 'Z') || (symbol >= 'a' && symbol <= 'z');
    }));
}

// The end of the run of line breaks that starts at index, and how many breaks it holds.
struct BreakRun {
    std::size_t end;
    std::size_t breaks;
};
BreakRun breakRunAt(std::u16string_view text, std::size_t index) {
    BreakRun run{index, 0};
    while (run.end < text.size() && isLineBreak(text[run.end])) {
        const bool crlf =
            text[run.end] == u'\r' && run.end + 1 < text.size() && text[run.end + 1] == u'\n';
        run.end += crlf ? 2 : 1;
        ++run.breaks;
    }
    return run;
}

// Whether the character at index is a space once replaced: a space itself, a no-break space,
// a tab.
bool startsWithSpace(std::u16string_view text, std::size_t index) {
    if (index >= text.size())
        return false;
    if (text[index] == u' ')
        return true;
    const Entry* entry = entryOf(codePointAt(text, index).value);
    return entry && entry->length > 0 && formOf(*entry).front() == ' ';
}

void append(std::u16string& text, std::string_view form, bool capitals) {
    for (const char symbol : form)
        text.push_back(static_cast<char16_t>(
            capitals && symbol >= 'a' && symbol <= 'z' ? symbol - 'a' + 'A' : symbol));
}

} // namespace

Replacement replaceText(std::u16string_view text, std::string_view language) {
    const Writer writer = writerOf(text, language);
    Replacement result;
    result.text.reserve(text.size());
    for (std::size_t index = 0; index < text.size();) {
        const char16_t unit = text[index];
        if (isSymbol(static_cast<char32_t>(unit))) {
            result.text.push_back(unit);
            ++index;
            continue;
        }
        if (isLineBreak(unit)) {
            const BreakRun run = breakRunAt(text, index);
            const bool joinsWords = !result.text.empty() && result.text.back() != u' ' &&
                                    run.end < text.size() && !startsWithSpace(text, run.end);
            if (joinsWords) {
                result.text.push_back(u' ');
                result.replaced += run.breaks;
            } else {
                result.text.append(text.substr(index, run.end - index));
            }
            index = run.end;
            continue;
        }
        const CodePoint point = codePointAt(text, index);
        const Entry* entry = entryFor(point.value, writer);
        if (entry == nullptr) {
            result.text.append(text.substr(index, point.units));
            index += point.units;
            continue;
        }
        const bool inWord = caseBefore(text, index) != LetterCase::none;
        // After a dropped ъ or ь a letter keeps the sound the sign gave it (подъезд, podyezd).
        if (inWord && index > 0 && holds(plainFormTable::droppedInWords, text[index - 1]) &&
            index > 1 && caseBefore(text, index - 1) != LetterCase::none)
            if (const Entry* afterSign = entryIn(plainFormTable::afterSignEntries, point.value))
                entry = afterSign;
        const std::size_t next = index + point.units;
        // Two letters that make one sound (ου, μπ) are written as that sound.
        if (next < text.size()) {
            const CodePoint second = codePointAt(text, next);
            const std::size_t after = next + second.units;
            const bool voiced = after < text.size() && holds(plainFormTable::voicedFollowers,
                                                             codePointAt(text, after).value);
            if (const auto digraph = digraphOf(point.value, second.value, !inWord, voiced)) {
                append(result.text, *digraph, false);
                result.replaced += 2;
                index = after;
                continue;
            }
        }
        const std::size_t start = index;
        ++result.replaced;
        index = next;
        // ъ and ь inside a word are dropped, as passports drop them, not written as quotes.
        if (inWord && holds(plainFormTable::droppedInWords, point.value))
            continue;
        // A combining accent that the writer's language spells as a letter (ü typed as u and
        // a diaeresis gives "ue" in German), in capitals where its base letter's word is.
        if (start > 0 && entry->length == 0) {
            const char32_t base = text[start - 1];
            if (const MarkEntry* mark = markFor(point.value, base, writer)) {
                const bool upper = base >= U'A' && base <= U'Z';
                append(result.text, formAt(mark->offset, mark->length),
                       upper && inCapitals(text, start - 1, 1 + point.units, LetterCase::upper));
                continue;
            }
        }
        const std::string_view form = formOf(*entry);
        const auto own = static_cast<LetterCase>(entry->letterCase);
        append(result.text, form,
               own != LetterCase::none && letterCount(form) > 1 &&
                   inCapitals(text, start, point.units, own));
    }
    return result;
}

bool canReplace(std::u16string_view text) {
    for (std::size_t index = 0; index < text.size();) {
        const char16_t unit = text[index];
        if (isSymbol(static_cast<char32_t>(unit))) {
            ++index;
            continue;
        }
        if (isLineBreak(unit)) {
            // Nothing before was replaced, so the text before the run is as replaceText
            // writes it.
            const BreakRun run = breakRunAt(text, index);
            if (index > 0 && text[index - 1] != u' ' && run.end < text.size() &&
                !startsWithSpace(text, run.end))
                return true;
            index = run.end;
            continue;
        }
        const CodePoint point = codePointAt(text, index);
        if (entryOf(point.value) != nullptr)
            return true;
        index += point.units;
    }
    return false;
}

bool hasPlainForms(const TextScan& scan) {
    for (const LeftOutGroup& group : scan.groups) {
        if (group.kind == CharacterKind::lineBreak)
            continue;
        for (const LeftOutCharacter& character : group.characters)
            if (entryOf(character.character) != nullptr)
                return true;
    }
    return false;
}

std::optional<std::string_view> plainForm(char32_t character) {
    if (isSymbol(character))
        return std::nullopt;
    const Entry* entry = entryOf(character);
    if (entry == nullptr)
        return std::nullopt;
    return formOf(*entry);
}

std::optional<std::string_view> plainForm(char32_t character, const TextScan& text,
                                          std::string_view language) {
    if (isSymbol(character))
        return std::nullopt;
    Writer writer = writerOf(language);
    for (const LeftOutGroup& group : text.groups)
        for (const LeftOutCharacter& left : group.characters)
            writer.ukrainian = writer.ukrainian || holds(plainFormTable::ukrainianLetters, left.character);
    const Entry* entry = entryFor(character, writer);
    if (entry == nullptr)
        return std::nullopt;
    return formOf(*entry);
}

std::string_view plainFormSource() {
    return plainFormTable::source;
}

} // namespace textRules
