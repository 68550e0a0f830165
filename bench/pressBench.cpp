// What a press says about itself, set beside the press: the worst a Decrypt with an empty
// cyphertext box meets is a plaintext box of 200,000 symbols that looks like a cyphertext (it
// is scanned and judged whole), which should be small beside a Decrypt of the same length.

#include "cyphertextLayout.h"
#include "message.h"
#include "mistakenPress.h"
#include "unicodeText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::size_t length = 200000;

std::u16string laidOutCyphertext() {
    std::u16string message;
    while (message.size() < length)
        message += u"The meeting has moved to Thursday at ten o'clock; bring the signed copies. ";
    message.resize(length);
    return textRules::fromSymbols(
        textRules::encryptMessage(u"a key for the benchmark", message).cyphertext);
}

void decryptPress(benchmark::State& state) {
    const std::u16string box = laidOutCyphertext();
    for (auto _ : state)
        benchmark::DoNotOptimize(textRules::decryptMessage(u"a key for the benchmark", box));
}

void cyphertextInThePlaintextBox(benchmark::State& state) {
    const std::u16string held = laidOutCyphertext();
    const textRules::DecryptResult empty = textRules::decryptMessage(u"a key", u"");
    for (auto _ : state) {
        const textRules::DecryptPress press = textRules::judgeDecryptPress(empty, held, true);
        if (!press.cyphertextInPlaintextBox)
            state.SkipWithError("the cyphertext was not recognised");
        benchmark::DoNotOptimize(press);
    }
}

} // namespace

BENCHMARK(decryptPress)->Unit(benchmark::kMillisecond);
BENCHMARK(cyphertextInThePlaintextBox)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
