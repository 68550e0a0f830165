#pragma once
// What a key gives the cipher. Only its symbols key the deck: a key with none of them keys the
// fresh deck, which anyone with the program has, so a front end must not encrypt with it.
// The findings never hold the key's characters or their places, since the key is the secret.

#include <cstddef>
#include <string>
#include <string_view>

namespace textRules {

struct KeyCheck {
    // The key's characters, a surrogate pair counting once.
    std::size_t characters = 0;
    // Those that are no symbol of the cipher, which key nothing.
    std::size_t unused = 0;

    bool empty() const { return characters == 0; }
    // A key keys the deck at all only with at least one symbol.
    bool usable() const { return characters > unused; }
};

KeyCheck checkKey(std::u16string_view key);

// A key read for a press in one pass: its check and the symbols that key the deck, the same
// symbols scanText gives. The symbols are the secret itself, wiped before they are freed
// (a moved-from reading wipes what its string kept in place).
struct KeyReading {
    KeyReading() = default;
    ~KeyReading();
    KeyReading(const KeyReading&) = delete;
    KeyReading(KeyReading&&) = default;
    KeyReading& operator=(const KeyReading&) = delete;
    KeyReading& operator=(KeyReading&&) = delete;

    KeyCheck check;
    std::string symbols;
};

KeyReading readKey(std::u16string_view key);

} // namespace textRules
