#!/usr/bin/env python3
"""Writes the table of plain forms: for each character that the cipher lacks and that has a
nearest form in its symbols (space to 'z'), that form, as a C++ header.

The forms come from ICU's own transliterators, through PyICU (Debian's python3-icu), so that
the table is ICU's and Unicode's and not a list typed by hand:
  Latin letters, marks and punctuation  Latin-ASCII
  Cyrillic                              Russian-Latin/BGN; for the letters Russian lacks the
                                        BGN/PCGN systems of the other languages, then
                                        Cyrillic-Latin (ISO 9); then Latin-ASCII
  Greek                                 Greek-Latin/UNGEGN (modern Greek), then Greek-Latin
Other scripts (Chinese, Arabic, Hebrew, the scripts of India, ...) and symbols such as emoji
keep no entry: the text rules leave them as they are and the scan goes on listing them.

A few forms are this program's own choice, each derived from Unicode's properties rather than
typed per character; they are listed in decide() with their reasons.

usage: makePlainForms.py OUTPUT.h
"""

import sys

try:
    import icu
except ImportError:
    sys.exit("makePlainForms.py: PyICU is missing; install Debian's python3-icu "
             "(bash scripts/deps.sh test)")

firstSymbol, lastSymbol = 0x20, 0x7A

latinAscii = icu.Transliterator.createInstance("Latin-ASCII")
# Tried in order, the first that writes a character in symbols giving its form: a letter
# that several languages share takes the form of the first of them.
cyrillicSystems = ["Russian", "Ukrainian", "Belarusian", "Serbian", "Macedonian", "Bulgarian",
                   "Kazakh", "Kirghiz", "Uzbek", "Mongolian"]
scriptChains = {
    "Cyrillic": [icu.Transliterator.createInstance(language + "-Latin/BGN")
                 for language in cyrillicSystems]
    + [icu.Transliterator.createInstance("Cyrillic-Latin")],
    "Greek": [icu.Transliterator.createInstance("Greek-Latin/UNGEGN"),
              icu.Transliterator.createInstance("Greek-Latin")],
}
# The combining accents that Latin, Greek and Cyrillic letters carry. Marks of other blocks
# belong to scripts that keep no plain form (Arabic vowel signs), or shape a symbol (the
# variation selectors of emoji), and stay with them.
accentBlocks = {icu.UBlockCode.COMBINING_DIACRITICAL_MARKS,
                icu.UBlockCode.COMBINING_DIACRITICAL_MARKS_EXTENDED,
                icu.UBlockCode.COMBINING_DIACRITICAL_MARKS_SUPPLEMENT,
                icu.UBlockCode.COMBINING_HALF_MARKS}
# A consonant before each Cyrillic letter, so that a letter gets its form inside a word:
# BGN writes a word-initial "е" as "ye" and the same letter after a consonant as "e", and
# words are mostly made of the latter.
contextBefore = {"Cyrillic": "\u0431"}  # б, which BGN writes "b"

# Characters whose general category is one of these are letters with a case, for the rule
# that writes a multi-letter form in capitals between capitals.
upperCategories = {icu.UCharCategory.UPPERCASE_LETTER, icu.UCharCategory.TITLECASE_LETTER}
lowerCategories = {icu.UCharCategory.LOWERCASE_LETTER}
lineBreaks = {0x0A, 0x0D, 0x85, 0x2028, 0x2029}


def isSymbolText(text):
    return all(firstSymbol <= ord(c) <= lastSymbol for c in text)


def scriptOf(code):
    return icu.Script.getScript(code).getName()


def transliterate(character, script):
    """The plain form of one character by its script's transliterators, or None."""
    if script in scriptChains:
        before = contextBefore.get(script, "")
        for chain in scriptChains[script]:
            text = chain.transliterate(before + character)
            if before:
                prefix = chain.transliterate(before)
                if not text.startswith(prefix):
                    continue
                text = text[len(prefix):]
            form = latinAscii.transliterate(text)
            if form != character and isSymbolText(form):
                return form
        return None
    if script in ("Latin", "Common", "Inherited"):
        if icu.Char.charType(ord(character)) == icu.UCharCategory.NON_SPACING_MARK:
            # A combining accent on its own reads as itself; on a letter it is what
            # Latin-ASCII strips, so its plain form is nothing.
            block = icu.Char.getIntPropertyValue(ord(character), icu.UProperty.BLOCK)
            if block in accentBlocks and latinAscii.transliterate("a" + character) == "a":
                return ""
            return None
        form = latinAscii.transliterate(character)
        if form != character and isSymbolText(form):
            return form
    return None


