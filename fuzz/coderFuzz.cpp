// Splits the input at its first NUL byte into a key and a text (no NUL: the whole input is
// the text, keyed by nothing), then checks what the other side of a cyphertext relies on:
// one symbol per kept character, every symbol in 32..122, and decryption giving back the
// kept characters.

#include "clsCoder.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool isSymbol(char character) {
    const unsigned char code = static_cast<unsigned char>(character);
    return code >= 32 && code <= 122;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view key = split == std::string_view::npos ? "" : input.substr(0, split);
    const std::string_view text = split == std::string_view::npos ? input : input.substr(split + 1);

    std::string kept;
    for (const char character : text)
        if (isSymbol(character))
            kept += character;

    clsCoder coder;
    coder.newCoding(key);
    const std::string cyphertext = coder.encrypt(text);
    if (cyphertext.size() != kept.size())
        std::abort();
    for (const char symbol : cyphertext)
        if (!isSymbol(symbol))
            std::abort();

    coder.newCoding(key);
    if (coder.decrypt(cyphertext) != kept)
        std::abort();
    return 0;
}
