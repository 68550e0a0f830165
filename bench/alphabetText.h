#pragma once
// A text of the alphabet's characters (space to 'z'), the same for the same seed, for the
// benchmarks to encrypt.

#include <cstddef>
#include <random>
#include <string>

inline std::string alphabetText(std::size_t length, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> code(32, 122);
    std::string text(length, ' ');
    for (char& character : text)
        character = static_cast<char>(code(random));
    return text;
}
