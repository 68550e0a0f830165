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

Beside the table of single characters, the forms that follow the writer:
  German         de-ASCII (ü ue, ö oe, ä ae), where it differs from Latin-ASCII
  Danish and     å aa, as both write it where the letter is missing
  Norwegian
  Ukrainian      Ukrainian-Latin/BGN, the BGN/PCGN system (ICU carries no other for
                 Ukrainian), for the letters where it differs from the Russian one
  Greek          the digraphs that Greek-Latin/UNGEGN writes as one (ου ou, αυ av or af,
                 μπ b at the start of a word), at the start of a word or inside one, before
                 a letter that voices αυ or one that does not
and the letters that are dropped inside a word (ъ and ь, which BGN writes as marks), the letter
after one keeping the sound the sign gave it (подъезд, podyezd).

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
    if code in (0xF8, 0xD8):
        # Danish and Norwegian, the languages that write ø, spell it "oe" where the letter is
        # missing (as German does ö); Latin-ASCII's "o" makes another word of Ærøskøbing.
        return "oe" if code == 0xF8 else "OE"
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


germanAscii = icu.Transliterator.createInstance("de-ASCII")
ukrainianLatin = icu.Transliterator.createInstance("Ukrainian-Latin/BGN")
russianLatin = icu.Transliterator.createInstance("Russian-Latin/BGN")
greekLatin = icu.Transliterator.createInstance("Greek-Latin/UNGEGN")


def latinCharacters():
    for code in range(0x80, 0x2000):
        if scriptOf(code) in ("Latin", "Common", "Inherited") and caseOf(code):
            yield code


def languageForm(code, form, base):
    """An entry of a language's own table: title-cased as the base table's are, and only where
    it differs from the base form."""
    if not isSymbolText(form):
        return None
    if caseOf(code) == 2 and len(form) > 1:
        form = form[0] + form[1:].lower()
    return None if form == base else form


def germanEntries(baseForms):
    for code in latinCharacters():
        form = germanAscii.transliterate(chr(code))
        if form == latinAscii.transliterate(chr(code)):
            continue
        form = languageForm(code, form, baseForms.get(code))
        if form is not None:
            yield code, form, caseOf(code)


def danishNorwegianEntries(baseForms):
    # Danish and Norwegian write a missing å as "aa", the spelling it replaced (Aalborg).
    for code in latinCharacters():
        decomposed = icu.Normalizer2.getNFDInstance().normalize(chr(code))
        if decomposed in ("a\u030A", "A\u030A"):
            yield code, languageForm(code, decomposed[0] * 2, baseForms.get(code)), caseOf(code)


def markEntries(transliterator, marks):
    """The combining accents that a language writes as a letter after a base (de-ASCII's "e"
    for ü typed as u and a combining diaeresis): mark, base, the mark's form."""
    for mark in marks:
        for base in "aeiouyAEIOUY":
            form = transliterator(base + chr(mark))
            if form != latinAscii.transliterate(base + chr(mark)) and isSymbolText(form):
                yield mark, ord(base), form[1:].lower()


def ukrainianTriggers():
    """The letters that Ukrainian writes and Russian does not (і ї є ґ): a text that holds one
    is Ukrainian."""
    for code in range(0x400, 0x530):
        character = chr(code)
        if (russianLatin.transliterate(character) == character
                and ukrainianLatin.transliterate(character) != character):
            yield code


def ukrainianEntries(baseForms):
    before = contextBefore["Cyrillic"]
    prefix = ukrainianLatin.transliterate(before)
    for code in range(0x400, 0x530):
        if code not in baseForms:
            continue
        text = ukrainianLatin.transliterate(before + chr(code))
        if not text.startswith(prefix):
            continue
        form = latinAscii.transliterate(text[len(prefix):])
        if form == chr(code):
            continue
        form = languageForm(code, form, baseForms[code])
        if form is not None:
            yield code, form, caseOf(code)


def greek(text):
    return latinAscii.transliterate(greekLatin.transliterate(text))


# The pairs that Greek-Latin/UNGEGN writes as one sound: a vowel and υ (av, ev, iv before a
# voiced sound, af, ef, if before a voiceless one, ou), and the nasal pairs (mp, nt, ng, nk, nx,
# nch; b at the start of a word).
greekDigraphs = ["ου", "αυ", "ευ", "ηυ", "μπ", "ντ", "γγ", "γκ", "γξ", "γχ"]
accentedUpsilon = {"υ": "ύ", "Υ": "Ύ"}


