// Joined to the module's own script by the build (--post-js), so that the page and the tests
// under node make a press through the very same code: the texts go in as the UTF-16 units a
// text field holds, the findings come back as an object. before is what the box that the press
// replaces held, capsLock whether Caps Lock was on (both for what the press lost). A "replace"
// replaces what the cipher lacks by its plain forms, spelt as the writer's language has them,
// and encrypts the result in the same press ("replaceAndSeal" seals it), superseding the
// encryption of the text that the reuse watch then forgets.
Module["press"] = function (press, key, text, before = "", capsLock = false, language = "") {
    const texts = [key, text, before, language];
    const pointers = texts.map((units) => Module["_malloc"](Math.max(2, 2 * units.length)));
    // Taken after the allocations, which may have grown the memory.
    const heap = Module["HEAPU16"];
    texts.forEach((units, which) => {
        for (let index = 0; index < units.length; ++index)
            heap[pointers[which] / 2 + index] = units.charCodeAt(index);
    });
    try {
        const run = { replace: "_veldramoReplace", replaceAndSeal: "_veldramoReplace",
            encrypt: "_veldramoEncrypt", seal: "_veldramoSeal", decrypt: "_veldramoDecrypt" }[press];
        // Each press takes what it needs of them: encrypt the box it replaces, decrypt also
        // Caps Lock, replace also the language and whether it seals.
        const [keyPointer, textPointer, beforePointer, languagePointer] = pointers;
        const given = [keyPointer, key.length, textPointer, text.length, beforePointer, before.length];
        if (press === "decrypt")
            given.push(capsLock ? 1 : 0);
        else if (run === "_veldramoReplace")
            given.push(languagePointer, language.length, press === "replaceAndSeal" ? 1 : 0);
        const findings = Module[run](...given);
        const size = Module["_veldramoFindingsSize"]();
        const json = new TextDecoder().decode(Module["HEAPU8"].subarray(findings, findings + size));
        Module["_veldramoForget"]();
        return JSON.parse(json);
    } finally {
        // Neither the key nor the texts stay behind in the module's memory.
        texts.forEach((units, which) =>
            Module["HEAPU16"].fill(0, pointers[which] / 2, pointers[which] / 2 + units.length));
        pointers.forEach((pointer) => Module["_free"](pointer));
    }
};

// Whether the module was built with the key estimator.
Module["estimatesKeys"] = function () {
    return Module["_veldramoEstimates"]() !== 0;
};

// The cyphertext was copied, cut or dragged out of its field.
Module["cyphertextLeft"] = function () {
    Module["_veldramoCyphertextLeft"]();
};
