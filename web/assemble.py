#!/usr/bin/env python3
"""Inlines the page into one HTML file that opens from disk.

index.html names its stylesheet and scripts as separate files, so that it reads as a page;
this step puts each of them inside it, puts the page's words from the program's Qt Linguist
translations (share/translations/veldramo_<lang>.ts) into it as a table, and writes the
hashes of the inline script and style into its Content-Security-Policy, which then allows
those and nothing else.
"""

import argparse
import base64
import hashlib
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

# lupdate names the context of a script's qsTr strings after the script's file: the page's own.
CONTEXT = "webPage"
# The words every face shares (words/findingWords.cpp), each in the table under the name its
# "//~ page NAME" comment gives it (<extra-page> in the .ts files), by which webPage.js asks
# for it. English, whose translations leave the plain texts unfinished, has its source texts.
SHARED_CONTEXT = "FindingWords"
# The name of what the page never says (why a file was refused: it opens none).
NOT_THE_PAGES = "-"
# The window's texts that the page shows too, in the table as "Context\u0005source": its
# captions with their access keys ("&Key:", "&Encrypt"), so that a translator chooses each
# access key once, and whatever else the script asks for by windowText("Context", "source").
CAPTION_CONTEXT = "frmVeldramo"
WINDOW_TEXT = re.compile(r'\bwindowText\("(\w+)", ("(?:[^"\\]|\\.)*")\)')


def windowTexts(script):
    """The window's texts that the script asks for, as (context, source) pairs."""
    return {(context, json.loads(source)) for context, source in WINDOW_TEXT.findall(script)}


def translationTable(path, english, wanted):
    """The finished translations of the page's words in one .ts file: a text for each plain
    string, the list of plural forms (in Linguist's order) for each counted one. english: the
    file is English's, whose plain shared words are their sources; wanted: the window's texts
    that the page asks for beside its captions."""
    table = {}
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        windowContext = name not in (CONTEXT, SHARED_CONTEXT)
        if windowContext and name != CAPTION_CONTEXT and not any(name == c for c, _ in wanted):
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            counted = message.get("numerus") == "yes"
            if name == SHARED_CONTEXT:
                key = message.findtext("extra-page")
                if not key:
                    sys.exit(f"{path}: {source!r} has no name for the page")
                if key == NOT_THE_PAGES:
                    continue
                if english and not counted and translation.get("type") == "unfinished":
                    table[key] = source
                    continue
            if translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if windowContext:
                caption = name == CAPTION_CONTEXT and "&" in source
                if (caption or (name, source) in wanted) and not counted and translation.text:
                    table[name + "\u0005" + source] = translation.text
                continue
            if name == CONTEXT:
                comment = message.findtext("comment")
                key = source if not comment else comment + "\u0004" + source
            if counted:
                forms = [form.text or "" for form in translation.iter("numerusform")]
                if forms and all(forms):
                    table[key] = forms
            elif translation.text:
                table[key] = translation.text
    return table


def sharedNames(path):
    """The names of the shared words in one .ts file."""
    root = ElementTree.parse(path).getroot()
    return {message.findtext("extra-page") for context in root.iter("context")
            if context.findtext("name") == SHARED_CONTEXT
            for message in context.iter("message")} - {NOT_THE_PAGES}


def checkComplete(tables, paths, script):
    """Every language holds every shared word and every text of the window's the script asks
    for (English has the window's in the script itself), and every word the script asks for
    by name is one: a text translated once is never missing from the page."""
    names = set().union(*(sharedNames(path) for path in paths))
    window = {context + "\u0005" + source for context, source in windowTexts(script)}
    for tag, table in tables.items():
        missing = sorted((names | (window if tag != "en" else set())) - table.keys())
        if missing:
            sys.exit(f"{tag}: the page's table lacks {', '.join(missing)}")
    unknown = sorted(set(re.findall(r'\bwording\("(\w+)"', script)) - names)
    if unknown:
        sys.exit(f"webPage.js asks for words that no translation names: {', '.join(unknown)}")


def language(path):
    """The BCP 47 tag of a translation file: veldramo_pt_BR.ts is pt-BR."""
    match = re.fullmatch(r"veldramo_([A-Za-z]{2,3}(?:_[A-Za-z0-9]+)?)\.ts", path.name)
    if not match:
        sys.exit(f"{path}: not a veldramo_<lang>.ts file")
    return match.group(1).replace("_", "-")


def withoutComments(text, kind):
    """The page's sources are written to be read; what a visitor downloads needs none of their
    comments. Only whole-line comments go from the script, so nothing inside a string can be
    taken for one."""
    if kind == "js":
        return "\n".join(line for line in text.split("\n") if not line.lstrip().startswith("//"))
    if kind == "css":
        return re.sub(r"/\*.*?\*/\n?", "", text, flags=re.DOTALL)
    return re.sub(r"<!--.*?-->\n?", "", text, flags=re.DOTALL)


def sha256(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def scriptSafe(text):
    # Inside a <script> element only "</script" (in any case) and "<!--" end or change it.
    return re.sub(r"<(/script|!--)", r"<\\\1", text, flags=re.IGNORECASE)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=pathlib.Path, required=True)
    parser.add_argument("--engine", type=pathlib.Path)
    parser.add_argument("--output", type=pathlib.Path,
                        help="the page; without it, only the --complete check is made")
    parser.add_argument("--complete", action="store_true",
                        help="fail unless every language holds every word the page says")
    parser.add_argument("translations", type=pathlib.Path, nargs="*")
    arguments = parser.parse_args()
    if not arguments.output and not arguments.complete:
        parser.error("--output, or --complete to check the words alone")
    if arguments.output and not arguments.engine:
        parser.error("--output needs --engine")

    page = withoutComments((arguments.source / "index.html").read_text(encoding="utf-8"), "html")
    style = withoutComments((arguments.source / "style.css").read_text(encoding="utf-8"), "css")
    scripts = {
        "veldramoEngine.js": arguments.engine.read_text(encoding="utf-8") if arguments.engine else "",
        "webPage.js": withoutComments((arguments.source / "webPage.js").read_text(encoding="utf-8"), "js"),
    }
    tables = {}
    for path in sorted(arguments.translations):
        tag = language(path)
        table = translationTable(path, tag == "en", windowTexts(scripts["webPage.js"]))
        if table:
            tables[tag] = table
    if arguments.complete:
        checkComplete(tables, arguments.translations, scripts["webPage.js"])
    if not arguments.output:
        return
    # JSON inside a script element that is never run, so the policy need not allow it.
    translations = scriptSafe(json.dumps(tables, ensure_ascii=False, sort_keys=True))

    # The placeholders are filled before anything is inlined, so that no text inside a script
    # or a translation is ever taken for one.
    scripts = {name: scriptSafe(text) for name, text in scripts.items()}
    page = page.replace("{{scriptHashes}}", " ".join(sha256(text) for text in scripts.values()))
    page = page.replace("{{styleHashes}}", sha256(style))
    if "{{" in page.replace("{{translations}}", ""):
        sys.exit("index.html: a placeholder was left unfilled")
    inlined = {'<link rel="stylesheet" href="style.css">': "<style>" + style + "</style>",
               "{{translations}}": translations}
    for name, text in scripts.items():
        inlined[f'<script src="{name}"></script>'] = "<script>" + text + "</script>"
    for element, text in inlined.items():
        if page.count(element) != 1:
            sys.exit(f"index.html: {element} should be there once")
        before, after = page.split(element)
        page = before + text + after
    arguments.output.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
