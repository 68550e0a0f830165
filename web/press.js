// Joined to the module's own script by the build (--post-js), so that the page and the tests
// under node make a press through the very same code: both texts go in as the UTF-16 units a
// text field holds, the findings come back as an object. A "replace" takes the key of the
// encryption it supersedes, which the reuse watch then forgets. before is what the box that the
// press replaces held, capsLock whether Caps Lock was on (both for what the press lost); a
// "replace" takes in its place the writer's language, whose spelling the plain forms follow.
Module["press"] = function (press, key, text, before = "", capsLock = false) {
    const allocateUnits = (units) => Module["_malloc"](Math.max(2, 2 * units.length));
    const keyPointer = allocateUnits(key);
    const textPointer = allocateUnits(text);
    const beforePointer = allocateUnits(before);
    // Taken after the allocations, which may have grown the memory.
    const heap = Module["HEAPU16"];
    for (let index = 0; index < key.length; ++index)
        heap[keyPointer / 2 + index] = key.charCodeAt(index);
    for (let index = 0; index < text.length; ++index)
        heap[textPointer / 2 + index] = text.charCodeAt(index);
    for (let index = 0; index < before.length; ++index)
        heap[beforePointer / 2 + index] = before.charCodeAt(index);
    try {
        const run = { replace: "_veldramoReplace", encrypt: "_veldramoEncrypt",
            seal: "_veldramoSeal", decrypt: "_veldramoDecrypt" }[press];
        // Each press takes what it needs of them: replace the texts, encrypt also the box it
        // replaces, decrypt also Caps Lock.
        const given = [keyPointer, key.length, textPointer, text.length, beforePointer,
            before.length, capsLock ? 1 : 0];
        const findings = Module[run](...given.slice(0, { replace: 6, encrypt: 6, seal: 6, decrypt: 7 }[press]));
        const size = Module["_veldramoFindingsSize"]();
        const json = new TextDecoder().decode(Module["HEAPU8"].subarray(findings, findings + size));
        Module["_veldramoForget"]();
        return JSON.parse(json);
    } finally {
        // Neither the key nor the text stays behind in the module's memory.
        Module["HEAPU16"].fill(0, keyPointer / 2, keyPointer / 2 + key.length);
        Module["HEAPU16"].fill(0, textPointer / 2, textPointer / 2 + text.length);
        Module["HEAPU16"].fill(0, beforePointer / 2, beforePointer / 2 + before.length);
        Module["_free"](beforePointer);
        Module["_free"](textPointer);
        Module["_free"](keyPointer);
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