def greekVoicing():
    """The Greek letters before which αυ reads "av": vowels and voiced consonants."""
    for code in range(0x370, 0x400):
        character = chr(code)
        if scriptOf(code) == "Greek" and caseOf(code) and greek("αυ" + character).startswith("av"):
            yield code


def digraphEntries():
    """first, second, wordStart, voiced, form, for every case and accent of each digraph. The
    forms are those of the small letters, written as a title or in capitals as the pair is: ICU
    reads some contexts of capitals as it does no small letters (ΑΥΤ as AUT)."""
    for digraph in greekDigraphs:
        pairs = [digraph]
        if digraph[1] in accentedUpsilon:
            pairs.append(digraph[0] + accentedUpsilon[digraph[1]])
        for pair in pairs:
            for wordStart in (1, 0):
                before = "" if wordStart else "α"
                for voiced, after in ((1, "α"), (0, "τ")):
                    whole = greek(before + pair + after)
                    head, tail = greek(before), greek(after)
                    assert whole.startswith(head) and whole.endswith(tail), pair
                    form = whole[len(head):len(whole) - len(tail)]
                    assert isSymbolText(form) and form, pair
                    first, second = ord(pair[0]), ord(pair[1])
                    upperFirst, upperSecond = (ord(c.upper()) for c in pair)
                    yield first, second, wordStart, voiced, form
                    yield upperFirst, second, wordStart, voiced, form[0].upper() + form[1:]
                    yield upperFirst, upperSecond, wordStart, voiced, form.upper()


def droppedInWords(baseForms):
    """Letters whose form holds no letter (BGN writes ъ and ь as the marks ʺ and ʹ, which
    Latin-ASCII makes quotation marks): inside a word they are dropped, as passports drop them."""
    for code, form in baseForms.items():
        if (scriptOf(code) == "Cyrillic" and caseOf(code) and form
                and not any(c.isalpha() for c in form)):
            yield code


def afterSignEntries(baseForms):
    """The letters that BGN writes otherwise after ъ or ь (подъезд, pod"yezd): where the sign is
    dropped, the letter after it keeps the sound the sign gave it (podyezd)."""
    for code in range(0x400, 0x530):
        if code not in baseForms:
            continue
        # бъ, or БЪ before a capital
        before = "\u0411\u042a" if caseOf(code) == 2 else "\u0431\u044a"
        prefix = russianLatin.transliterate(before)
        text = russianLatin.transliterate(before + chr(code))
        if not text.startswith(prefix):
            continue
        form = languageForm(code, latinAscii.transliterate(text[len(prefix):]), baseForms[code])
        if form is not None and form:
            yield code, form, caseOf(code)


def cString(text):
    # "?" is escaped so that no "??" reads as a trigraph.
    escapes = {"\\": "\\\\", '"': '\\"', "?": "\\?"}
    return "".join(escapes.get(c, c) for c in text)


class Pool:
    """Every form once, equal forms and forms inside others sharing their place."""

    def __init__(self):
        self.text, self.offsets = "", {}

    def add(self, form):
        if form not in self.offsets:
            where = self.text.find(form)
            if where < 0:
                where = len(self.text)
                self.text += form
            self.offsets[form] = where
        assert len(self.text) < 0x10000 and len(form) < 0x100
        return self.offsets[form]


def entryTable(name, comment, rows, pool):
    lines = ["// " + comment, "inline constexpr BmpEntry %s[] = {" % name]
    for code, form, letterCase in sorted(rows):
        assert code < 0x10000
        lines.append("    {0x%04X, {%d, %d, %d}}," % (code, pool.add(form), len(form), letterCase))
    return lines + ["};", ""]


