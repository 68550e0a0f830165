#!/usr/bin/env python3
"""The web page from file:// in headless Chromium and Firefox: its results against the native
rules, its refusals and notices, its keyboard, its silence on the network, a phone's width, its
languages.

    pageTest.py --page build-web/veldramo.html --native build-web/native/web/veldramo_web_native
                [--engine build-web/web/veldramoEngine.js] [--screenshots docs] [--browsers chromium,firefox]
"""

import argparse
import json
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browsers  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
options = None


class Native:
    """The same findings as the page's module, from the native build of the same source."""

    def __init__(self, program):
        self.program = program

    def presses(self, presses):
        def units(text):
            # Four hexadecimal digits for each UTF-16 unit, as a text field holds the text.
            data = text.encode("utf-16-be", "surrogatepass")
            return data.hex() or "-"

        lines = "".join(f"{press} {units(key)} {units(text)}\n" for press, key, text in presses)
        result = subprocess.run([self.program], input=lines, capture_output=True, text=True, check=True)
        return [json.loads(line) for line in result.stdout.splitlines()]

    def press(self, press, key, text):
        return self.presses([(press, key, text)])[0]


def symbols(text):
    return "".join(c for c in text if " " <= c <= "z")


# Keys and texts that cross every path of the rules: where each row's value comes from is the
# native build of the same rules.
COMPARED = [
    ("plain", "river stone", "Meet me at the old bridge at noon."),
    ("quote and backslash in both", 'k"e\\y', 'say "hi" \\ and go'),
    ("accents, emoji and a dash", "pässwort", "Grüße aus Köln 😀 — bis bald"),
    ("line breaks and tabs", "k", "one\ntwo\r\nthree\tfour\n"),
    ("braces and tilde", "{a}~", "{|}~ a~b"),
    ("a long key", "x" * 500 + "y", "".join(random.Random(7).choice(
        [chr(c) for c in range(32, 123)]) for _ in range(3000))),
]


