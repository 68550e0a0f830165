// What a press says about itself, set beside the press: the worst a Decrypt with an empty
// cyphertext box meets is a plaintext box of 200,000 symbols that looks like a cyphertext (it
// is scanned and judged whole), which should be small beside a Decrypt of the same length. And
// what a Decrypt's notice marks, at its worst: places of every kind all through a box of lines,
// merged into the box's order, which grows with their number, never its square; and an
// Encrypt's, a character left out in every other place of the plaintext.

#include "cyphertextLayout.h"
#include "decryptNotice.h"
#include "encryptNotice.h"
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

// A result with a mend, a stretch that does not read and an uncertain place in every six
// characters of a box of lines of 60, as many as a result can hold.
void noticeOfEveryPlace(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    std::u16string box(size, u'a');
    for (std::size_t at = 60; at < size; at += 61)
        box[at] = u'\n';
    textRules::DecryptResult result;
    result.key = {5, 0};
    result.finding = textRules::CyphertextFinding::unreadable;
    for (std::size_t at = 0; at + 6 <= size; at += 6) {
        result.mends.push_back({textRules::MendKind::lostCharacter, {at, 0}, {at, 1}});
        result.unreadable.push_back({{at + 1, 2}, {at + 1, 2}});
        result.uncertain.push_back({{at + 3, 2}, {at + 3, 2}});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(textRules::noticeDecryption(result, {}, box));
    state.SetComplexityN(state.range(0));
}

// More places than a scan gives (it stops at placeLimit), so that the cost is seen to grow.
void noticeOfEveryLeftOut(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    textRules::EncryptResult result;
    result.key = {5, 0};
    result.encrypted = result.replaceable = true;
    for (std::size_t at = 0; at < size; at += 2)
        result.plaintext.places.push_back({at, 1});
    result.plaintext.leftOut = result.plaintext.places.size();
    for (auto _ : state)
        benchmark::DoNotOptimize(textRules::noticeEncryption(result, {}, 0));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(noticeOfEveryLeftOut)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(noticeOfEveryPlace)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(decryptPress)->Unit(benchmark::kMillisecond);
BENCHMARK(cyphertextInThePlaintextBox)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
