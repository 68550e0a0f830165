"use strict";
// The page's WebAssembly module under node, held to the native text rules: random keys and
// texts (seeded; the seed is printed, and VELDRAMO_SEED replays it), each press's findings
// compared field for field with those of the same source built natively.
//   node engineTest.js build-web/web/veldramoEngine.js build-web/native/web/veldramo_web_native

const assert = require("assert");
const childProcess = require("child_process");
const path = require("path");

const [modulePath, nativePath] = process.argv.slice(2);
if (!modulePath || !nativePath) {
    console.error("usage: engineTest.js veldramoEngine.js veldramo_web_native");
    process.exit(2);
}
const createVeldramoEngine = require(path.resolve(modulePath));

// mulberry32: small, and the same sequence everywhere for a seed.
function generator(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

const seed = Number(process.env.VELDRAMO_SEED || Date.now() % 1000000007);
console.log(`engineTest: seed ${seed} (VELDRAMO_SEED=${seed} replays it)`);
const random = generator(seed);
const below = (n) => Math.floor(random() * n);

// Mostly symbols, with every kind of character the rules leave out mixed in: line breaks of
// each form, tabs, { | } ~, accents, other scripts, typography, odd spaces, controls, emoji
// (a surrogate pair) and a lone surrogate.
const outsiders = ["\n", "\r\n", "\r", "\t", "{", "|", "}", "~", "é", "ß", "ж", "中", "“", "—",
    "\u00a0", "\u200b", "\ufeff", "\u2028", "…", "€", "😀", "\ud800", "\udc00", "\u007f"];
function randomText(maximum) {
    const length = below(maximum + 1);
    let text = "";
    while (text.length < length)
        text += random() < 0.85 ? String.fromCharCode(32 + below(91)) : outsiders[below(outsiders.length)];
    return text;
}

const hex = (text) => {
    let digits = "";
    for (let index = 0; index < text.length; ++index)
        digits += text.charCodeAt(index).toString(16).padStart(4, "0");
    return digits || "-";
};

createVeldramoEngine().then((engine) => {
    const presses = [];
    // The edges first: empty texts, keys with no symbol, a key of symbols only.
    for (const key of ["", "ж€", "{}", "river stone"])
        for (const text of ["", "Hello, world", "a\u00a0b\r\nc{d}", "Chère Hélène,\nПривет"])
            for (const press of ["encrypt", "decrypt", "replace"])
                presses.push([press, key, text]);
    // What the box to be replaced held, and Caps Lock, as the page hands them over.
    const letter = "Dear Anna, the train leaves at nine on Sunday; wait for me at the gate.";
    for (const [press, text, before, capsLock] of [["decrypt", "", letter, false],
        ["decrypt", "", "0UaV.*w!Ne:R\nZ?u&3Rg)#bXfM7,pD", false], ["decrypt", "0UaV.*w!Ne:RZ?u&3Rg)#bX", letter, true],
        ["encrypt", "", "a friend's cyphertext", false], ["encrypt", "0UaV.*w!Ne:RZ?u&3Rg)#bXfM7,pD", "", false]])
        presses.push([press, "river stone", text, before, capsLock]);
    // The writer's language, which a replace takes beside the box before.
    for (const language of ["de-DE", "da", "nb-NO", "uk", "tr", "en-US", ""])
        presses.push(["replace", "river stone",
            "Müller, Ærøskøbing, Ålborg, Київ, Гнат Голуб, Ευαγγελία, Μουσείο, объявление, Gökhan", "", false, language]);
    for (let index = 0; index < 400; ++index)
        presses.push([["encrypt", "decrypt", "replace"][below(3)], randomText(24), randomText(400),
            randomText(40), random() < 0.5]);
    // One long text, over the module's first memory, so that it has to grow.
    presses.push(["encrypt", randomText(40) + "k", randomText(3000000).padEnd(3000000, "x")]);

    const input = presses.map(([press, key, text, before = "", capsLock = false, language = ""]) =>
        `${press} ${hex(key)} ${hex(text)} ${hex(before)} ${capsLock ? 1 : 0} ${hex(language)}\n`).join("");
    const native = childProcess.spawnSync(nativePath, { input, maxBuffer: 1 << 30, encoding: "utf8" });
    assert.strictEqual(native.status, 0, native.stderr);
    const expected = native.stdout.split("\n");

    let encrypted = 0;
    // The native rules estimate a key with Debian's zxcvbn; the page's module is built without
    // it (emscripten has no copy) and says so in each finding, which is then all it can differ in,
    // with what follows from it: the notice of a key the native rules find guessable.
    const withoutEstimate = (findings, guessable) =>
        ({ ...findings, strength: undefined, notice: guessable ? undefined : findings.notice });
    presses.forEach(([press, key, text, before = "", capsLock = false, language = ""], index) => {
        const findings = engine.press(press, key, text, before, capsLock, language);
        const native = JSON.parse(expected[index]);
        const unestimated = findings.strength && !findings.strength.estimated;
        // Bit 4 of an Encrypt's notice: EncryptPart::keyGuessable (only an Encrypt has a strength).
        const guessable = Boolean((native.notice.said >> 4) & 1);
        assert.deepStrictEqual(unestimated ? withoutEstimate(findings, guessable) : findings,
            unestimated ? withoutEstimate(native, guessable) : native,
            `press ${index} (${press}) differs from the native rules`);
        if (findings.encrypted) {
            ++encrypted;
            // And back: the same key decrypts the cyphertext to the plaintext's symbols, those
            // of the replaced text where the press replaced.
            const back = engine.press("decrypt", key, findings.text);
            const given = findings.replacement ? findings.replacement.text : text;
            const symbols = [...given].filter((c) => c >= " " && c <= "z").join("");
            assert.strictEqual(back.text, symbols, `press ${index} does not decrypt back`);
        }
    });
    assert.ok(encrypted > 100, "too few presses encrypted to say anything");

    // Sealed in the module, with an indicator from crypto.getRandomValues: never the same twice,
    // whole when decrypted in the module, and found so by the native rules too; changed, it is
    // refused alike.
    const sealedTexts = new Set();
    for (const [key, text] of [["river stone", "Meet me at the old mill at nine, and bring the map."],
        ["river stone", "Meet me at the old mill at nine, and bring the map."], ["k", ""]]) {
        const sealed = engine.press("seal", key, text);
        assert.ok(sealed.encrypted && sealed.sealed && sealed.text.startsWith("Veldramo sealed message "));
        sealedTexts.add(sealed.text);
        const changed = sealed.text.replace(/\n(.)/, (whole, first) => "\n" + (first === "q" ? "r" : "q"));
        for (const [given, seal] of [[sealed.text, "whole"], [changed, "broken"]]) {
            const opened = engine.press("decrypt", key, given);
            assert.strictEqual(opened.seal, seal, `a sealed message decrypts ${seal} in the module`);
            const nativeOpened = childProcess.spawnSync(nativePath, { input: `decrypt ${hex(key)} ${hex(given)}\n`, encoding: "utf8" });
            assert.deepStrictEqual(opened, JSON.parse(nativeOpened.stdout), "the module opens a seal as the native rules do");
            if (seal === "whole")
                assert.strictEqual(opened.text, text);
        }
    }
    assert.strictEqual(sealedTexts.size, 3, "every seal has an indicator of its own");

    // A cyphertext replaced in its field counts once; one copied out before counts twice.
    const letterKey = "tangerine osprey blister quorum";
    for (const [left, reuse] of [[false, "firstMessage"], [true, "otherMessage"]]) {
        const letter = left ? "Chère Hélène" : "Très bien";
        assert.strictEqual(engine.press("encrypt", letterKey + left, letter).reuse, "firstMessage");
        if (left)
            engine.cyphertextLeft();
        // One press replaces and encrypts again, as the window's one call does.
        const replaced = engine.press("replace", letterKey + left, letter);
        assert.ok(replaced.encrypted && replaced.replacement.replaced > 0);
        assert.strictEqual(replaced.reuse, reuse,
            `a replaced cyphertext that ${left ? "left" : "never left"} its field`);
    }

    // The key as the page wrote it into the module is wiped after the press.
    const secret = "Zq7-Kx!Lm_secret";
    engine.press("encrypt", secret, "attack at dawn");
    // Its tail: a freed block's first bytes hold the allocator's own links.
    const units = Uint16Array.from(secret.slice(6), (c) => c.charCodeAt(0));
    const heap = engine.HEAPU16;
    for (let index = heap.indexOf(units[0]); index >= 0; index = heap.indexOf(units[0], index + 1))
        assert.ok(units.some((unit, offset) => heap[index + offset] !== unit),
            "the key's UTF-16 copy is still in the module's memory");

    // Speed, for the record: a million symbols.
    const million = "The quick brown fox jumps over the lazy dog. ".repeat(22223).slice(0, 1000000);
    const start = process.hrtime.bigint();
    engine.press("encrypt", "river stone", million);
    const milliseconds = Number(process.hrtime.bigint() - start) / 1e6;
    console.log(`engineTest: ${presses.length} presses as the native rules give them; ` +
        `1,000,000 characters encrypted in ${milliseconds.toFixed(0)} ms`);
});
