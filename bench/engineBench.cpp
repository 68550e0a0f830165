// Encryption and keying speed, in characters per second.

#include "alphabetText.h"
#include "clsCoder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Keys inside the timed loop so that each encrypt starts from the deck the same key gives. The 13
// characters of the key are therefore part of the time, and weigh most at the shortest text, 1000
// characters.
void encryptText(benchmark::State& state) {
    const std::string plaintext = alphabetText(static_cast<std::size_t>(state.range(0)), 1);
    clsCoder coder;
    for (auto _ : state) {
        coder.newCoding("benchmark key");
        benchmark::DoNotOptimize(coder.encrypt(plaintext));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // kIsRate divides the total by the measured time: 10 iterations of 32000 characters in 2
    // seconds give 160000 chars/s.
    state.counters["chars/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(encryptText)->Arg(1000)->Arg(32000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void keyDeck(benchmark::State& state) {
    const std::string key = alphabetText(static_cast<std::size_t>(state.range(0)), 2);
    clsCoder coder;
    for (auto _ : state) {
        coder.newCoding(key);
        // newCoding hands back nothing to hold on to, so this makes the compiler treat its writes
        // to memory as seen.
        benchmark::ClobberMemory();
    }
    state.counters["chars/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(keyDeck)->Arg(32000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
