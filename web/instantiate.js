// Put before the module's own script by the build (--pre-js). The module would first fetch its
// inlined WebAssembly from its data: address, which the page's policy refuses (and a console
// reports) before it falls back to decoding it; here it is decoded and compiled directly, so
// the page never asks for anything at all.
Module["instantiateWasm"] = function (imports, receiveInstance) {
    WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports)
        .then((result) => receiveInstance(result["instance"]), readyPromiseReject);
    return {};
};
