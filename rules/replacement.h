#pragma once
// Letters and marks the cipher lacks, replaced by their nearest forms in its symbols, so that a
// French, German or Russian text keeps its words: "Chère Hélène" becomes "Chere Helene",
// "Привет" becomes "Privet", "’" becomes "'", and a line break between two words becomes a
// space. The forms come from ICU's transliterations through a table made at build time; what
// has none (an emoji, a Chinese character) stays as it is, and the scan goes on listing it.

#include "textScan.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace textRules {

struct Replacement {
    // The text with each character replaced that has a plain form: what a front end puts back
    // in its box, so that the box shows what the cipher will take.
    std::u16string text;
    // How many characters of the original were replaced; a "\r\n" counts once.
    std::size_t replaced = 0;
};

// Replaces every character that has a plain form, and each run of line breaks that stands
// between two words by one space. A break with a space (or what becomes one) on either side,
// or at the start or end of the text, joins nothing and stays, as does every character that
// has no plain form. An upper-case letter whose form has several letters is written in
// capitals beside capitals ("ЖУК" gives "ZHUK", "Жук" gives "Zhuk"), and so is a lower-case
// one between two capitals ("STRAßE" gives "STRASSE").
//
// The forms follow the writer where a language spells them its own way. language is the
// writer's, a BCP 47 tag or a locale name ("de-AT", "de_DE.UTF-8"; empty for none): German
// writes ü ö ä as "ue" "oe" "ae" (Müller, Mueller), Danish and Norwegian å as "aa" (Aalborg),
// Ukrainian г as "h" (Hnat Holub); a text that holds і, ї, є or ґ is taken as Ukrainian
// whatever the language. Every writer gets ø as "oe", the Greek pairs that make one sound as
// that sound (Ευαγγελία, Evangelia), and a word without its ъ and ь (объявление, obyavleniye).
// The result depends on the text and the language alone, so every face gives the same.
Replacement replaceText(std::u16string_view text, std::string_view language = {});

// Whether replaceText would change the text, in any language; stops at the first change,
// allocates nothing.
bool canReplace(std::u16string_view text);

// Whether a character that the scan lists, other than a line break, has a plain form. Whether
// a line break is replaced depends on its neighbours, which a scan does not keep: ask
// canReplace with the text to count them too.
bool hasPlainForms(const TextScan& scan);

// The plain form of one character that the cipher lacks (empty for a combining accent, which
// the letter's own form already leaves out), or nothing when it has none or is a symbol.
// Line breaks have no form of their own: their replacement depends on their neighbours.
std::optional<std::string_view> plainForm(char32_t character);

// The plain form of one character as the writer of a text spells it on its own: under German ü
// is "ue", in a Ukrainian text г is "h" (text is the scan of the whole text, language as
// replaceText takes it). Inside a word a form may still differ (ъ is dropped, ου is "ou").
std::optional<std::string_view> plainForm(char32_t character, const TextScan& text,
                                          std::string_view language);

// Where the table of forms came from: the ICU and Unicode versions, for an about box.
std::string_view plainFormSource();

} // namespace textRules
