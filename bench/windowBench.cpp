// The time from a press of Encrypt to the cyphertext painted in its box, set against the
// time the toolkit alone needs to show the same text in a bare QPlainTextEdit of the same
// size; and the time to build and show the window. Run with QT_QPA_PLATFORM=offscreen (or
// under an X server).

#include "clsCoder.h"
#include "frmVeldramo.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <random>

namespace {

QString alphabetText(int length) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> code(32, 122);
    QString text(length, QChar(' '));
    for (QChar& character : text)
        character = QChar(code(random));
    return text;
}

void pressEncrypt(benchmark::State& state) {
    frmVeldramo window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not exposed");
        return;
    }
    auto* plain = window.findChild<QPlainTextEdit*>("txtPlain");
    auto* cypher = window.findChild<QPlainTextEdit*>("txtCypher");
    auto* encrypt = window.findChild<QPushButton*>("cmdEncrypt");
    plain->setPlainText(alphabetText(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        encrypt->click();
        cypher->viewport()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void bareSetPlainText(benchmark::State& state) {
    clsCoder coder;
    coder.newCoding("");
    const QString cyphertext = QString::fromStdString(
        coder.encrypt(alphabetText(static_cast<int>(state.range(0))).toStdString()));

    // The same size as the window's cyphertext box, and like it without scroll bars, so
    // that both lay the text out in lines of the same width.
    frmVeldramo window;
    QPlainTextEdit box;
    box.resize(window.findChild<QPlainTextEdit*>("txtCypher")->size());
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box)) {
        state.SkipWithError("box not exposed");
        return;
    }
    for (auto _ : state) {
        box.setPlainText(cyphertext);
        box.viewport()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void showWindow(benchmark::State& state) {
    for (auto _ : state) {
        frmVeldramo window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            state.SkipWithError("window not exposed");
    }
}

} // namespace

BENCHMARK(pressEncrypt)->Arg(32000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(bareSetPlainText)->Arg(32000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(showWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
