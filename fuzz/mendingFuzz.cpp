// The mender under any input. The first byte picks the check:
//
// Even: the rest splits at its first NUL byte into a key and a UTF-8 box text (bytes that are no
// UTF-8 are read one per unit); mending must not crash, and its exact decryption must be the
// cipher's for the text's symbols.
//
// Odd: the rest is a key and a plaintext; the plaintext's cyphertext, bare and laid out, must
// decrypt through the mender exactly, with no mend.

#include "clsCoder.h"
#include "cyphertextLayout.h"
#include "mending.h"
#include "textScan.h"
#include "unicodeText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::u16string boxText(std::string_view bytes) {
    if (std::optional<std::u16string> text = textRules::fromUtf8(bytes))
        return *text;
    return std::u16string(bytes.begin(), bytes.end());
}

void checkAnyText(std::string_view key, std::string_view bytes) {
    const std::u16string text = boxText(bytes);
    const textRules::MendedDecryption result = textRules::decryptMended(key, text);
    clsCoder coder;
    coder.newCoding(key);
    if (result.exact != coder.decrypt(textRules::scanText(text).symbols))
        std::abort();
    if (!result.changed() && result.mended != textRules::fromSymbols(result.exact))
        std::abort();
    for (const textRules::Mend& mend : result.mends)
        if (mend.cyphertext.start + mend.cyphertext.length > text.size() ||
            mend.plaintext.start + mend.plaintext.length > result.mended.size())
            std::abort();
}

void checkClean(std::string_view key, std::string_view plaintext) {
    clsCoder coder;
    coder.newCoding(key);
    const std::string cyphertext = coder.encrypt(plaintext);
    coder.newCoding(key);
    const std::string exact = coder.decrypt(cyphertext);
    for (const std::string& given : {cyphertext, textRules::layOutCyphertext(cyphertext)}) {
        const textRules::MendedDecryption result =
            textRules::decryptMended(key, textRules::fromSymbols(given));
        if (result.changed() || result.exact != exact ||
            result.mended != textRules::fromSymbols(exact))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = input.find('\0');
    const std::string_view key = split == std::string_view::npos ? "" : input.substr(0, split);
    const std::string_view rest = split == std::string_view::npos ? input : input.substr(split + 1);
    if (data[0] % 2 == 0)
        checkAnyText(key, rest);
    else
        checkClean(key, rest);
    return 0;
}
