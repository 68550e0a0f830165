"use strict";
// The page's face of the program: it hands the boxes' texts to the text rules in the
// WebAssembly module and words what they find, in the browser's language. Everything that is
// refused, left out or warned of is decided in the rules; this script only says it.
(function () {
    const byId = (id) => document.getElementById(id);
    const txtKey = byId("txtKey");
    const txtPlain = byId("txtPlain");
    const txtCypher = byId("txtCypher");
    const keyNote = byId("keyNote");
    const cmdEncrypt = byId("cmdEncrypt");
    const cmdDecrypt = byId("cmdDecrypt");
    const chkSeal = byId("chkSeal");
    const revealKey = byId("revealKey");
    const notices = byId("notices");
    const spoken = byId("spoken");

    // ---- Language: the window's translations, chosen by the browser's languages ----

    const translations = JSON.parse(byId("translations").textContent);

    function chooseLanguage(wanted) {
        const offered = Object.keys(translations);
        for (const tag of wanted) {
            const exact = offered.find((name) => name.toLowerCase() === tag.toLowerCase());
            if (exact)
                return exact;
            const primary = tag.split("-")[0].toLowerCase();
            if (primary === "en")
                return "en";
            const near = offered.find((name) => name.split("-")[0].toLowerCase() === primary);
            if (near)
                return near;
        }
        return "en";
    }
    const language = chooseLanguage(navigator.languages || [navigator.language || "en"]);
    // The plain forms follow the writer's own language, even one the page does not speak: a
    // Dane reads English but writes Aalborg.
    const writerLanguage = (navigator.languages || [])[0] || navigator.language || "";
    const table = translations[language] || {};
    document.documentElement.lang = language;
    // The page is laid out right to left for a language written so, as the window is.
    if (["ar", "fa", "he", "ps", "sd", "ug", "ur", "yi"].includes(language.split("-")[0]))
        document.documentElement.dir = "rtl";

    // Linguist keeps a language's plural forms in the order of its plural rule; the browser's
    // plural rules name the same classes, so the classes that whole numbers reach, in their
    // usual order, index the forms.
    const pluralRules = new Intl.PluralRules(language);
    // A count is written as the language writes numbers (12.345 in German, 12 345 in French),
    // as Qt's %Ln does in the window.
    const numberFormat = new Intl.NumberFormat(language);
    const pluralOrder = (function () {
        const reached = new Set();
        for (let n = 0; n < 1000; ++n)
            reached.add(pluralRules.select(n));
        return ["zero", "one", "two", "few", "many", "other"].filter((name) => reached.has(name));
    })();

    function pluralForm(forms, n) {
        const index = pluralOrder.indexOf(pluralRules.select(n));
        return forms[index < 0 || index >= forms.length ? forms.length - 1 : index];
    }

    // %Ln is the count written as the language writes numbers (12.345, 12 345, ١٢٬٣٤٥), as Qt
    // writes it in the window.
    const counted = (text, n) => text.replace(/%Ln/g, numberFormat.format(n)).replace(/%n/g, String(n));

    // Qt's own name, so that lupdate finds the page's own strings; the .ts files carry them in
    // the context "webPage", by their English source.
    const qsTr = (source) => (typeof table[source] === "string" ? table[source] : source);
    // A text the window shows too, from the window's own context, so that a translator writes
    // it once.
    const windowText = (context, source) => table[context + "\u0005" + source] || source;

    // The words every face shares, by the name each has in words/findingWords.cpp; the table
    // is made from the same translations as the window's (assemble.py). What a language lacks
    // is said in English, with English plural forms.
    const english = translations.en || {};
    function wording(name, n) {
        const own = table[name] !== undefined;
        const found = own ? table[name] : english[name] ?? name;
        if (n === undefined)
            return found;
        return counted(Array.isArray(found) ? (own ? pluralForm(found, n) : found[n === 1 ? 0 : 1]) : found, n);
    }

    const arg = (text, ...values) =>
        text.replace(/%(\d)/g, (whole, index) => String(values[Number(index) - 1] ?? whole));

    // ---- The page's words ----

    const caption = windowText("frmVeldramo", "Veldramo Solitaire Encryption Program");
    document.title = caption;
    byId("caption").textContent = caption;
    // A caption of the window's, "&Key:" in English, as its translation has it: the letter
    // after the ampersand is the access key, shown underlined as the window shows it.
    function windowCaption(source) {
        const text = windowText("frmVeldramo", source);
        const at = text.search(/&[^&]/);
        return {
            before: (at < 0 ? text : text.slice(0, at)).replace(/&&/g, "&"),
            key: at < 0 ? "" : text[at + 1],
            after: at < 0 ? "" : text.slice(at + 2).replace(/&&/g, "&"),
        };
    }

    // Writes a caption into element and gives its access key to target.
    function showCaption(element, target, source) {
        const caption = windowCaption(source);
        const key = document.createElement("span");
        key.className = "accessKey";
        key.textContent = caption.key;
        element.replaceChildren(caption.before, key, caption.after);
        if (caption.key)
            target.accessKey = caption.key.toLowerCase();
        return caption.key.toLowerCase();
    }

    const accessKeys = [
        showCaption(byId("Label1").firstElementChild, txtKey, "&Key:"),
        showCaption(byId("Label2").firstElementChild, txtPlain, "&Plaintext:"),
        showCaption(byId("Label3").firstElementChild, txtCypher, "&Cyphertext:"),
        showCaption(cmdEncrypt, cmdEncrypt, "&Encrypt"),
        showCaption(cmdDecrypt, cmdDecrypt, "&Decrypt"),
        windowCaption("&Replace them and encrypt again").key.toLowerCase(),
    ];
    // The eye's access key gives way to a caption's that a translation chose (Ctrl+H still
    // shows and masks the key).
    if (accessKeys.includes(byId("revealKey").accessKey))
        byId("revealKey").removeAttribute("accesskey");
    byId("sealLabel").lastElementChild.textContent = windowText("SealBox", "Seal");
    byId("sealLabel").title = windowText("SealBox", "Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.");
    // The Seal box's access key gives way to a caption's that a translation chose.
    if (accessKeys.includes(chkSeal.accessKey))
        chkSeal.removeAttribute("accesskey");

    // How many distinct characters of one kind a notice names before it gives the rest as a
    // count.
    const namedPerKind = 24;

    // A character as a notice shows it: itself where it can be seen, its code where it
    // cannot (a no-break space, a control character).
    function shown(kind, codePoint) {
        if (kind === "space" || kind === "control" || kind === "lineBreak" || kind === "tab")
            return "U+" + codePoint.toString(16).toUpperCase().padStart(4, "0");
        return String.fromCodePoint(codePoint);
    }

    // "2 line breaks; 3 accented or special letters (é ß ø)"
    function kindList(groups, withLineBreaks) {
        return groups
            .filter((group) => withLineBreaks || group.kind !== "lineBreak")
            .map((group) => {
                const words = wording(group.kind, group.count);
                // Line breaks and tabs say all there is to say by their name.
                if (group.kind === "lineBreak" || group.kind === "tab")
                    return words;
                const named = group.characters.slice(0, namedPerKind)
                    .map(([codePoint]) => shown(group.kind, codePoint));
                if (group.characters.length > namedPerKind)
                    named.push(wording("andMore", group.characters.length - namedPerKind));
                // No-break spaces keep a list on one line, and an isolate keeps its own
                // direction inside the sentence: Cyrillic letters in an Arabic notice.
                return arg(wording("bracketed"), words, "\u2068" + named.join("\u00a0") + "\u2069");
            })
            .join(wording("joined"));
    }

    function keyRefused(key) {
        if (key.characters === 0)
            return wording("keyEmpty");
        return wording("keyUnusable");
    }

    function keyEmptyOnDecrypt(key) {
        if (key.usable)
            return "";
        if (key.characters === 0)
            return wording("keyEmptyOnDecrypt");
        return wording("keyUnusableOnDecrypt");
    }

    // How many of the key's characters go unused, never which: the key is the secret.
    const keyUnused = (key) => wording("keyUnused", key.unused);

    function guessTime(seconds) {
        const minute = 60, hour = 60 * minute, day = 24 * hour, month = 30.44 * day, year = 365.25 * day;
        const about = (value) => Math.max(1, Math.round(value));
        if (seconds < 1)
            return wording("instant");
        if (seconds < minute)
            return wording("seconds", about(seconds));
        if (seconds < hour)
            return wording("minutes", about(seconds / minute));
        if (seconds < day)
            return wording("hours", about(seconds / hour));
        if (seconds < month)
            return wording("days", about(seconds / day));
        if (seconds < year)
            return wording("months", about(seconds / month));
        return wording("years", about(seconds / year));
    }

    const keyGuessable = (strength) => arg(wording("keyGuessable"), guessTime(strength.seconds));
    const leftOut = (scan) => arg(wording("leftOut", scan.leftOut), kindList(scan.groups, true));

    // readable: the plaintext reads as the message all the same, so nothing was garbled.
    function foreign(scan, readable) {
        if (scan.foreign === 0)
            return "";
        if (readable)
            return arg(wording("foreignReadable", scan.foreign),
                kindList(scan.groups, false));
        return arg(wording("foreignGarbled", scan.foreign),
            kindList(scan.groups, false));
    }

    // What the mender put right, a mend each, under the name the findings give its kind.
    const mendWords = (kind, n) => arg(wording(kind, n), "\uFFFD");
    const mendOrder = ["typographic", "lostCharacter", "extraCharacter", "changedCharacter",
        "wrappedSpace", "trimmedSpace", "replyQuote"];

    function mended(mends) {
        if (mends.length === 0)
            return "";
        const counts = new Map();
        for (const kind of mends)
            counts.set(kind, (counts.get(kind) || 0) + 1);
        const list = mendOrder.filter((kind) => counts.has(kind))
            .map((kind) => mendWords(kind, counts.get(kind))).join(wording("joined"));
        return arg(wording("mended", mends.length), list);
    }

    function unreadable(stretches, fromLine) {
        if (stretches === 0)
            return "";
        return arg(wording("unreadable", stretches), fromLine);
    }

    function uncertain(places) {
        if (places === 0)
            return "";
        return wording("uncertain", places);
    }

    function noise() {
        return wording("noise");
    }

    // What a seal says of a decrypted message, by how the plaintext reads.
    function sealWords(seal, reading) {
        switch (seal) {
        case "whole":
            return wording("sealWhole");
        case "mended":
            return wording("sealMended");
        case "broken":
            if (reading === "text")
                return wording("sealBrokenText");
            return wording("sealBrokenNoise");
        case "checkLost":
            return wording("sealCheckLost");
        case "firstLineLost":
            return wording("sealFirstLineLost");
        default:
            return "";
        }
    }

    // A press that the user most likely did not mean, and the way back from it.
    const nothingToEncrypt = () => wording("nothingToEncrypt");
    const nothingToDecrypt = () => wording("nothingToDecrypt");
    const plaintextUndo = () => wording("plaintextUndo");
    const cyphertextUndo = () => wording("cyphertextUndo");
    const cyphertextInPlaintextBox = () => wording("cyphertextInPlaintextBox");
    const capsLockOn = () => wording("capsLockOn");

    // ---- What a screen reader hears that no control says ----

    // A live region of its own, out of sight: each new paragraph in it is read out, once, so
    // that the same words said twice are heard twice.
    function say(words) {
        if (!words)
            return;
        const paragraph = document.createElement("p");
        paragraph.textContent = words;
        spoken.replaceChildren(paragraph);
    }

    // The kind of one character, from the scan that found it.
    function kindOfFound(scan, codePoint) {
        const group = scan.groups.find((found) =>
            found.characters.some(([character]) => character === codePoint));
        return group ? group.kind : "symbol";
    }

    // "1 letter with accents (è)", as the window words one character.
    function oneCharacter(scan, codePoint) {
        const kind = kindOfFound(scan, codePoint);
        return kindList([{ kind, count: 1, characters: [[codePoint, 1]] }], true);
    }

    // ---- The notice: a banner inside a live region, gone at the next press ----

    // Where a click on the notice, Enter on it or F8 takes the cursor, and what a screen reader
    // hears there.
    let lead = null;

    // How many places a box marks at most, as the window.
    const mostHighlights = 2000;

    // Marks places, [start, length] in UTF-16 units, in the backdrop under box.
    function highlight(box, places) {
        const backdrop = box.previousElementSibling;
        const text = box.value;
        const marked = document.createDocumentFragment();
        let at = 0;
        for (const [start, length] of places.slice(0, mostHighlights)) {
            marked.append(text.slice(at, start));
            const mark = document.createElement("mark");
            mark.textContent = text.slice(start, start + length);
            marked.append(mark);
            at = start + length;
        }
        // A box shows a line after a final line break; the backdrop must too.
        marked.append(text.slice(at) + "\n");
        backdrop.replaceChildren(marked);
        backdrop.scrollTop = box.scrollTop;
    }

    function clearHighlights() {
        for (const backdrop of document.querySelectorAll(".backdrop"))
            backdrop.replaceChildren();
    }

    // A cyphertext copied, cut or dragged out may travel: encrypting again with plain forms
    // then makes a second message under the key, and the reuse watch keeps the first.
    for (const leaving of ["copy", "cut", "dragstart"])
        txtCypher.addEventListener(leaving, () => engine && engine.cyphertextLeft());

    for (const box of [txtPlain, txtCypher]) {
        box.addEventListener("scroll", () => { box.previousElementSibling.scrollTop = box.scrollTop; });
        // Marks go stale as soon as the text changes.
        box.addEventListener("input", () => box.previousElementSibling.replaceChildren());
    }

    // The fields the notice speaks of: a change to any of them makes it go away.
    let noticeSubjects = [];

    function dismissNotice() {
        notices.replaceChildren();
        clearHighlights();
        lead = null;
        noticeSubjects = [];
    }

    for (const field of [txtKey, txtPlain, txtCypher])
        field.addEventListener("input", () => {
            if (noticeSubjects.includes(field))
                dismissNotice();
        });

    function leadToFirstPlace() {
        if (!lead)
            return;
        lead.box.focus();
        lead.box.setSelectionRange(lead.place[0], lead.place[0] + lead.place[1]);
        say(lead.said);
    }

    // One banner that says each part on a line of its own; places, each [start, length] in the
    // box's UTF-16 units, are what it speaks of, marked in the box. action, when given:
    // {words, run}, a button inside the banner. subjects: the fields whose change makes it go.
    // leadSaid: what a screen reader hears where it leads. False when there was nothing to say.
    function showNotice(parts, warning, box, places, action, subjects, leadSaid) {
        const said = parts.filter((part) => part !== "");
        if (said.length === 0)
            return false;
        noticeSubjects = subjects || [];
        const notice = document.createElement("div");
        notice.className = "notice " + (warning ? "warning" : "information");
        for (const part of said) {
            const words = document.createElement("p");
            words.textContent = part;
            notice.append(words);
        }
        if (box && places && places.length > 0) {
            lead = { box, place: places[0], said: leadSaid || "" };
            highlight(box, places);
            notice.tabIndex = 0;
            notice.classList.add("leads");
            const hint = document.createElement("p");
            hint.className = "hint";
            hint.textContent = arg(qsTr("They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first."), "F8");
            notice.append(hint);
            notice.addEventListener("click", (event) => {
                if (!event.target.closest("button"))
                    leadToFirstPlace();
            });
            notice.addEventListener("keydown", (event) => {
                if (event.target === notice && (event.key === "Enter" || event.key === " ")) {
                    event.preventDefault();
                    leadToFirstPlace();
                }
            });
        }
        if (action) {
            const button = document.createElement("button");
            button.type = "button";
            button.className = "action";
            // The window's caption, with its access key.
            showCaption(button, button, action.caption);
            button.addEventListener("click", action.run);
            notice.append(button);
        }
        const close = document.createElement("button");
        close.type = "button";
        close.className = "close";
        close.textContent = "×";
        close.title = windowText("NoticeBanner", "Close the notice (Esc)");
        close.setAttribute("aria-label", close.title);
        close.addEventListener("click", dismissNotice);
        notice.append(close);
        notices.append(notice);
        return true;
    }

    // ---- The engine ----

    // The module, once compiled; its press() hands the texts to the rules (press.js).
    let engine = null;

    // ---- The boxes ----

    // Over this many characters the browser's editing command takes long enough to be felt
    // (Chromium's grows with the square of the text: 110 ms for 10,000 characters in lines,
    // 290 ms for 20,000, 13 s for 200,000), so the box's text is set directly, and undo then
    // does not reach back past it.
    const undoLimit = 20000;

    // Replaces a box's whole text as typing would, so that the browser's undo takes it back.
    function replaceText(box, text) {
        const focused = document.activeElement;
        let done = false;
        if (box.value.length + text.length <= undoLimit) {
            box.focus({ preventScroll: true });
            box.select();
            done = text === "" ? box.value === "" || document.execCommand("delete")
                               : document.execCommand("insertText", false, text);
        }
        if (!done || box.value !== text)
            box.value = text;
        box.setSelectionRange(0, 0);
        box.scrollTop = 0;
        if (focused && focused !== box)
            focused.focus({ preventScroll: true });
    }

    // ---- The presses ----

    // A notice's words: its "said" has a bit for each part, in the order the rules say them,
    // and words has each part's words in that order.
    const partsSaid = (said, words) => words.filter((part, bit) => (said >> bit) & 1).map((part) => part());

    let pressing = false;

    // Whether the browser's undo can bring back what box held once its text is replaced by text.
    const undoable = (before, text) => before.length + text.length <= undoLimit;

    // replacing: the press replaces what the cipher lacks by its plain forms first, in the same
    // call to the rules, which then say what it changed: {text, replaced, forms}.
    function encrypt(replacing) {
        const before = txtCypher.value;
        const press = replacing ? (chkSeal.checked ? "replaceAndSeal" : "replace")
                                : (chkSeal.checked ? "seal" : "encrypt");
        const findings = engine.press(press, txtKey.value, txtPlain.value, before, false, writerLanguage);
        const replaced = findings.replacement;
        // The plaintext box then shows exactly what is encrypted; undo brings the original back.
        if (replaced)
            replaceText(txtPlain, replaced.text);
        // What the notice says, in which order, and what it highlights, as the rules decide.
        const notice = findings.notice;
        // In the order of EncryptPart (rules/encryptNotice.h).
        const said = partsSaid(notice.said, [
            // keyRefused
            () => keyRefused(findings.key),
            // replaced: which characters became which, "è (e), é (e)"
            () => {
                const forms = replaced.forms.slice(0, namedPerKind)
                    .map(([codePoint, form]) => arg(wording("bracketed"), String.fromCodePoint(codePoint), form));
                if (replaced.forms.length > namedPerKind)
                    forms.push(wording("andMore", replaced.forms.length - namedPerKind));
                return arg(wording("replaced", replaced.replaced), forms.join(wording("series")));
            },
            // keyReused, sealCure, keyGuessable, keyUnused, nothingToEncrypt, leftOut
            () => wording("keyReused"),
            () => wording("sealCure"),
            () => keyGuessable(findings.strength),
            () => keyUnused(findings.key),
            nothingToEncrypt,
            () => leftOut(findings.scan),
            // cyphertextUndo, not offered beyond the browser's undo
            () => undoable(before, findings.text) ? cyphertextUndo() : "",
        ]);
        if (!findings.encrypted) {
            // The cyphertext box keeps what it holds; the key is what needs the user's attention.
            // The focus moves first, so that a screen reader reads the notice after the box.
            txtKey.focus();
            showNotice(said, notice.warning, null, null, null, [txtKey]);
            return;
        }
        replaceText(txtCypher, findings.text);
        // What the cipher left out of the plaintext will not come back at the other end,
        // unless it has plain forms that the cipher takes.
        const action = notice.replaceable
            ? { caption: "&Replace them and encrypt again", run: replaceAndEncrypt }
            : null;
        // Each part goes stale when what it speaks of changes: the plaintext always, the key and
        // the emptied cyphertext box where a part speaks of them.
        const subjects = [txtPlain];
        if (notice.aboutKey)
            subjects.push(txtKey);
        // Bit 8: cyphertextUndo.
        if ((notice.said >> 8) & 1)
            subjects.push(txtCypher);
        const places = notice.places;
        // Lead 1: the first character left out.
        const leadSaid = notice.lead === 1
            ? arg(wording("firstLeftOut"), oneCharacter(findings.scan, txtPlain.value.codePointAt(places[0][0])))
            : "";
        // Nothing to tell: a screen reader hears that the press did its work all the same.
        if (!showNotice(said, notice.warning, txtPlain, places, action, subjects, leadSaid))
            say(wording("encrypted", findings.text.length));
    }

    // "Chère Hélène" becomes "Chere Helene" in the plaintext box, undoably, and is encrypted.
    function replaceAndEncrypt(event) {
        // The button goes with its notice; focus stays near, as after a press of Encrypt.
        cmdEncrypt.focus();
        press(() => encrypt(true), txtPlain.value.length, event);
    }

    // Whether Caps Lock is on, as the last key or click the browser reported said.
    let capsLock = false;
    for (const type of ["keydown", "keyup", "mousedown"])
        document.addEventListener(type, (event) => {
            if (event.getModifierState)
                capsLock = event.getModifierState("CapsLock");
        }, true);

    function decrypt() {
        const before = txtPlain.value;
        const findings = engine.press("decrypt", txtKey.value, txtCypher.value, before, capsLock);
        // Mended, the plaintext box takes the exact decryption first: one step of undo gives it
        // back, one more what the box held before.
        if (findings.mends.length > 0)
            replaceText(txtPlain, findings.exact);
        replaceText(txtPlain, findings.text);
        const mistake = findings.press;
        // What the notice says, in which order, and what it highlights, as the rules decide.
        const notice = findings.notice;
        const scan = findings.scan;
        // In the order of DecryptPart (rules/decryptNotice.h): capsLock, keyEmpty, keyUnused,
        // nothingToDecrypt, cyphertextInPlaintextBox, mended, noise, foreign, unreadable,
        // uncertain, seal, plaintextUndo (not offered beyond the browser's undo).
        const said = partsSaid(notice.said, [
            capsLockOn,
            () => keyEmptyOnDecrypt(findings.key),
            () => keyUnused(findings.key),
            nothingToDecrypt,
            cyphertextInPlaintextBox,
            () => mended(findings.mends),
            noise,
            () => foreign(scan, findings.readsAsMessage),
            () => unreadable(findings.unreadable, notice.fromLine),
            () => uncertain(findings.uncertain),
            () => sealWords(findings.seal, findings.reading),
            () => undoable(before, findings.text) ? plaintextUndo() : "",
        ]);
        // The cyphertext always; the key where a part speaks of it; the plaintext where the way
        // back is told, which is done once taken.
        const subjects = [txtCypher];
        if (notice.aboutKey)
            subjects.push(txtKey);
        // Bit 11: plaintextUndo.
        if ((notice.said >> 11) & 1 && undoable(before, findings.text))
            subjects.push(txtPlain);
        // What looks like a cyphertext in the plaintext's box moves to its own and is decrypted.
        const action = mistake.cyphertextInPlaintextBox
            ? { caption: "&Move it to the cyphertext box and decrypt", run: (event) => moveToCyphertextBox(before, event) }
            : null;
        const places = notice.places;
        let leadSaid = "";
        // Lead 1: the first mend; 2: the first character that no cyphertext holds.
        if (notice.lead === 1)
            leadSaid = arg(wording("firstMended"), mendWords(findings.mends[0], 1));
        else if (notice.lead === 2)
            leadSaid = arg(wording("firstForeign"), oneCharacter(scan, txtCypher.value.codePointAt(places[0][0])));
        if (showNotice(said, notice.warning, txtCypher, places, action, subjects, leadSaid)) {
            // In the plaintext box, the characters the decryption cannot vouch for.
            if (notice.doubted.length > 0)
                highlight(txtPlain, notice.doubted);
        } else {
            // Nothing to tell: a screen reader hears that the press did its work all the same.
            say(wording("decrypted", findings.text.length));
        }
    }

    function moveToCyphertextBox(held, event) {
        cmdDecrypt.focus();
        press(() => {
            replaceText(txtCypher, held);
            decrypt();
        }, held.length, event);
    }

    // A press over this many characters may take long enough to be seen: the cursor says that
    // the page is busy meanwhile.
    const longPress = 100000;

    // When the last press ended, on the clock of events' timeStamp. A long press keeps the page
    // busy; clicks made meanwhile wait in the browser's queue and arrive after it, and a second
    // click on a button that seemed stuck must not run a second press.
    let pressEnded = 0;

    function press(work, size, event) {
        if (pressing || !engine || (event && event.timeStamp < pressEnded))
            return;
        pressing = true;
        dismissNotice();
        const run = () => {
            try {
                work();
            } finally {
                document.body.classList.remove("busy");
                document.body.removeAttribute("aria-busy");
                pressing = false;
                pressEnded = performance.now();
            }
        };
        if (size < longPress)
            return run();
        document.body.classList.add("busy");
        document.body.setAttribute("aria-busy", "true");
        // Lets the cursor reach the screen before the work starts.
        requestAnimationFrame(() => setTimeout(run, 0));
    }

    cmdEncrypt.addEventListener("click", (event) => press(() => encrypt(false), txtPlain.value.length, event));
    cmdDecrypt.addEventListener("click", (event) => press(decrypt, txtCypher.value.length, event));

    // ---- The key's mask ----

    function showKey(visible) {
        txtKey.type = visible ? "text" : "password";
        revealKey.setAttribute("aria-pressed", String(visible));
        const words = visible ? windowText("MaskedKey", "Hide the key") : windowText("MaskedKey", "Show the key");
        revealKey.lastElementChild.textContent = words;
        revealKey.title = arg(wording("bracketed"), words, "Ctrl+H");
    }
    showKey(false);
    // Shown or masked, the box looks different; a screen reader is told in words.
    function toggleKey() {
        const visible = txtKey.type === "password";
        showKey(visible);
        say(visible ? wording("keyShown") : wording("keyHidden"));
    }
    revealKey.addEventListener("click", toggleKey);

    document.addEventListener("keydown", (event) => {
        // Ctrl+H shows and masks the key from anywhere in the page, as in the window.
        if (event.ctrlKey && !event.altKey && !event.shiftKey && event.key.toLowerCase() === "h") {
            event.preventDefault();
            toggleKey();
        } else if (event.key === "Escape" && notices.firstChild) {
            dismissNotice();
        } else if (event.key === "F8" && lead) {
            event.preventDefault();
            leadToFirstPlace();
        }
    });
    // Nothing of the key outlives the page, not in the browser's cache of pages nor in what it
    // offers to remember when a page is left.
    window.addEventListener("pagehide", () => {
        txtKey.value = "";
        showKey(false);
    });

    // ---- Start ----

    cmdEncrypt.disabled = cmdDecrypt.disabled = true;
    createVeldramoEngine().then((module) => {
        engine = module;
        // Built without the estimator (a dictionary that fits the page's size would miss most
        // of what the window's finds), the page says so under the key, where the window would
        // warn of a guessable key after Encrypt.
        if (!engine.estimatesKeys()) {
            keyNote.textContent = qsTr("This page does not estimate how soon a key could be guessed: use several unrelated words.");
            keyNote.hidden = false;
        }
        cmdEncrypt.disabled = cmdDecrypt.disabled = false;
        document.body.dataset.ready = "true";
        performance.mark("veldramo-ready");
    });
    txtKey.focus();
})();
