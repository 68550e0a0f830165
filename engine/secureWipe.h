#pragma once
// Wiping what held a secret (a key, a plaintext, a keyed deck) before its memory is given
// back. A plain memset or fill on memory that is freed or goes out of scope right after is a
// dead store the optimiser may drop; these writes are kept.

#include <cstddef>
#include <string>
#include <utility>

// Overwrites size bytes at data with zeros, in a way the compiler must carry out.
void secureWipe(void* data, std::size_t size);

// The whole buffer of a string, up to its capacity, not just its current length: a string
// cut shorter or moved from keeps its earlier characters there. The string is left empty.
template <typename Character, typename Traits, typename Allocator>
void secureWipe(std::basic_string<Character, Traits, Allocator>& text) {
    secureWipe(text.data(), text.capacity() * sizeof(Character));
    text.clear();
}

// Reserves room for capacity characters as std::basic_string::reserve does, but when that
// takes a larger buffer the text is copied over and the old buffer wiped before it is freed,
// so that a growing secret leaves no copy of itself behind.
template <typename Character, typename Traits, typename Allocator>
void reserveWiping(std::basic_string<Character, Traits, Allocator>& text, std::size_t capacity) {
    if (capacity <= text.capacity())
        return;
    std::basic_string<Character, Traits, Allocator> larger(text.get_allocator());
    larger.reserve(capacity);
    larger.append(text);
    secureWipe(text);
    text = std::move(larger);
}

// Overwrites the stack below the caller, where the moves of a press left their stack decks
// and the cipher its working values.
void wipeStack();