class PageTests:
    browserClass = None

    @classmethod
    def setUpClass(cls):
        cls.browser = cls.browserClass()
        cls.native = Native(options.native)
        cls.url = pathlib.Path(options.page).resolve().as_uri()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.browser.resize(1280, 900)
        self.load(self.url)

    def load(self, url):
        self.browser.open(url)
        deadline = time.monotonic() + 30
        while not self.browser.script("return document.body.dataset.ready === 'true'"):
            self.assertLess(time.monotonic(), deadline, "the engine did not start")
            time.sleep(0.02)

    # What a user would do, in the page's own fields.
    def set(self, elementId, text):
        self.browser.script("document.getElementById(arguments[0]).value = arguments[1]", elementId, text)

    def value(self, elementId):
        return self.browser.script("return document.getElementById(arguments[0]).value", elementId)

    def notices(self):
        """The parts of the notice, each a line of its own, without its hint."""
        # The lists' no-break spaces as spaces and without their isolates, which
        # testListsStayWholeAndKeepTheirDirection checks as shown.
        return [text.replace("\u2068", "").replace("\u2069", "").replace("\u00a0", " ")
                for text in self.shownNotices()]

    def shownNotices(self):
        return self.browser.script(
            "return [...document.querySelectorAll('#notices .notice p:not(.hint)')].map(p => p.textContent)")

    def encryptMillion(self):
        """Encrypts a million characters as a user would, and gives the milliseconds from the
        click to the cyphertext in its box."""
        text = "The quick brown fox jumps over the lazy dog. " * 22223
        self.set("txtKey", "river stone")
        self.set("txtPlain", text)
        elapsed = self.browser.script("""const start = performance.now();
            document.getElementById('cmdEncrypt').click();
            return new Promise(resolve => { const wait = () => document.body.classList.contains('busy')
                ? setTimeout(wait, 1) : resolve(performance.now() - start); wait(); })""")
        self.assertEqual(self.value("txtCypher"), self.native.press("encrypt", "river stone", text)["text"])
        return elapsed

    def focused(self):
        return self.browser.script("return document.activeElement.id")

    def testCaptionLabelsAndMaskedKey(self):
        texts = self.browser.script("""return [document.title, ...['Label1', 'Label2', 'Label3',
            'cmdEncrypt', 'cmdDecrypt'].map(id => document.getElementById(id).textContent.trim())]""")
        self.assertEqual(texts, ["Veldramo Solitaire Encryption Program", "Key:", "Plaintext:",
                                 "Cyphertext:", "Encrypt", "Decrypt"])
        key = self.browser.script("""const key = document.getElementById('txtKey');
            return [key.type, key.autocomplete, key.form, document.querySelector('label[for=txtKey]') !== null]""")
        self.assertEqual(key, ["password", "off", None, True])
        self.browser.click("revealKey")
        self.assertEqual(self.browser.script("return document.getElementById('txtKey').type"), "text")
        self.browser.actions(browsers.keyChord(browsers.CONTROL, "h"))
        self.assertEqual(self.browser.script("return document.getElementById('txtKey').type"), "password")

    def testComparedWithTheNativeRules(self):
        for name, key, text in COMPARED:
            with self.subTest(name):
                self.load(self.url)
                self.set("txtKey", key)
                self.set("txtPlain", text)
                self.browser.click("cmdEncrypt")
                expected = self.native.press("encrypt", key, text)
                self.assertTrue(expected["encrypted"])
                self.assertEqual(self.value("txtCypher"), expected["text"])
                # And back, from what the box holds.
                self.set("txtPlain", "")
                self.browser.click("cmdDecrypt")
                self.assertEqual(self.value("txtPlain"), symbols(text))
                self.assertEqual(self.value("txtPlain"),
                                 self.native.press("decrypt", key, expected["text"])["text"])

    def testKeyboardInTheWindowsTabOrder(self):
        # Typed for real: the key, Tab, the plaintext, Tab, Enter on Encrypt.
        self.browser.type("txtKey", "river stone")
        self.assertEqual(self.focused(), "txtKey")
        # Six presses, the eye last: a seventh would leave the page for the browser's own controls.
        order = [self.focused()]
        for _ in range(6):
            self.browser.actions(browsers.keyChord(browsers.TAB))
            order.append(self.focused())
        self.assertEqual(order, ["txtKey", "txtPlain", "cmdEncrypt", "cmdDecrypt", "txtCypher",
                                 "chkSeal", "revealKey"])
        self.browser.type("txtPlain", "attack at dawn")
        self.browser.script("document.getElementById('cmdEncrypt').focus()")
        self.browser.actions(browsers.keyChord(browsers.ENTER))
        self.assertEqual(self.value("txtCypher"),
                         self.native.press("encrypt", "river stone", "attack at dawn")["text"])
        # The access keys, with the browser's own modifiers.
        pressed = []
        for letter in ["k", "p", "c", "d", "e"]:
            self.browser.actions(browsers.keyChord(*self.browser.accessKeyModifiers, letter))
            pressed.append(self.focused())
        self.assertEqual(pressed, ["txtKey", "txtPlain", "txtCypher", "cmdDecrypt", "cmdEncrypt"])
        self.set("txtPlain", "retreat")
        self.browser.actions(browsers.keyChord(*self.browser.accessKeyModifiers, "e"))
        self.assertEqual(self.value("txtCypher"),
                         self.native.press("encrypt", "river stone", "retreat")["text"])

    def testAccessKeysAreShownAndTheOfferHasOne(self):
        # Each caption shows its access key underlined, as the window does.
        shown = self.browser.script("""return ['Label1', 'Label2', 'Label3', 'cmdEncrypt', 'cmdDecrypt']
            .map(id => { const key = document.getElementById(id).querySelector('.accessKey');
                         return key.textContent + ' ' + getComputedStyle(key).textDecorationLine; })""")
        self.assertEqual(shown, ["K underline", "P underline", "C underline", "E underline",
                                 "D underline"])
        # The offer to replace has one too, and it presses the offer.
        self.set("txtKey", "river stone")
        self.set("txtPlain", "Chère")
        self.browser.click("cmdEncrypt")
        offer = self.browser.script("""const button = document.querySelector('#notices .action');
            return [button.accessKey, button.querySelector('.accessKey').textContent]""")
        self.assertEqual(offer, ["r", "R"])
        self.browser.actions(browsers.keyChord(*self.browser.accessKeyModifiers, "r"))
        self.assertEqual(self.value("txtPlain"), "Chere")

    def testSaysThatItHasNoKeyEstimate(self):
        # The page is built without the estimator, and says so under the key box, before any
        # press; Encrypt with a guessable key then warns of nothing it cannot know.
        note = self.browser.script("""const note = document.getElementById('keyNote');
            return [note.hidden, note.textContent, note.getBoundingClientRect().height > 0]""")
        self.assertEqual(note[0], False)
        self.assertIn("does not estimate how soon a key could be guessed", note[1])
        self.assertTrue(note[2])

    def testKeyFocusRingLiesAboveTheEye(self):
        # Reached by the keyboard, the key box shows its ring whole: the eye beside it would
        # cover the ring's right edge unless the box is painted above it.
        self.browser.script("document.getElementById('cmdEncrypt').focus()")
        self.browser.actions(browsers.keyChord(browsers.SHIFT, browsers.TAB))
        self.browser.actions(browsers.keyChord(browsers.SHIFT, browsers.TAB))
        self.assertEqual(self.focused(), "txtKey")
        layers = self.browser.script("""const key = document.getElementById('txtKey');
            const eye = document.getElementById('revealKey');
            const style = getComputedStyle(key);
            const box = key.getBoundingClientRect(), eyeBox = eye.getBoundingClientRect();
            // A point of the ring over the eye, and what lies on top there.
            const x = box.right + parseFloat(style.outlineOffset) + 1, y = box.top + box.height / 2;
            return [key.matches(':focus-visible'), style.outlineStyle, eyeBox.left <= x,
                    Number(style.zIndex) > Number(getComputedStyle(eye).zIndex || 0) ||
                    (style.zIndex !== 'auto' && getComputedStyle(eye).zIndex === 'auto')]""")
        self.assertEqual(layers, [True, "solid", True, True])

    def testUndoTakesBackWhatAPressWrote(self):
        self.browser.type("txtCypher", "typed before")
        self.set("txtKey", "river stone")
        self.set("txtPlain", "attack at dawn")
        self.browser.click("cmdEncrypt")
        self.assertNotEqual(self.value("txtCypher"), "typed before")
        self.browser.script("document.getElementById('txtCypher').focus()")
        self.browser.actions(browsers.keyChord(browsers.CONTROL, "z"))
        self.assertEqual(self.value("txtCypher"), "typed before")

    def testRefusesToEncryptWithAKeyThatKeysNothing(self):
        for name, key, words in [("empty", "", "the key is empty"),
                                 ("no symbol", "жж{}", "none of the key's characters is one the cipher uses")]:
            with self.subTest(name):
                self.load(self.url)
                self.set("txtKey", key)
                self.set("txtPlain", "attack at dawn")
                self.set("txtCypher", "kept as it was")
                self.browser.click("cmdEncrypt")
                self.assertEqual(self.value("txtCypher"), "kept as it was")
                [notice] = self.notices()
                self.assertIn(words, notice)
                self.assertIn("anyone with this program", notice)
                self.assertEqual(self.focused(), "txtKey")
                # Decrypt goes ahead, and says so.
                self.browser.click("cmdDecrypt")
                self.assertEqual(self.value("txtPlain"),
                                 self.native.press("decrypt", key, "kept as it was")["text"])
                # First the key; then that what it gives reads as noise, since this is no
                # cyphertext made with it.
                notices = self.notices()
                self.assertIn("decrypted as if with no key", notices[0])
                self.assertTrue(any("does not read as text" in notice for notice in notices[1:]),
                                notices)

    def testWarnsWhenAKeyEncryptsASecondMessage(self):
        said = []
        for text in ["attack at dawn", "attack at dawn", "retreat at dusk"]:
            self.set("txtKey", "river stone")
            self.set("txtPlain", text)
            self.browser.click("cmdEncrypt")
            said.append(self.notices())
        # The same message again gives the same cyphertext and nothing new; another one does.
        self.assertEqual(said[:2], [[], []])
        [notice, cure] = said[2]
        self.assertTrue(notice.startswith("This key has already encrypted a different message."), notice)
        self.assertIn("tick Seal before Encrypt", cure)
        self.assertTrue(self.browser.script(
            "return document.querySelector('#notices .notice').classList.contains('warning')"))
        # The page remembers for its life only.
        self.load(self.url)
        self.set("txtKey", "river stone")
        self.set("txtPlain", "attack at noon")
        self.browser.click("cmdEncrypt")
        self.assertEqual(self.notices(), [])

    def testSaysHowManyKeyCharactersGoUnusedButNeverWhich(self):
        self.set("txtKey", "päss€wort")
        self.set("txtPlain", "attack at dawn")
        self.browser.click("cmdEncrypt")
        self.assertEqual(self.value("txtCypher"), self.native.press("encrypt", "päss€wort", "attack at dawn")["text"])
        [notice] = self.notices()
        self.assertIn("2 of the key's characters are not ones the cipher uses", notice)
        self.assertNotIn("ä", notice)
        self.assertNotIn("€", notice)

    def testNamesWhatWasLeftOutAndGoesToTheFirst(self):
        text = "ab\tc é\nd€ é"
        self.set("txtKey", "k")
        self.set("txtPlain", text)
        self.browser.click("cmdEncrypt")
        expected = self.native.press("encrypt", "k", text)
        [notice] = self.notices()
        self.assertEqual(notice, "5 characters left out, which will not come back at the other end: "
                                 "1 line break; 1 tab; 2 accented or special letters (é); 1 symbol or emoji (€).")
        start, length = expected["scan"]["places"][0]
        # Each of them marked in the box, line breaks aside.
        self.assertEqual(self.browser.script(
            "return [...document.querySelectorAll('#plainField .backdrop mark')].map(m => m.textContent)"),
            ["\t", "é", "€", "é"])
        for how in ["click", "key"]:
            with self.subTest(how):
                self.browser.script("document.getElementById('cmdDecrypt').focus()")
                if how == "click":
                    self.browser.script("document.querySelector('#notices .notice p').click()")
                else:
                    self.browser.script("document.querySelector('#notices .notice').focus()")
                    self.browser.actions(browsers.keyChord(browsers.ENTER))
                self.assertEqual(self.focused(), "txtPlain")
                self.assertEqual(self.browser.script(
                    "const box = document.getElementById('txtPlain'); return [box.selectionStart, box.selectionEnd]"),
                    [start, start + length])
        self.browser.actions(browsers.keyChord(browsers.ESCAPE))
        self.assertEqual(self.notices(), [])
        self.assertEqual(self.browser.script("return document.querySelectorAll('.backdrop mark').length"), 0)

    def testListsStayWholeAndNumbersAreTheLanguages(self):
        # No-break spaces keep a list on one line, an isolate keeps its direction inside an
        # Arabic or Hebrew sentence, and a count is written as the page's language writes it.
        self.set("txtKey", "k")
        self.set("txtPlain", "ü ß ç " + "é" * 1234)
        self.browser.click("cmdEncrypt")
        [notice] = self.shownNotices()
        self.assertIn("1,237 accented or special letters (\u2068ü\u00a0ß\u00a0ç\u00a0é\u2069)", notice)

    def testReplacesByPlainFormsOnRequestUndoably(self):
        text = "Chère Hélène, à bientôt 😀"
        self.set("txtKey", "k")
        self.browser.type("txtPlain", text)
        self.browser.click("cmdEncrypt")
        self.assertEqual(self.browser.script(
            "return document.querySelector('#notices .notice button.action').textContent"),
            "Replace them and encrypt again")
        self.browser.script("document.querySelector('#notices .notice button.action').click()")
        # One press of the rules replaces and encrypts, as the window's one call does.
        replaced = self.native.press("replace", "k", text)
        replacement = replaced["replacement"]
        self.assertEqual(self.value("txtPlain"), replacement["text"])
        self.assertEqual(self.value("txtCypher"), replaced["text"])
        self.assertEqual(self.value("txtCypher"), self.native.press("encrypt", "k", replacement["text"])["text"])
        parts = self.notices()
        forms = ", ".join(f"{chr(character)} ({form})" for character, form in replacement["forms"])
        self.assertEqual(parts[0], f"{replacement['replaced']} characters replaced by plain forms: {forms}.")
        self.assertIn("è (e)", forms)
        self.assertTrue(any("1 symbol or emoji (😀)" in part for part in parts), parts)
        # The cyphertext it replaced never left the page: no warning of a key used twice.
        self.assertFalse(any("already encrypted" in part for part in parts), parts)
        # Firefox keeps an undo history for each box, Chromium one for the page, where the
        # cyphertext's change came last: one or two steps back, the plaintext is as typed.
        self.browser.script("document.getElementById('txtPlain').focus()")
        for _ in range(2):
            if self.value("txtPlain") != text:
                self.browser.actions(browsers.keyChord(browsers.CONTROL, "z"))
        self.assertEqual(self.value("txtPlain"), text)

    def testReplacesAndSealsInOnePress(self):
        self.browser.click("chkSeal")
        self.set("txtKey", "river stone")
        self.set("txtPlain", "Chère Hélène")
        self.browser.click("cmdEncrypt")
        self.browser.script("document.querySelector('#notices .notice button.action').click()")
        self.assertEqual(self.value("txtPlain"), "Chere Helene")
        self.assertTrue(self.value("txtCypher").startswith("Veldramo sealed message "))
        self.set("txtPlain", "")
        self.browser.click("cmdDecrypt")
        self.assertEqual(self.value("txtPlain"), "Chere Helene")
        self.assertTrue(any("check holds" in notice for notice in self.notices()), self.notices())

    def testMarksInBothBoxesWhatDoesNotRead(self):
        # Sixteen symbols changed in the middle: no mend reads them again.
        cyphertext = self.native.press("encrypt", "river stone", self.MESSAGE)["text"]
        changed = cyphertext[:30] + "x" * 16 + cyphertext[46:]
        notice = self.native.press("decrypt", "river stone", changed)["notice"]
        # Bit 8 of a Decrypt's notice: DecryptPart::unreadable.
        self.assertTrue((notice["said"] >> 8) & 1, notice)
        self.set("txtKey", "river stone")
        self.set("txtCypher", changed)
        self.browser.click("cmdDecrypt")
        self.assertTrue(any("does not read as text" in part for part in self.notices()), self.notices())
        marks = self.browser.script("""return ['txtCypher', 'txtPlain'].map((id) =>
            document.getElementById(id).previousElementSibling.querySelectorAll('mark').length)""")
        self.assertEqual(marks, [len(notice["places"]), len(notice["doubted"])])
        self.assertGreater(marks[1], 0)

    def testReplacingACopiedCyphertextCountsTwoMessages(self):
        # Copied out with Ctrl+C before the replacement, the first cyphertext may be on its way.
        self.set("txtKey", "tangerine osprey blister quorum")
        self.set("txtPlain", "Chère Hélène")
        self.browser.click("cmdEncrypt")
        self.browser.script("const box = document.getElementById('txtCypher'); box.focus(); box.select()")
        self.browser.actions(browsers.keyChord(browsers.CONTROL, "c"))
        self.browser.script("document.querySelector('#notices .notice button.action').click()")
        self.assertEqual(self.value("txtPlain"), "Chere Helene")
        self.assertTrue(any("already encrypted a different message" in part for part in self.notices()),
                        self.notices())

    def spoken(self):
        """What the page's own live region holds for a screen reader to read out."""
        return self.browser.script("return document.getElementById('spoken').textContent")

    def testScreenReadersHearWhatNoControlSays(self):
        region = self.browser.script("""const spoken = document.getElementById('spoken');
            return [spoken.getAttribute('role'), spoken.getAttribute('aria-live'), spoken.offsetWidth <= 1]""")
        self.assertEqual(region, ["status", "polite", True])
        key = "tQ9v Lm2p rain Kz4 umbra 61 jolt"
        self.set("txtKey", key)
        self.set("txtPlain", "attack at dawn")
        self.browser.click("cmdEncrypt")
        # Nothing to tell, so no notice: the press is heard all the same.
        self.assertEqual(self.notices(), [])
        self.assertEqual(self.spoken(), "Encrypted, 14 characters")
        self.browser.click("cmdDecrypt")
        self.assertEqual(self.spoken(), "Decrypted, 14 characters")
        self.browser.actions(browsers.keyChord(browsers.CONTROL, "h"))
        self.assertEqual(self.spoken(), "Key shown")
        self.browser.click("revealKey")
        self.assertEqual(self.spoken(), "Key hidden")
        # F8 says where it went and why.
        self.set("txtPlain", "Ch\u00e8re amie")
        self.browser.click("cmdEncrypt")
        self.assertNotEqual(self.notices(), [])
        self.browser.actions(browsers.keyChord(browsers.F8))
        self.assertEqual(self.focused(), "txtPlain")
        self.assertEqual(self.spoken(), "First character left out: 1 accented or special letter (\u2068\u00e8\u2069)")
        # The Seal box, the notice and its buttons come after the cyphertext in the tab order,
        # then the eye.
        self.browser.script("document.getElementById('txtCypher').focus()")
        order = []
        for _ in range(5):
            self.browser.actions(browsers.keyChord(browsers.TAB))
            order.append(self.browser.script(
                "return document.activeElement.id || document.activeElement.classList[0]"))
        self.assertEqual(order, ["chkSeal", "notice", "action", "close", "revealKey"])

    def testWarnsOfWhatNoCyphertextHolds(self):
        self.set("txtKey", "k")
        # Three symbols, too few to tell what the two foreign characters did.
        self.set("txtCypher", "ab\r\ndé{")
        self.browser.click("cmdDecrypt")
        [notice] = self.notices()
        self.assertTrue(notice.startswith("2 characters that no cyphertext holds: 1 accented or special letter (é); "
                                          "1 brace, bar or tilde ({). From the first"), notice)
        self.assertNotIn("line break", notice)
        # Where the rest reads as text, nothing was garbled.
        cyphertext = self.native.press("encrypt", "k", self.MESSAGE)["text"]
        self.set("txtCypher", cyphertext[:30] + "é" + cyphertext[30:])
        self.browser.click("cmdDecrypt")
        self.assertEqual(self.notices(), ["1 character that no cyphertext holds: 1 accented or special letter (é). "
                                          "It was left out, and the rest reads as text."])

    MESSAGE = ("Meet me at the old bridge at noon, and bring the map with you. "
               "Do not be late, the tide turns at four.")

    def testMendsWhatMailDidAndLeadsToIt(self):
        # With this key the cyphertext holds a '"', which mail may well make typographic.
        cyphertext = self.native.press("encrypt", "river stone", self.MESSAGE)["text"]
        self.assertIn('"', cyphertext)
        self.set("txtKey", "river stone")
        self.set("txtCypher", cyphertext.replace('"', "\u201d", 1))
        self.browser.click("cmdDecrypt")
        self.assertEqual(self.value("txtPlain"), symbols(self.MESSAGE))
        damaged = self.native.press("decrypt", "river stone", cyphertext.replace('"', "\u201d", 1))
        [notice] = self.notices()
        self.assertEqual(notice, "The cyphertext was changed on the way and has been mended in 1 place: "
                                 "1 typographic quote, dash or ellipsis read as what it replaced. "
                                 "Ctrl+Z in the plaintext gives the decryption unmended.")
        self.browser.actions(browsers.keyChord("\ue038"))  # F8
        self.assertEqual(self.focused(), "txtCypher")
        self.assertEqual(self.browser.script("return document.getElementById('txtCypher').selectionStart"),
                         cyphertext.index('"'))
        # One step back, the decryption unmended, which slips from the changed quote on.
        self.browser.script("document.getElementById('txtPlain').focus()")
        for _ in range(2):
            if self.value("txtPlain") == symbols(self.MESSAGE):
                self.browser.actions(browsers.keyChord(browsers.CONTROL, "z"))
        self.assertEqual(self.value("txtPlain"), damaged["exact"])
        self.assertNotEqual(damaged["exact"], symbols(self.MESSAGE))

    def testSealsWhenAskedAndHoldsADecryptToTheCheck(self):
        self.set("txtKey", "river stone")
        self.set("txtPlain", self.MESSAGE)
        self.browser.click("cmdEncrypt")
        self.set("txtPlain", self.MESSAGE + " Again.")
        self.browser.click("cmdEncrypt")
        self.assertTrue(any("tick Seal before Encrypt" in notice for notice in self.notices()))
        self.browser.click("chkSeal")
        self.browser.click("cmdEncrypt")
        sealed = self.value("txtCypher")
        self.assertTrue(sealed.startswith("Veldramo sealed message "))
        self.assertEqual(self.notices(), [])
        self.set("txtPlain", "")
        self.browser.click("cmdDecrypt")
        self.assertEqual(self.value("txtPlain"), self.MESSAGE + " Again.")
        self.assertTrue(any("check holds" in notice for notice in self.notices()))
        # One symbol of the body changed into another: nothing to mend, and the check fails.
        at = sealed.index("\n") + 1
        changed = sealed[:at] + ("r" if sealed[at] == "q" else "q") + sealed[at + 1:]
        self.set("txtCypher", changed)
        self.browser.click("cmdDecrypt")
        self.assertTrue(any("check does not hold" in notice for notice in self.notices()))
        self.assertTrue(self.browser.script("return document.querySelector('#notices .notice').classList.contains('warning')"))

    def testSaysWhenTheKeyIsMostLikelyNotTheSendersOne(self):
        self.set("txtKey", "wrong key")
        self.set("txtCypher", self.native.press("encrypt", "river stone", self.MESSAGE)["text"])
        self.browser.click("cmdDecrypt")
        [notice] = self.notices()
        self.assertIn("most likely the key is not the sender's", notice)
        self.assertTrue(self.browser.script("return document.querySelector('#notices .notice').classList.contains('warning')"))

    def undo(self, elementId, until):
        """Ctrl+Z in a field until it holds until: Chromium keeps one undo history for the page,
        Firefox one for each field, so it may take a step more."""
        self.browser.script("document.getElementById(arguments[0]).focus()", elementId)
        for _ in range(3):
            if self.value(elementId) == until:
                break
            self.browser.actions(browsers.keyChord(browsers.CONTROL, "z"))
        return self.value(elementId)

    def testAnswersAPressWithNothingToConvert(self):
        for name, button, source, target, said in [
                ("Decrypt with an empty cyphertext box", "cmdDecrypt", "txtCypher", "txtPlain",
                 ["There was nothing to decrypt in the cyphertext box.",
                  "Ctrl+Z in the plaintext box brings back what it held."]),
                ("Encrypt with an empty plaintext box", "cmdEncrypt", "txtPlain", "txtCypher",
                 ["There was nothing to encrypt in the plaintext box.",
                  "Ctrl+Z in the cyphertext box brings back what it held."])]:
            with self.subTest(name):
                self.load(self.url)
                self.set("txtKey", "river stone")
                self.browser.type(target, "Ten minutes of writing.")
                self.browser.click(button)
                self.assertEqual(self.value(target), "")
                self.assertEqual(self.notices(), said)
                # As it says: the text comes back, and the notice, done, goes.
                self.assertEqual(self.undo(target, "Ten minutes of writing."), "Ten minutes of writing.")
                self.assertEqual(self.notices(), [])

    def testDecryptOverTypedTextSaysHowToGetItBack(self):
        self.set("txtKey", "river stone")
        self.set("txtCypher", self.native.press("encrypt", "another key", self.MESSAGE)["text"])
        self.browser.type("txtPlain", "Dear Anna")
        self.browser.click("cmdDecrypt")
        self.assertEqual(self.notices()[-2:], [
            "The result does not read as text: most likely the key is not the sender's, or the cyphertext is not meant for it.",
            "Ctrl+Z in the plaintext box brings back what it held."])
        self.assertEqual(self.undo("txtPlain", "Dear Anna"), "Dear Anna")

    def testOffersToMoveACyphertextFromTheWrongBox(self):
        cyphertext = self.native.press("encrypt", "river stone", self.MESSAGE)["text"]
        self.set("txtKey", "river stone")
        self.set("txtPlain", cyphertext)
        self.browser.click("cmdDecrypt")
        self.assertEqual(self.value("txtPlain"), "")
        self.assertIn("What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.",
                      self.notices())
        self.browser.script("document.querySelector('#notices .notice button.action').click()")
        self.assertEqual(self.value("txtCypher"), cyphertext)
        self.assertEqual(self.value("txtPlain"), symbols(self.MESSAGE))
        self.assertEqual(self.notices(), [])
        # A letter in that box is not offered a move.
        self.set("txtCypher", "")
        self.set("txtPlain", self.MESSAGE)
        self.browser.click("cmdDecrypt")
        self.assertEqual(self.browser.script("return document.querySelectorAll('#notices button.action').length"), 0)

    def testNoticeGoesWhenWhatItSpeaksOfChanges(self):
        cyphertext = self.native.press("encrypt", "river stone", self.MESSAGE)["text"]
        for name, key, field, text, button, edited, goes in [
                ("left out, the plaintext edited", "tangerine osprey blister quorum", "txtPlain", "café", "cmdEncrypt", "txtPlain", True),
                ("left out, the key retyped", "tangerine osprey blister quorum", "txtPlain", "café", "cmdEncrypt", "txtKey", False),
                ("not the sender's key, the key retyped", "wrong key", "txtCypher", cyphertext, "cmdDecrypt", "txtKey", True),
                ("no cyphertext holds it, the key retyped", "river stone", "txtCypher", "abécd", "cmdDecrypt", "txtKey", False),
                ("no cyphertext holds it, the cyphertext edited", "river stone", "txtCypher", "abécd", "cmdDecrypt", "txtCypher", True)]:
            with self.subTest(name):
                self.load(self.url)
                self.set("txtKey", key)
                self.set(field, text)
                self.browser.click(button)
                self.assertNotEqual(self.notices(), [])
                self.browser.type(edited, "x")
                self.assertEqual(self.notices() == [], goes)

    def testCapsLockIsSaidFirstWhenNoiseComes(self):
        self.set("txtKey", "RIVER STONE")
        self.set("txtCypher", self.native.press("encrypt", "river stone", self.MESSAGE)["text"])
        for locked in [True, False]:
            # The key as a browser reports it with Caps Lock on or off, then the press.
            self.browser.script("""document.getElementById('txtKey').dispatchEvent(new KeyboardEvent('keyup',
                {key: 'E', bubbles: true, modifierCapsLock: arguments[0]}));
                document.getElementById('cmdDecrypt').click()""", locked)
            said = self.notices()
            self.assertEqual(said[0] == "Caps Lock is on: a key typed in capitals is another key.", locked, said)
            self.assertIn("The result does not read as text: most likely the key is not the sender's, "
                          "or the cyphertext is not meant for it.", said)

    def testAClickDuringALongPressIsDropped(self):
        text = "\t" + "The quick brown fox jumps over the lazy dog. " * 10000
        self.set("txtKey", "river stone")
        self.set("txtPlain", text)
        # A click made while Encrypt works waits in the browser's queue and arrives after it, as
        # this one does: a Decrypt run then would drop the tab from the plaintext.
        self.browser.script("""const queued = new MouseEvent('click', {bubbles: true});
            document.getElementById('cmdEncrypt').click();
            return new Promise(resolve => { const wait = () => {
                if (document.body.classList.contains('busy'))
                    return setTimeout(wait, 5);
                document.getElementById('cmdDecrypt').dispatchEvent(queued);
                resolve();
            }; setTimeout(wait, 5); })""")
        self.assertEqual(self.value("txtPlain"), text)
        self.assertEqual(self.value("txtCypher"), self.native.press("encrypt", "river stone", text)["text"])

    def testSendsNothingAndStoresNothing(self):
        self.set("txtKey", "river stone")
        self.set("txtPlain", "attack at dawn")
        self.browser.click("cmdEncrypt")
        self.browser.click("cmdDecrypt")
        state = self.browser.script("""let stored = 0;
            try { stored = localStorage.length + sessionStorage.length; } catch (error) {}
            return [location.href, document.cookie, stored,
                    performance.getEntriesByType('resource').map(entry => entry.name)]""")
        self.assertEqual(state, [self.url, "", 0, []])
        if isinstance(self.browser, browsers.Chromium):
            # The page itself asks for nothing that its policy refuses.
            self.assertEqual(self.browser.consoleMessages(), [])
        # The policy itself refuses a request, should any code ever try one.
        blocked = self.browser.script("""return new Promise(resolve => {
            document.addEventListener('securitypolicyviolation',
                event => resolve(event.effectiveDirective), {once: true});
            fetch('http://127.0.0.1:9/').catch(() => {});
            setTimeout(() => resolve('not blocked'), 5000);
        })""")
        self.assertEqual(blocked, "connect-src")
        if isinstance(self.browser, browsers.Chromium):
            self.assertEqual(set(self.browser.requests(self.url)), {self.url})

    def phone(self):
        """The page in a viewport 360 pixels wide, and the browser that shows it."""
        self.browser.resize(360, 780)
        return self.browser

    def testPhoneWidthPutsNothingOffTheSide(self):
        phone = self.phone()
        phone.script("document.getElementById('txtKey').value = 'k'")
        phone.script("document.getElementById('txtPlain').value = arguments[0]", "x" * 50 + " é€\t" * 40)
        phone.click("cmdEncrypt")
        layout = phone.script("""const width = document.documentElement.clientWidth;
            const outside = [...document.querySelectorAll('label, input, textarea, button, .notice')]
                .filter(e => { const r = e.getBoundingClientRect(); return r.left < 0 || r.right > width; })
                .map(e => e.id || e.className);
            return [width, document.documentElement.scrollWidth, outside]""")
        width, scrollWidth, outside = layout
        # The marks lie under their characters only if the backdrop wraps the text as the box
        # does: then both are as tall, line for line.
        heights = phone.script("""const box = document.getElementById('txtPlain');
            return [box.scrollHeight, box.previousElementSibling.scrollHeight,
                    box.previousElementSibling.querySelectorAll('mark').length]""")
        self.assertEqual(heights[0], heights[1])
        self.assertGreater(heights[2], 0)
        self.assertLessEqual(width, 400, "the window did not narrow")
        self.assertLessEqual(scrollWidth, width)
        self.assertEqual(outside, [])


