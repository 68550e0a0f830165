// Decrypt with mending against the plain decryption of the same 200,000-symbol cyphertext:
// clean (the target is at most 1.1 times the plain decryption) and with ten damaged places (at
// most 3 times).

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

} // namespace

BENCHMARK(plainDecrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(mendedClean)->Unit(benchmark::kMillisecond);
BENCHMARK(mendedTenDamages)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
