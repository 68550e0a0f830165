#include "keyCheck.h"

#include "alphabet.h"
#include "secureWipe.h"
#include "unicodeText.h"

namespace textRules {

namespace {

// Counts the key's characters and hands each symbol to keep.
template <typename Keep> KeyCheck walkKey(std::u16string_view key, Keep keep) {
    KeyCheck check;
    for (std::size_t index = 0; index < key.size();) {
        const CodePoint point = codePointAt(key, index);
        index += point.units;
        ++check.characters;
        if (isSymbol(point.value))
            keep(static_cast<char>(point.value));
        else
            ++check.unused;
    }
    return check;
}

} // namespace

KeyCheck checkKey(std::u16string_view key) {
    return walkKey(key, [](char) {});
}

KeyReading::~KeyReading() {
    secureWipe(symbols);
}

KeyReading readKey(std::u16string_view key) {
    KeyReading reading;
    // Reserved for the whole key, so that the symbols never move and leave a copy behind.
    reading.symbols.reserve(key.size());
    reading.check = walkKey(key, [&reading](char symbol) { reading.symbols.push_back(symbol); });
    return reading;
}

} // namespace textRules
