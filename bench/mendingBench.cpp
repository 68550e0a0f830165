// Decrypt with mending against the plain decryption of the same 200,000-symbol cyphertext:
// clean (the target is at most 1.2 times the plain decryption) and with ten damaged places (at
// most 3 times). Then the worst boxes a sender can make, at 100 KB, 1 MB and 10 MB: the time a
// byte must stay the same from one size to the next, since mending is linear in the box.

#include "clsCoder.h"
#include "cyphertextLayout.h"
#include "mending.h"
#include "unicodeText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::size_t length = 200000;
constexpr const char* key = "a key for the benchmark";

// A message of that length, made of sentences that read as text.
std::string message() {
    const std::string sentences =
        "The meeting has moved to Thursday at ten o'clock; please bring the signed copies. "
        "Nous partirons demain matin vers huit heures, avant que la route soit encombree. "
        "Wir treffen uns am Samstag um neun Uhr vor dem Bahnhof, bitte bring den Schluessel. "
        "El paquete llegara el lunes por la tarde, y la vecina del segundo piso lo guardara. ";
    std::string text;
    while (text.size() < length)
        text += sentences;
    text.resize(length);
    return text;
}

std::string cyphertext() {
    clsCoder coder;
    coder.newCoding(key);
    return coder.encrypt(message());
}

void plainDecrypt(benchmark::State& state) {
    const std::string symbols = cyphertext();
    for (auto _ : state) {
        clsCoder coder;
        coder.newCoding(key);
        benchmark::DoNotOptimize(coder.decrypt(symbols));
    }
}

void mendedClean(benchmark::State& state) {
    const std::u16string box = textRules::fromSymbols(textRules::layOutCyphertext(cyphertext()));
    for (auto _ : state)
        benchmark::DoNotOptimize(textRules::decryptMended(key, box));
}

// Ten symbols lost, spread over the text.
void mendedTenDamages(benchmark::State& state) {
    std::u16string box = textRules::fromSymbols(cyphertext());
    for (std::size_t place = 10; place >= 1; --place)
        box.erase(place * length / 11, 1);
    if (textRules::decryptMended(key, box).mends.size() != 10)
        state.SkipWithError("the ten damages were not all mended");
    for (auto _ : state)
        benchmark::DoNotOptimize(textRules::decryptMended(key, box));
}

// The worst boxes found: lines of '>' (each a line break and a quote to weigh), lines of "> ",
// only spaces, only line breaks, a message damaged every few dozen symbols, alternately a symbol
// lost and one added (a search at every turn), one long line of random symbols, and lines of
// digits (each line's end weighed against where the layout would end it, which looks for a
// numbered list as far as the digits go).
std::u16string hostileBox(int kind, std::size_t bytes) {
    std::u16string box;
    box.reserve(bytes + 64);
    switch (kind) {
    case 0:
        while (box.size() < bytes)
            box += u">\n";
        break;
    case 1:
        while (box.size() < bytes)
            box += u"> \n";
        break;
    case 2:
        box.assign(bytes, u' ');
        break;
    case 3:
        box.assign(bytes, u'\n');
        break;
    case 4: {
        clsCoder coder;
        coder.newCoding(key);
        std::string text = message();
        while (text.size() < bytes)
            text += message();
        text.resize(bytes);
        const std::string symbols = coder.encrypt(text);
        for (std::size_t start = 0; start < symbols.size(); start += 40) {
            const std::string_view piece = std::string_view(symbols).substr(start, 40);
            box += textRules::fromSymbols((start / 40) % 2 ? piece.substr(1) : piece);
            if ((start / 40) % 2 == 0)
                box += u'k';
        }
        break;
    }
    case 5: {
        std::uint32_t state = 12345;
        box.resize(bytes);
        for (char16_t& unit : box) {
            state = state * 1664525u + 1013904223u;
            unit = static_cast<char16_t>(u' ' + (state >> 8) % 91);
        }
        break;
    }
    case 6:
        while (box.size() < bytes)
            box += std::u16string(textRules::layoutLineLength, u'7') + u"\n";
        break;
    }
    return box;
}

void hostile(benchmark::State& state) {
    const std::u16string box =
        hostileBox(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(textRules::decryptMended(key, box));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(1));
    static const char* const names[] = {"'>' lines", "'> ' lines", "spaces", "line breaks",
                                        "damage every 40", "random line", "digit lines"};
    state.SetLabel(names[state.range(0)]);
}

} // namespace

BENCHMARK(hostile)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {100000, 1000000, 10000000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(plainDecrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(mendedClean)->Unit(benchmark::kMillisecond);
BENCHMARK(mendedTenDamages)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