class ChromiumPage(PageTests, unittest.TestCase):
    browserClass = browsers.Chromium

    CONTRAST = """
        const luminance = colour => {
            const [r, g, b] = colour.match(/[\\d.]+/g).slice(0, 3).map(Number).map(v => v / 255)
                .map(v => v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
            return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        const background = element => {
            for (let e = element; e; e = e.parentElement) {
                const colour = getComputedStyle(e).backgroundColor;
                if (!/rgba\\(.*, 0\\)$/.test(colour) && colour !== 'transparent')
                    return colour;
            }
            return getComputedStyle(document.documentElement).backgroundColor;
        };
        return [...document.querySelectorAll('h1, label span, input, textarea, button, .notice p')]
            .map(e => { const a = luminance(getComputedStyle(e).color), b = luminance(background(e));
                        return [e.id || e.className || e.tagName,
                                (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)]; });
    """

    def testAccessibilityTreeHasTheLiveRegionsAndTheEye(self):
        """What a screen reader reads through Chromium: its accessibility tree."""
        self.set("txtKey", "k")
        self.set("txtPlain", "Ch\u00e8re")
        self.browser.click("cmdEncrypt")
        self.browser.actions(browsers.keyChord(browsers.CONTROL, "h"))
        nodes = self.browser.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        byId = {node["nodeId"]: node for node in nodes}

        def prop(node, name):
            return next((p["value"].get("value") for p in node.get("properties", [])
                         if p["name"] == name), None)

        def text(node):
            words = [node.get("name", {}).get("value", "")] if node["role"]["value"] == "StaticText" else []
            for child in node.get("childIds", []):
                if child in byId:
                    words.append(text(byId[child]))
            return " ".join(word for word in words if word)

        regions = {text(node): prop(node, "live") for node in nodes
                   if node["role"]["value"] == "status" and not node.get("ignored")}
        self.assertTrue(any("Key shown" in words and live == "polite" for words, live in regions.items()), regions)
        self.assertTrue(any("1 character left out" in words and live == "polite"
                            for words, live in regions.items()), regions)
        eye = [node for node in nodes if node["role"]["value"] == "button"
               and node.get("name", {}).get("value") == "Hide the key"]
        self.assertEqual(len(eye), 1, [node.get("name") for node in nodes if node["role"]["value"] == "button"])
        self.assertEqual(prop(eye[0], "pressed"), "true")
        self.assertTrue(prop(eye[0], "focusable"))

    def testContrastInLightAndDark(self):
        for scheme in ["light", "dark"]:
            with self.subTest(scheme):
                self.browser.colourScheme(scheme)
                self.set("txtKey", "")
                self.browser.click("cmdEncrypt")  # a warning notice
                self.set("txtKey", "€k")
                self.set("txtPlain", "é")
                self.browser.click("cmdEncrypt")  # two information notices
                low = [(name, round(ratio, 2)) for name, ratio in self.browser.script(self.CONTRAST)
                       if ratio < 4.5]
                self.assertEqual(low, [])
        self.browser.colourScheme("light")

    def testFiguresAndScreenshots(self):
        ready = self.browser.script("return performance.getEntriesByName('veldramo-ready')[0].startTime")
        print(f"\nchromium: ready {ready:.0f} ms after the page began to load; "
              f"1,000,000 characters encrypted and shown in {self.encryptMillion():.0f} ms", file=sys.stderr)
        if not options.screenshots:
            return
        folder = pathlib.Path(options.screenshots)
        for width, height, size in [(1280, 720, "desktop"), (360, 780, "phone")]:
            for scheme in ["light", "dark"]:
                self.load(self.url)
                self.browser.resize(width, height)
                self.browser.colourScheme(scheme)
                self.set("txtKey", "river stone")
                self.set("txtPlain", "Meet me at the old bridge at noon.\nBring the map — and the key.")
                self.browser.click("cmdEncrypt")
                self.browser.screenshot(folder / f"web-{size}-{scheme}.png")
        self.browser.colourScheme("light")

    def testSpeaksTheBrowsersLanguageWithItsPluralForms(self):
        if not options.engine:
            self.skipTest("needs --engine to build a page with a test translation")
        with tempfile.TemporaryDirectory() as folder:
            page = pathlib.Path(folder) / "veldramo.html"
            subprocess.run([sys.executable, str(HERE.parent.parent / "web" / "assemble.py"),
                            "--source", str(HERE.parent.parent / "web"), "--engine", options.engine,
                            "--output", str(page), str(HERE / "veldramo_ru.ts")], check=True)
            russian = browsers.Chromium(language="ru")
            try:
                russian.open(page.as_uri())
                time.sleep(0.5)
                russian.script("document.getElementById('txtKey').value = 'k'")
                words = []
                leads = []
                # A letter beside the tabs, so that there is something to encrypt.
                for text in ["x\t", "x\t\t\t", "x" + "\t" * 5, "x" + "\t" * 21]:
                    russian.script("document.getElementById('txtPlain').value = arguments[0]", text)
                    russian.click("cmdEncrypt")
                    words.append(russian.script("return document.querySelector('#notices .notice p').textContent"))
                    # F8 leads to the first of them from anywhere, as in the window.
                    russian.script("document.getElementById('cmdDecrypt').focus()")
                    russian.actions(browsers.keyChord("\ue038"))
                    leads.append(russian.script("return document.activeElement.id"))
                labels = russian.script("""return [document.documentElement.lang, ...['Label1', 'Label2',
                    'cmdEncrypt'].map(id => document.getElementById(id).textContent),
                    ...['txtKey', 'txtPlain'].map(id => document.getElementById(id).accessKey)]""")
            finally:
                russian.quit()
        # The window's captions with the access keys their translation chose; an unfinished
        # translation, or a window's string that is no caption, is not the page's.
        self.assertEqual(labels, ["ru", "Ключ:", "Plaintext:", "Encrypt", "ч", "p"])
        self.assertEqual(words, ["Пропущен 1 символ: 1 табуляция.", "Пропущено 3 символа: 3 табуляции.",
                                 "Пропущено 5 символов: 5 табуляций.", "Пропущен 21 символ: 21 табуляция."])
        self.assertEqual(leads, ["txtPlain"] * 4)


