#include "replacement.h"

#include "alphabet.h"
#include "plainFormTable.h"
#include "unicodeText.h"

#include <algorithm>
#include <iterator>

namespace textRules {

namespace {

using plainFormTable::Entry;

enum class LetterCase : std::uint8_t { none = 0, lower = 1, upper = 2 };

const Entry* entryOf(char32_t character) {
    const auto* const end = std::end(plainFormTable::entries);
    const auto* const found = std::lower_bound(
        std::begin(plainFormTable::entries), end, character,
        [](const Entry& entry, char32_t wanted) { return entry.character < wanted; });
    return found != end && found->character == character ? found : nullptr;
}

std::string_view formOf(const Entry& entry) {
    return {plainFormTable::forms + entry.offset, entry.length};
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

Replacement replaceText(std::u16string_view text) {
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
        const Entry* entry = entryOf(point.value);
        if (entry == nullptr) {
            result.text.append(text.substr(index, point.units));
        } else {
            const std::string_view form = formOf(*entry);
            const auto own = static_cast<LetterCase>(entry->letterCase);
            append(result.text, form,
                   own != LetterCase::none && letterCount(form) > 1 &&
                       inCapitals(text, index, point.units, own));
            ++result.replaced;
        }
        index += point.units;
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

std::string_view plainFormSourceForTesting() {
    return plainFormTable::source;
}

} // namespace textRules
