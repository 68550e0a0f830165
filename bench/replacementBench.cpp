// How fast a text is replaced by its plain forms, and how fast the question whether anything
// would be, in characters per second: a front end asks the one after every press and does
// the other on the user's word.

#include "replacement.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Letters with and without plain forms, line breaks and typographic punctuation, as a letter
// in French and Russian has them.
std::u16string mixedText(std::size_t length) {
    const std::u16string sample = u"Chère Hélène,\nJ’espère que tu vas bien… «Привет, мир!» — "
                                  u"Ça va\u00a0? Жуков 😀\n";
    std::u16string text;
    while (text.size() < length)
        text += sample;
    text.resize(length);
    return text;
}

void replaceMixedText(benchmark::State& state) {
    const std::u16string text = mixedText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(textRules::replaceText(text));
    state.counters["chars/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(replaceMixedText)->Arg(32000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Every context at once: German under a German writer, Danish and Norwegian letters, Greek
// digraphs, Cyrillic signs inside words and, with і, Ukrainian for the whole text.
void replaceForTheWriter(benchmark::State& state) {
    const std::u16string sample = u"Müller aus Ærøskøbing, Ålborg; Київ, Гнат Голуб; "
                                  u"Ευαγγελία στο Μουσείο; объявление в подъезде.\n";
    std::u16string text;
    while (text.size() < static_cast<std::size_t>(state.range(0)))
        text += sample;
    text.resize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(textRules::replaceText(text, "de_DE.UTF-8"));
    state.counters["chars/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(replaceForTheWriter)->Arg(32000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The worst case of the question: nothing to replace, so it reads the whole text.
void askPlainText(benchmark::State& state) {
    const std::u16string text(static_cast<std::size_t>(state.range(0)), u'e');
    for (auto _ : state)
        benchmark::DoNotOptimize(textRules::canReplace(text));
    state.counters["chars/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(askPlainText)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
