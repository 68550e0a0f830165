// The native side of the page's tests: the same findings as the page's WebAssembly module, from
// the same source built for this machine. Each line of input is a press, "encrypt", "seal",
// "decrypt", "replace" or "replaceAndSeal", and then the key and the text as hexadecimal UTF-16
// units (four digits each, so that any text, a lone surrogate too, crosses a pipe unchanged),
// optionally what the box to be replaced held, whether Caps Lock was on (1 or 0) and the
// writer's language; each line of output is its findings.

#include "findings.h"
#include "message.h"

#include <iostream>
#include <sstream>
#include <string>

namespace {

std::u16string fromHex(const std::string& hex) {
    std::u16string text;
    text.reserve(hex.size() / 4);
    for (std::size_t index = 0; index + 4 <= hex.size(); index += 4)
        text.push_back(static_cast<char16_t>(std::stoul(hex.substr(index, 4), nullptr, 16)));
    return text;
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    // One watch for the whole input, as the page keeps one for its life.
    textRules::KeyReuseWatch watch;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string press;
        std::string key;
        std::string text;
        // Then, optionally, what the box to be replaced held, whether Caps Lock was on and the
        // writer's language.
        std::string before = "-";
        int capsLock = 0;
        std::string language = "-";
        fields >> press >> key >> text >> before >> capsLock >> language;
        if (before == "-")
            before.clear();
        if (language == "-")
            language.clear();
        // An empty text is written as "-", so that every line has three fields.
        if (key == "-")
            key.clear();
        if (text == "-")
            text.clear();
        if (press == "encrypt")
            std::cout << webFindings::encryptFindings(fromHex(key), fromHex(text), &watch,
                                                      fromHex(before))
                      << '\n';
        else if (press == "seal")
            std::cout << webFindings::encryptFindings(fromHex(key), fromHex(text), &watch,
                                                      fromHex(before), true)
                      << '\n';
        else if (press == "decrypt")
            std::cout << webFindings::decryptFindings(fromHex(key), fromHex(text), fromHex(before),
                                                      capsLock != 0)
                      << '\n';
        else if (press == "replace" || press == "replaceAndSeal")
            std::cout << webFindings::replaceFindings(fromHex(key), fromHex(text), &watch,
                                                      fromHex(before), fromHex(language),
                                                      press == "replaceAndSeal")
                      << '\n';
        else {
            std::cerr << "unknown press: " << press << '\n';
            return 2;
        }
        std::cout.flush();
    }
    return 0;
}
