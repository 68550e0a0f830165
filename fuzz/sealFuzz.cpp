// The sealed decoder under any input: no input crashes it, and it never calls a message whole
// or mended unless the check holds for the plaintext it shows. The first byte picks the input:
//
// Even: the rest splits at its first NUL byte into a key and a UTF-8 box text (bytes that are no
// UTF-8 are read one per unit), decrypted as it stands.
//
// Odd: the rest is a key, a NUL byte, 16 bytes that make the indicator, two bytes that say
// where to change the sealed cyphertext and into what, and the plaintext; the plaintext is
// sealed, must open whole, and is changed in one place, which must never open as anything but
// the message that was sealed.

#include "keyAndText.h"
#include "message.h"
#include "seal.h"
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

bool isLetterOrDigit(char16_t unit) {
    return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') ||
           (unit >= u'a' && unit <= u'z');
}

// Whether the check in box holds for the plaintext a decryption shows, read from the box
// without the decoder: the indicator after the first label, the last letters and digits.
bool checkHolds(std::string_view keySymbols, std::u16string_view box,
                std::u16string_view plaintext) {
    const std::u16string label(textRules::sealLabel.begin(), textRules::sealLabel.end());
    std::size_t at = box.find(label);
    if (at == std::u16string_view::npos)
        return false;
    at += label.size();
    while (at < box.size() && (box[at] == u' ' || box[at] == u'\t' || box[at] == 0xA0))
        ++at;
    if (box.size() - at < textRules::indicatorLength)
        return false;
    const std::u16string_view indicator = box.substr(at, textRules::indicatorLength);
    std::size_t end = box.size();
    while (end > 0 && !isLetterOrDigit(box[end - 1]))
        --end;
    if (end < textRules::sealCheckLength)
        return false;
    const std::u16string_view check =
        box.substr(end - textRules::sealCheckLength, textRules::sealCheckLength);
    for (const char16_t unit : plaintext)
        if (unit < u' ' || unit > u'z')
            return false;
    return textRules::sealCheck(keySymbols, textRules::toUtf8(indicator),
                                textRules::toUtf8(plaintext)) == textRules::toUtf8(check);
}

bool confirmed(textRules::SealState state) {
    return state == textRules::SealState::whole || state == textRules::SealState::mended;
}

void checkAnyText(std::string_view key, std::string_view bytes) {
    const std::u16string box = boxText(bytes);
    const std::u16string keyText = boxText(key);
    const textRules::DecryptResult result = textRules::decryptMessage(keyText, box);
    if (confirmed(result.seal) &&
        !checkHolds(textRules::scanText(keyText).symbols, box, result.plaintext))
        std::abort();
}

void checkSealed(std::string_view key, std::string_view rest) {
    if (rest.size() < textRules::indicatorLength + 2)
        return;
    constexpr std::string_view lettersAndDigits =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string indicator;
    for (std::size_t index = 0; index < textRules::indicatorLength; ++index)
        indicator.push_back(lettersAndDigits[static_cast<unsigned char>(rest[index]) % 62]);
    const auto place = static_cast<unsigned char>(rest[textRules::indicatorLength]);
    const auto into = static_cast<unsigned char>(rest[textRules::indicatorLength + 1]);
    const std::string plaintext =
        textRules::scanText(boxText(rest.substr(textRules::indicatorLength + 2))).symbols;
    const std::string keySymbols = textRules::scanText(boxText(key)).symbols;
    const std::string sealed = textRules::sealMessage(keySymbols, plaintext, indicator);
    const std::u16string keyText = textRules::fromSymbols(keySymbols);
    const textRules::DecryptResult whole =
        textRules::decryptMessage(keyText, textRules::fromSymbols(sealed));
    if (whole.seal != textRules::SealState::whole ||
        whole.plaintext != textRules::fromSymbols(plaintext))
        std::abort();
    // One symbol changed into another, or dropped: whatever opens is the message, or nothing.
    std::u16string changed = textRules::fromSymbols(sealed);
    const std::size_t at = place * changed.size() / 256;
    if (into < 91)
        changed[at] = static_cast<char16_t>(u' ' + into);
    else
        changed.erase(at, 1);
    const textRules::DecryptResult result = textRules::decryptMessage(keyText, changed);
    if (confirmed(result.seal) && result.plaintext != textRules::fromSymbols(plaintext))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const KeyAndText input = keyAndText(data, size);
    if (input.firstCheck)
        checkAnyText(input.key, input.text);
    else
        checkSealed(input.key, input.text);
    return 0;
}
