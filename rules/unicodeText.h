#pragma once
// Texts as the front ends hold them. The window's boxes and the web page's fields hold UTF-16,
// so the text rules take UTF-16 and give places in UTF-16 units, which both can use as they
// are; the command line reads and writes UTF-8 and converts at its edges.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace textRules {

// One character of a UTF-16 text: its code point and how many units it takes. A lone
// surrogate reads as itself, one unit long, so every text can be walked.
struct CodePoint {
    char32_t value;
    std::size_t units;
};
CodePoint codePointAt(std::u16string_view text, std::size_t index);

// The UTF-16 form of a UTF-8 text, or nothing when the bytes are not UTF-8 (a stray byte, an
// overlong form, a surrogate, a code point beyond U+10FFFF).
std::optional<std::u16string> fromUtf8(std::string_view bytes);
// The UTF-8 form; a lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
// A text of the cipher's symbols (all ASCII) as UTF-16.
std::u16string fromSymbols(std::string_view symbols);

} // namespace textRules
