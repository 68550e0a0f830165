#pragma once
// How the text rules' fuzz targets read an input: the first byte picks the check, and the rest
// splits at its first NUL byte into a key and a text (with no NUL, the key is empty).

#include <cstddef>
#include <cstdint>
#include <string_view>

struct KeyAndText {
    bool firstCheck;
    std::string_view key;
    std::string_view text;
};

// Of an input that is not empty.
inline KeyAndText keyAndText(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = input.find('\0');
    if (split == std::string_view::npos)
        return {data[0] % 2 == 0, {}, input};
    return {data[0] % 2 == 0, input.substr(0, split), input.substr(split + 1)};
}
