// The mender under any input. The first byte picks the check:
//
// Even: the rest splits at its first NUL byte into a key and a UTF-8 box text (bytes that are no
// UTF-8 are read one per unit); mending must not crash, and its exact decryption must be the
// cipher's for the text's symbols. A decryption that says it reads as the message (mended or
// not) may hold no stretch that reads as noise outside its unreadable and uncertain places.
//
// A box of ASCII alone with no NUL or CR is also read as its bytes, one a unit, and must
// decrypt exactly as its UTF-16 form does.
//
// Odd: the rest is a key and a plaintext; the plaintext's cyphertext, bare and laid out, must
// decrypt through the mender exactly, with no mend.

#include "clsCoder.h"
#include "cyphertextLayout.h"
#include "keyAndText.h"
#include "mending.h"
#include "textModel.h"
#include "textScan.h"
#include "unicodeText.h"

#include <algorithm>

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

// Whether `plaintext` has sixteen symbols in a row, no lost mark among them and none in a place
// given as unreadable or uncertain, that read as noise beyond doubt: each below a bit by 30 bits
// or more in all, twice what the mender's own scan reports. Letters and digits alone are a code.
bool unreportedNoise(const textRules::MendedDecryption& result) {
    const std::u16string plaintext = textRules::widenPlaintext(result.plaintext());
    std::vector<bool> reported(plaintext.size(), false);
    for (const auto* places : {&result.unreadable, &result.uncertain})
        for (const textRules::MarkedPlace& place : *places)
            for (std::size_t index = place.plaintext.start;
                 index < place.plaintext.start + place.plaintext.length && index < reported.size();
                 ++index)
                reported[index] = true;
    constexpr std::size_t window = 16;
    for (std::size_t start = 0; start + window <= plaintext.size(); ++start) {
        long toNoise = 0;
        bool code = true;
        std::int16_t previous = 0;
        bool skip = false;
        for (std::size_t index = start; index < start + window && !skip; ++index) {
            const char16_t unit = plaintext[index];
            if (reported[index] || unit == textRules::lostMark) {
                skip = true;
                break;
            }
            const std::int16_t value = symbolValue(static_cast<char>(unit));
            if (index > start)
                toNoise += -textRules::symbolScore(previous, value) - textRules::scoreUnitsPerBit;
            previous = value;
            const char symbol = static_cast<char>(unit);
            code = code && ((symbol >= 'a' && symbol <= 'z') || (symbol >= 'A' && symbol <= 'Z') ||
                            (symbol >= '0' && symbol <= '9'));
        }
        if (!skip && !code && toNoise >= 60 * textRules::scoreUnitsPerBit)
            return true;
    }
    return false;
}

bool samePlace(const textRules::TextPlace& one, const textRules::TextPlace& other) {
    return one.start == other.start && one.length == other.length;
}

bool samePlaces(const std::vector<textRules::MarkedPlace>& one,
                const std::vector<textRules::MarkedPlace>& other) {
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [](const textRules::MarkedPlace& left, const textRules::MarkedPlace& right) {
                          return samePlace(left.plaintext, right.plaintext) &&
                                 samePlace(left.cyphertext, right.cyphertext);
                      });
}

bool sameDecryption(const textRules::MendedDecryption& one,
                    const textRules::MendedDecryption& other) {
    return one.exact == other.exact && one.mended == other.mended &&
           one.reading == other.reading && samePlaces(one.unreadable, other.unreadable) &&
           samePlaces(one.uncertain, other.uncertain) &&
           std::equal(one.mends.begin(), one.mends.end(), other.mends.begin(), other.mends.end(),
                      [](const textRules::Mend& left, const textRules::Mend& right) {
                          return left.kind == right.kind &&
                                 samePlace(left.cyphertext, right.cyphertext) &&
                                 samePlace(left.plaintext, right.plaintext) &&
                                 samePlace(left.uncertain, right.uncertain);
                      });
}

void checkAnyText(std::string_view key, std::string_view bytes) {
    const std::u16string text = boxText(bytes);
    const textRules::MendedDecryption result = textRules::decryptMended(key, text);
    clsCoder coder;
    coder.newCoding(key);
    if (result.exact != coder.decrypt(textRules::scanText(text).symbols))
        std::abort();
    // With no mend the plaintext is the exact decryption, held once.
    if (!result.changed() && !result.mended.empty())
        std::abort();
    for (const textRules::Mend& mend : result.mends)
        if (mend.cyphertext.start + mend.cyphertext.length > text.size() ||
            mend.plaintext.start + mend.plaintext.length > result.plaintext().size())
            std::abort();
    for (const auto* places : {&result.unreadable, &result.uncertain})
        for (const textRules::MarkedPlace& place : *places)
            if (place.cyphertext.start + place.cyphertext.length > text.size() ||
                place.plaintext.start + place.plaintext.length > result.plaintext().size())
                std::abort();
    if (result.readsAsMessage() && result.reading == textRules::Reading::text &&
        unreportedNoise(result))
        std::abort();
    if (textRules::asciiUnits(bytes) && !sameDecryption(textRules::decryptMended(key, bytes), result))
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
        if (result.changed() || result.exact != exact || !result.mended.empty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const KeyAndText input = keyAndText(data, size);
    if (input.firstCheck)
        checkAnyText(input.key, input.text);
    else
        checkClean(input.key, input.text);
    return 0;
}
