#include "unicodeText.h"

#include "secureWipe.h"

#include <cstdint>
#include <cstring>

namespace textRules {

namespace {

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The bytes of plain ASCII taken in one go.
constexpr std::size_t block = 16;

// Eight bytes at a time in a word: a NUL in a word of bytes sets the high bit of its byte in
// (word - ones) & ~word, and no byte that is not zero does where none below it is.
constexpr std::uint64_t ones = 0x0101010101010101;
constexpr std::uint64_t highBits = 0x8080808080808080;
std::uint64_t zeroBytes(std::uint64_t word) {
    return (word - ones) & ~word & highBits;
}

// Whether a block of bytes is ASCII and none of them is the carriage return or the NUL (either
// may be 0x80, which no ASCII byte is, for none).
bool plainAscii(const unsigned char* bytes, unsigned char carriageReturn, unsigned char nul) {
    std::uint64_t words[block / sizeof(std::uint64_t)];
    std::memcpy(words, bytes, sizeof words);
    std::uint64_t special = 0;
    for (const std::uint64_t word : words)
        special |= (word & highBits) | zeroBytes(word ^ (ones * carriageReturn)) |
                   zeroBytes(word ^ (ones * nul));
    return special == 0;
}

// A block of ASCII as UTF-16, through arrays of its own, which nothing else can alias, so that
// the compiler widens the whole block at once.
void widen(const unsigned char* bytes, char16_t* units) {
    unsigned char from[block];
    char16_t to[block];
    std::memcpy(from, bytes, sizeof from);
    for (std::size_t offset = 0; offset < block; ++offset)
        to[offset] = from[offset];
    std::memcpy(units, to, sizeof to);
}

} // namespace

CodePoint codePointAt(std::u16string_view text, std::size_t index) {
    const char32_t unit = text[index];
    if (isHighSurrogate(unit) && index + 1 < text.size() && isLowSurrogate(text[index + 1]))
        return {0x10000 + ((unit - 0xD800) << 10) + (text[index + 1] - 0xDC00), 2};
    return {unit, 1};
}

bool asciiUnits(std::string_view bytes) {
    const auto* const units = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t index = 0;
    for (; index + block <= bytes.size(); index += block)
        if (!plainAscii(units + index, '\r', 0))
            return false;
    for (; index < bytes.size(); ++index)
        if (units[index] >= 0x80 || units[index] == '\r' || units[index] == 0)
            return false;
    return true;
}

Utf8Decoding decodeUtf8(std::string_view bytes, Utf8Reading reading) {
    Utf8Decoding decoding;
    // No character takes more units than bytes, so the text is sized once and cut at the end.
    decoding.text.resize(bytes.size());
    // Through plain pointers: a store through a string's own pointer may alias the string, which
    // keeps the compiler from doing a block's units at a time.
    const auto* const in = reinterpret_cast<const unsigned char*>(bytes.data());
    char16_t* const begin = decoding.text.data();
    char16_t* out = begin;
    const std::size_t size = bytes.size();
    // A byte that the block test sends on to the character loop: never, when nothing is done
    // with it (0x80 is no ASCII and is sent on anyway).
    const unsigned char carriageReturn = reading.lineFeeds ? '\r' : 0x80;
    const unsigned char nul = reading.stopAtNul ? 0 : 0x80;
    std::size_t index = 0;
    while (index < size) {
        // A block of ASCII with no byte to take care of is widened as it stands; looked for
        // only where ASCII is, so that a text in another script pays nothing for it.
        if (reading.path == TextPath::blocks && in[index] < 0x80) {
            while (size - index >= block) {
                if (!plainAscii(in + index, carriageReturn, nul))
                    break;
                widen(in + index, out);
                out += block;
                index += block;
            }
            if (index == size)
                break;
        }
        const unsigned char lead = in[index];
        if (lead < 0x80) {
            if (lead == nul)
                break;
            if (lead == carriageReturn) {
                *out++ = u'\n';
                index += index + 1 < size && in[index + 1] == '\n' ? 2 : 1;
                continue;
            }
            *out++ = lead;
            ++index;
            continue;
        }
        std::size_t length;
        char32_t value;
        char32_t smallest;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, value = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, value = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, value = lead & 0x07, smallest = 0x10000;
        } else {
            break;
        }
        if (length > size - index)
            break;
        bool continued = true;
        for (std::size_t next = 1; next < length && continued; ++next) {
            const unsigned char continuation = in[index + next];
            continued = (continuation & 0xC0) == 0x80;
            value = (value << 6) | (continuation & 0x3F);
        }
        // An overlong form, a surrogate or a value past Unicode's end is no UTF-8.
        if (!continued || value < smallest || value > 0x10FFFF ||
            (value >= 0xD800 && value <= 0xDFFF))
            break;
        if (value < 0x10000) {
            *out++ = static_cast<char16_t>(value);
        } else {
            value -= 0x10000;
            *out++ = static_cast<char16_t>(0xD800 + (value >> 10));
            *out++ = static_cast<char16_t>(0xDC00 + (value & 0x3FF));
        }
        index += length;
    }
    decoding.text.resize(static_cast<std::size_t>(out - begin));
    decoding.end = index;
    return decoding;
}

std::optional<std::u16string> fromUtf8(std::string_view bytes, TextPath path) {
    Utf8Reading reading;
    reading.path = path;
    Utf8Decoding decoding = decodeUtf8(bytes, reading);
    if (decoding.end < bytes.size()) {
        // What was decoded may be part of a key.
        secureWipe(decoding.text);
        return std::nullopt;
    }
    return std::move(decoding.text);
}

std::string toUtf8(std::u16string_view text) {
    // The character at `index`, a lone surrogate read as U+FFFD.
    const auto characterAt = [text](std::size_t index) {
        CodePoint point = codePointAt(text, index);
        if (point.value >= 0xD800 && point.value <= 0xDFFF)
            point.value = 0xFFFD;
        return point;
    };
    // Sized once, so that a secret leaves no copy of itself in a buffer it outgrew.
    std::size_t length = 0;
    for (std::size_t index = 0; index < text.size();) {
        const CodePoint point = characterAt(index);
        index += point.units;
        length += point.value < 0x80 ? 1 : point.value < 0x800 ? 2 : point.value < 0x10000 ? 3 : 4;
    }
    std::string bytes(length, '\0');
    // Through a plain pointer: a store through a string's own may alias the string.
    char* out = bytes.data();
    for (std::size_t index = 0; index < text.size();) {
        const CodePoint point = characterAt(index);
        index += point.units;
        const char32_t value = point.value;
        if (value < 0x80) {
            *out++ = static_cast<char>(value);
        } else if (value < 0x800) {
            *out++ = static_cast<char>(0xC0 | (value >> 6));
            *out++ = static_cast<char>(0x80 | (value & 0x3F));
        } else if (value < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (value >> 12));
            *out++ = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (value & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (value >> 18));
            *out++ = static_cast<char>(0x80 | ((value >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (value & 0x3F));
        }
    }
    return bytes;
}

std::u16string fromSymbols(std::string_view symbols) {
    return std::u16string(symbols.begin(), symbols.end());
}

} // namespace textRules