def decide(code, character, script):
    """The form of one character, with this program's own choices before ICU's."""
    if code == 0x09:
        # A tab stands between words or columns like a space, and dropped it joins them.
        return " "
    if code == 0xAD:
        # The soft hyphen shows only where a line is broken; Latin-ASCII's "-" would put a
        # hyphen where the writer wanted none.
        return ""
    form = transliterate(character, script)
    if form is None:
        return None
    if icu.Char.hasBinaryProperty(code, icu.UProperty.QUOTATION_MARK) and form not in ("'", '"'):
        # Latin-ASCII writes „ as ",," and « » as "<<" ">>"; a quotation mark reads best as
        # the ASCII quote of its own weight.
        return '"' if "DOUBLE" in icu.Char.charName(code) else "'"
    return form


def caseOf(code):
    category = icu.Char.charType(code)
    if category in upperCategories:
        return 2
    if category in lowerCategories:
        return 1
    return 0


def titleForm(code, character, script, form):
    """An upper-case letter's form as it starts a word: "Zh" for Ж, "Ae" for Æ. The text rules
    write it all in capitals when the letters around it are capitals."""
    lower = str(icu.UnicodeString(character).toLower())
    if len(lower) != 1 or lower == character:
        return form
    lowerForm = decide(ord(lower), lower, script)
    if lowerForm is None or lowerForm.lower() != form.lower() or not lowerForm:
        return form
    return lowerForm[0].upper() + lowerForm[1:]


def entries():
    for code in range(0x110000):
        if firstSymbol <= code <= lastSymbol or 0xD800 <= code <= 0xDFFF or code in lineBreaks:
            continue
        character = chr(code)
        script = scriptOf(code)
        form = decide(code, character, script)
        if form is None:
            continue
        letterCase = caseOf(code)
        if letterCase == 2:
            form = titleForm(code, character, script, form)
        yield code, form, letterCase


def cString(text):
    # "?" is escaped so that no "??" reads as a trigraph.
    escapes = {"\\": "\\\\", '"': '\\"', "?": "\\?"}
    return "".join(escapes.get(c, c) for c in text)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    rows = list(entries())
    # Equal forms share one place in the pool.
    pool, offsets = "", {}
    for _, form, _ in rows:
        if form not in offsets:
            where = pool.find(form)
            offsets[form] = where if where >= 0 else len(pool)
            if where < 0:
                pool += form
    source = ("ICU %s (Unicode %s) transliterators through PyICU %s"
              % (icu.ICU_VERSION, icu.UNICODE_VERSION, icu.VERSION))
    lines = [
        "// Generated by rules/makePlainForms.py from %s;" % source,
        "// do not edit: the build makes it again.",
        "#pragma once",
        "",
        "#include <cstdint>",
        "",
        "namespace textRules::plainFormTable {",
        "",
        'inline constexpr char source[] = "%s";' % source,
        "",
        "struct Entry {",
        "    char32_t character;",
        "    std::uint16_t offset; // into forms",
        "    std::uint8_t length;",
        "    std::uint8_t letterCase; // 0 none, 1 lower, 2 upper or title",
        "};",
        "",
        "// In the order of their characters, for a binary search.",
        "inline constexpr Entry entries[] = {",
    ]
    for code, form, letterCase in rows:
        lines.append("    {0x%04X, %d, %d, %d}," % (code, offsets[form], len(form), letterCase))
    lines += ["};", ""]
    lines.append("inline constexpr char forms[] =")
    for start in range(0, len(pool), 80):
        lines.append('    "%s"' % cString(pool[start:start + 80]))
    lines[-1] += ";"
    lines += ["", "} // namespace textRules::plainFormTable", ""]
    assert len(pool) < 0x10000 and all(len(f) < 0x100 for _, f, _ in rows)
    with open(sys.argv[1], "w", encoding="ascii", newline="\n") as output:
        output.write("\n".join(lines))
    print("%d plain forms (%d entries of 8 bytes, %d bytes of forms) from %s"
          % (len(rows), len(rows), len(pool), source))


if __name__ == "__main__":
    main()
