// The page's door into the text rules, and nothing more: the script writes a press's two texts
// as UTF-16 into the module's memory, the same units its text fields hold, and reads back the
// findings as UTF-8 JSON, which stay in place until the next press.

#include "findings.h"
#include "message.h"
#include "secureWipe.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

std::string lastFindings;

// For the life of the page, as the window's lasts for its run: keyed hashes only.
textRules::KeyReuseWatch& reuseWatch() {
    static textRules::KeyReuseWatch watch;
    return watch;
}

const char* keep(std::string findings) {
    secureWipe(lastFindings);
    lastFindings = std::move(findings);
    return lastFindings.c_str();
}

} // namespace

extern "C" {

// before: what the box the press replaces held, for the rules to tell what the press lost.
EMSCRIPTEN_KEEPALIVE const char* veldramoEncrypt(const char16_t* key, std::size_t keyUnits,
                                                 const char16_t* text, std::size_t textUnits,
                                                 const char16_t* before, std::size_t beforeUnits) {
    return keep(webFindings::encryptFindings(
        std::u16string_view(key, keyUnits), std::u16string_view(text, textUnits), &reuseWatch(),
        std::u16string_view(before, beforeUnits)));
}

// Sealed: a keystream of its own (an indicator from crypto.getRandomValues) and a check.
EMSCRIPTEN_KEEPALIVE const char* veldramoSeal(const char16_t* key, std::size_t keyUnits,
                                              const char16_t* text, std::size_t textUnits,
                                              const char16_t* before, std::size_t beforeUnits) {
    return keep(webFindings::encryptFindings(
        std::u16string_view(key, keyUnits), std::u16string_view(text, textUnits), &reuseWatch(),
        std::u16string_view(before, beforeUnits), true));
}

// capsLock: whether Caps Lock was on at the press, as the browser last told the page.
EMSCRIPTEN_KEEPALIVE const char* veldramoDecrypt(const char16_t* key, std::size_t keyUnits,
                                                 const char16_t* text, std::size_t textUnits,
                                                 const char16_t* before, std::size_t beforeUnits,
                                                 int capsLock) {
    return keep(webFindings::decryptFindings(std::u16string_view(key, keyUnits),
                                             std::u16string_view(text, textUnits),
                                             std::u16string_view(before, beforeUnits),
                                             capsLock != 0));
}

// Replace and encrypt again, in one press as the window makes it: the text with every character
// that has a plain form replaced by it, as a writer of language (the browser's first, a BCP 47
// tag) spells them, encrypted (sealed when seal is not 0). The encryption of the text just made
// under key is withdrawn from the watch: its cyphertext, before, is replaced before it could
// travel, so the key still counts one message.
EMSCRIPTEN_KEEPALIVE const char* veldramoReplace(const char16_t* key, std::size_t keyUnits,
                                                 const char16_t* text, std::size_t textUnits,
                                                 const char16_t* before, std::size_t beforeUnits,
                                                 const char16_t* language,
                                                 std::size_t languageUnits, int seal) {
    return keep(webFindings::replaceFindings(
        std::u16string_view(key, keyUnits), std::u16string_view(text, textUnits), &reuseWatch(),
        std::u16string_view(before, beforeUnits), std::u16string_view(language, languageUnits),
        seal != 0));
}

// The last cyphertext left its field (copied, cut or dragged out) and may travel: a replace
// after it no longer withdraws its encryption, so the key counts two messages.
EMSCRIPTEN_KEEPALIVE void veldramoCyphertextLeft() {
    reuseWatch().cyphertextLeft();
}

// The length in bytes of the findings the last press gave, so the script need not search
// a long cyphertext for its end.
EMSCRIPTEN_KEEPALIVE std::size_t veldramoFindingsSize() {
    return lastFindings.size();
}

// 1 when the rules estimate how guessable a key is (the module was built with zxcvbn), else 0.
EMSCRIPTEN_KEEPALIVE int veldramoEstimates() {
#ifdef VELDRAMO_KEY_ESTIMATE
    return 1;
#else
    return 0;
#endif
}

// Wipes and frees the last findings, a plaintext among them, once the script has read them.
EMSCRIPTEN_KEEPALIVE void veldramoForget() {
    secureWipe(lastFindings);
    std::string().swap(lastFindings);
}
}