class FirefoxPage(PageTests, unittest.TestCase):
    browserClass = browsers.Firefox

    def phone(self):
        # Firefox keeps its window at least 450 pixels wide, so the page goes into a frame 360
        # pixels wide, whose media queries see the frame's width as a phone's.
        folder = pathlib.Path(tempfile.mkdtemp(prefix="veldramo-phone-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        frame = folder / "phone.html"
        frame.write_text('<!DOCTYPE html><body style="margin:0"><iframe id="phone" src="%s" '
                         'style="width:360px;height:780px;border:0"></iframe>' % self.url)
        self.browser.open(frame.as_uri())
        self.browser.enterFrame("phone")
        self.addCleanup(self.browser.leaveFrame)
        time.sleep(0.5)
        return self.browser

    def testFigures(self):
        ready = self.browser.script("return performance.getEntriesByName('veldramo-ready')[0].startTime")
        print(f"\nfirefox: ready {ready:.0f} ms after the page began to load; "
              f"1,000,000 characters encrypted and shown in {self.encryptMillion():.0f} ms", file=sys.stderr)


def main():
    global options
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--page", required=True)
    parser.add_argument("--native", required=True)
    parser.add_argument("--engine")
    parser.add_argument("--screenshots")
    parser.add_argument("--browsers", default="chromium,firefox")
    options, rest = parser.parse_known_args()
    suite = unittest.TestSuite()
    loader = unittest.TestLoader()
    for name in options.browsers.split(","):
        suite.addTests(loader.loadTestsFromTestCase({"chromium": ChromiumPage, "firefox": FirefoxPage}[name]))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
