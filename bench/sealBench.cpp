// Sealed against plain, whole presses of the text rules on 1,000,000 characters of text: sealing
// (the target is at most 1.1 times a plain Encrypt) and a clean sealed Decrypt (at most 1.2
// times a plain one). A sealed message under a wrong key, where the check fails and the plain
// reading is tried as well, is measured for the record.

#include "message.h"
#include "unicodeText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::size_t length = 1000000;
const std::u16string key = u"a key for the benchmark";

std::u16string message() {
    const std::u16string sentences =
        u"The meeting has moved to Thursday at ten o'clock; please bring the signed copies. "
        u"Nous partirons demain matin vers huit heures, avant que la route soit encombree. "
        u"Wir treffen uns am Samstag um neun Uhr vor dem Bahnhof, bitte bring den Schluessel. ";
    std::u16string text;
    while (text.size() < length)
        text += sentences;
    text.resize(length);
    return text;
}

void encrypt(benchmark::State& state, bool seal) {
    const std::u16string plaintext = message();
    for (auto _ : state)
        benchmark::DoNotOptimize(textRules::encryptMessage(key, plaintext, nullptr, seal));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * length));
}

void decrypt(benchmark::State& state, bool seal, const std::u16string& under) {
    const std::u16string cyphertext =
        textRules::fromSymbols(textRules::encryptMessage(key, message(), nullptr, seal).cyphertext);
    const textRules::DecryptResult check = textRules::decryptMessage(under, cyphertext);
    if (seal && under == key && check.seal != textRules::SealState::whole)
        state.SkipWithError("the sealed message did not open whole");
    for (auto _ : state)
        benchmark::DoNotOptimize(textRules::decryptMessage(under, cyphertext));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * length));
}

void plainEncrypt(benchmark::State& state) {
    encrypt(state, false);
}
void sealedEncrypt(benchmark::State& state) {
    encrypt(state, true);
}
void plainDecrypt(benchmark::State& state) {
    decrypt(state, false, key);
}
void sealedDecrypt(benchmark::State& state) {
    decrypt(state, true, key);
}
void sealedUnderAWrongKey(benchmark::State& state) {
    decrypt(state, true, u"not the key");
}

} // namespace

BENCHMARK(plainEncrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(sealedEncrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(plainDecrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(sealedDecrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(sealedUnderAWrongKey)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