def characterList(name, comment, codes):
    codes = sorted(codes)
    assert codes[-1] < 0x10000
    lines = ["// " + comment, "inline constexpr char16_t %s[] = {" % name]
    for start in range(0, len(codes), 8):
        lines.append("    " + " ".join("0x%04X," % code for code in codes[start:start + 8]))
    return lines + ["};", ""]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    rows = list(entries())
    baseForms = {code: form for code, form, _ in rows}
    pool = Pool()
    german = list(germanEntries(baseForms))
    danishNorwegian = list(danishNorwegianEntries(baseForms))
    ukrainian = list(ukrainianEntries(baseForms))
    marks = sorted(code for code in baseForms if baseForms[code] == "" and
                   icu.Char.charType(code) == icu.UCharCategory.NON_SPACING_MARK)
    germanMarks = list(markEntries(germanAscii.transliterate, marks))
    danishNorwegianMarks = [(0x030A, ord(base), base.lower()) for base in "aA"]
    digraphs = list(digraphEntries())
    afterSign = list(afterSignEntries(baseForms))
    # A language's entries stand in for base ones: what has none in the base table is no
    # character the replacement touches.
    for code, _, _ in german + danishNorwegian + ukrainian + afterSign:
        assert code in baseForms, hex(code)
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
        "    std::uint16_t offset; // into forms",
        "    std::uint8_t length;",
        "    std::uint8_t letterCase; // 0 none, 1 lower, 2 upper or title",
        "};",
        "",
        "// Nearly every character with a form lies in the first plane, and 16 bits hold it: the",
        "// table is a quarter smaller, and the page that carries it too.",
        "struct BmpEntry {",
        "    char16_t character;",
        "    Entry form;",
        "};",
        "",
        "struct WideEntry {",
        "    char32_t character;",
        "    Entry form;",
        "};",
        "",
        "// A combining accent after a base letter, written as a letter under a language.",
        "struct MarkEntry {",
        "    char32_t mark;",
        "    char32_t base;",
        "    std::uint16_t offset;",
        "    std::uint8_t length;",
        "};",
        "",
        "// Two letters written as one sound: its forms inside a word and at the start of one",
        "// (index 2 * wordStart + voiced), each before a letter that voices it (voicedFollowers)",
        "// or before anything else. Greek lies in the first plane: 16 bits hold its letters.",
        "struct DigraphEntry {",
        "    char16_t first;",
        "    char16_t second;",
        "    std::uint16_t offsets[4];",
        "    std::uint8_t lengths[4];",
        "};",
        "",
        "// Each table in the order of its characters, for a binary search.",
        "inline constexpr BmpEntry entries[] = {",
    ]
    for code, form, letterCase in rows:
        if code < 0x10000:
            lines.append("    {0x%04X, {%d, %d, %d}}," % (code, pool.add(form), len(form), letterCase))
    lines += ["};", "", "inline constexpr WideEntry wideEntries[] = {"]
    for code, form, letterCase in rows:
        if code >= 0x10000:
            lines.append("    {0x%04X, {%d, %d, %d}}," % (code, pool.add(form), len(form), letterCase))
    lines += ["};", ""]
    lines += entryTable("germanEntries", "Under German (de-ASCII).", german, pool)
    lines += entryTable("danishNorwegianEntries", "Under Danish and Norwegian.",
                        danishNorwegian, pool)
    lines += entryTable("ukrainianEntries", "Under Ukrainian (Ukrainian-Latin/BGN).",
                        ukrainian, pool)
    lines += entryTable("afterSignEntries", "After a dropped ъ or ь.", afterSign, pool)
    for name, rowsOfMarks in (("germanMarks", germanMarks),
                              ("danishNorwegianMarks", danishNorwegianMarks)):
        lines.append("inline constexpr MarkEntry %s[] = {" % name)
        for mark, base, form in sorted(rowsOfMarks):
            lines.append("    {0x%04X, 0x%04X, %d, %d}," % (mark, base, pool.add(form), len(form)))
        lines += ["};", ""]
    lines.append("inline constexpr DigraphEntry digraphs[] = {")
    pairs = {}
    for first, second, wordStart, voiced, form in digraphs:
        assert first < 0x10000 and second < 0x10000
        pairs.setdefault((first, second), [None] * 4)[2 * wordStart + voiced] = form
    for (first, second), forms in sorted(pairs.items()):
        lines.append("    {0x%04X, 0x%04X, {%s}, {%s}}," % (
            first, second, ", ".join(str(pool.add(form)) for form in forms),
            ", ".join(str(len(form)) for form in forms)))
    lines += ["};", ""]
    lines += characterList("voicedFollowers", "The letters before which αυ reads av.",
                           greekVoicing())
    lines += characterList("ukrainianLetters", "Letters that Ukrainian writes and Russian "
                           "does not.", ukrainianTriggers())
    lines += characterList("droppedInWords", "Letters dropped after a letter of their word.",
                           droppedInWords(baseForms))
    lines.append("inline constexpr char forms[] =")
    for start in range(0, len(pool.text), 80):
        lines.append('    "%s"' % cString(pool.text[start:start + 80]))
    lines[-1] += ";"
    lines += ["", "} // namespace textRules::plainFormTable", ""]
    with open(sys.argv[1], "w", encoding="utf-8", newline="\n") as output:
        output.write("\n".join(lines))
    print("%d plain forms (%d bytes of forms), %d digraphs, %d German, %d Danish and Norwegian, "
          "%d Ukrainian, from %s" % (len(rows), len(pool.text), len(digraphs), len(german),
                                     len(danishNorwegian), len(ukrainian), source))


if __name__ == "__main__":
    main()
