// The time from a press of Encrypt to the cyphertext painted in its box, set against the
// time the toolkit alone needs to show the same text in a bare QPlainTextEdit; and the time
// to build and show the window. Run with QT_QPA_PLATFORM=offscreen (or
// under an X server).

#include "alphabetText.h"
#include "frmVeldramo.h"
#include "message.h"
#include "press.h"
#include "unicodeText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

// Each iteration presses Encrypt and waits for the cyphertext to be painted, then has a
// bare QPlainTextEdit of the same size, like the cyphertext box without scroll bars, show the
// same text in place of the same text, as the press replaces the last cyphertext. The two alternate
// so that both see the same state of the machine; the reported time is the press, and "ratio" is
// the press over the bare box.
void pressEncrypt(benchmark::State& state) {
    const QString plaintext =
        QString::fromStdString(alphabetText(static_cast<std::size_t>(state.range(0)), 3));
    frmVeldramo window;
    window.show();
    QPlainTextEdit bare;
    auto* plain = window.findChild<QPlainTextEdit*>("txtPlain");
    auto* cypher = window.findChild<QPlainTextEdit*>("txtCypher");
    auto* encrypt = window.findChild<QPushButton*>("cmdEncrypt");
    // Encrypt refuses a key that keys nothing.
    window.findChild<QLineEdit*>("txtKey")->setText("a key for the benchmark");
    bare.resize(cypher->size());
    bare.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bare.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bare.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&bare)) {
        state.SkipWithError("window not exposed");
        return;
    }
    plain->setPlainText(plaintext);
    encrypt->click();
    const QString cyphertext = cypher->toPlainText();
    bare.setPlainText(cyphertext);

    double pressSeconds = 0;
    double bareSeconds = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        encrypt->click();
        cypher->viewport()->repaint();
        const double press = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(press);
        pressSeconds += press;

        timer.start();
        bare.setPlainText(cyphertext);
        bare.viewport()->repaint();
        bareSeconds += static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }
    state.counters["bare_ms"] = 1000 * bareSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = pressSeconds / bareSeconds;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// How the press puts its result in the box, undo kept, against the bare box's setPlainText of
// the same text in place of the same text: "ratio" is the first over the second. The press's
// own total above also holds the engine's time, which the bare box does not spend.
void replaceKeepingUndo(benchmark::State& state) {
    const std::string plaintext = alphabetText(static_cast<std::size_t>(state.range(0)), 3);
    const textRules::EncryptResult result =
        textRules::encryptMessage(u"a key for the benchmark", textRules::fromSymbols(plaintext));
    const QString cyphertext = QString::fromStdString(result.cyphertext);
    const QString other = QString::fromStdString(
        textRules::encryptMessage(u"another key", textRules::fromSymbols(plaintext)).cyphertext);
    QPlainTextEdit undoable;
    QPlainTextEdit bare;
    for (QPlainTextEdit* box : {&undoable, &bare}) {
        box->resize(260, 220);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->show();
        box->setPlainText(other);
    }
    double undoSeconds = 0;
    double bareSeconds = 0;
    QElapsedTimer timer;
    bool flip = false;
    for (auto _ : state) {
        const QString& text = flip ? other : cyphertext;
        flip = !flip;
        timer.start();
        replaceUndoably(&undoable, text);
        undoable.viewport()->repaint();
        const double undo = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(undo);
        undoSeconds += undo;

        timer.start();
        bare.setPlainText(text);
        bare.viewport()->repaint();
        bareSeconds += static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }
    state.counters["bare_ms"] = 1000 * bareSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = undoSeconds / bareSeconds;
}

// The CPU time this process has used, in seconds.
double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A box holding 5,000,000 characters: the cyphertext of Encrypt (argument 0), or a pasted
// plaintext that is one line (argument 1). Each iteration presses a key in that box and waits
// until the box has painted its answer; "idle_core_percent" is the share of one core the window
// used over two idle seconds afterwards, with the focus in that box.
void answerInLongText(benchmark::State& state) {
    const bool pasted = state.range(0) == 1;
    const QString text = QString::fromStdString(alphabetText(5000000, 5));
    frmVeldramo window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not exposed");
        return;
    }
    auto* plain = window.findChild<QPlainTextEdit*>("txtPlain");
    auto* cypher = window.findChild<QPlainTextEdit*>("txtCypher");
    window.findChild<QLineEdit*>("txtKey")->setText("a key for the benchmark");
    plain->setPlainText(text);
    QPlainTextEdit* box = plain;
    if (!pasted) {
        window.findChild<QPushButton*>("cmdEncrypt")->click();
        box = cypher;
    }
    QApplication::setActiveWindow(&window);
    box->setFocus();
    // Let the window settle: the check for long lines waits for a pause in the edits.
    QTest::qWait(500);

    QElapsedTimer timer;
    int step = 0;
    for (auto _ : state) {
        timer.start();
        QTest::keyClick(box, (step++ % 2) ? Qt::Key_Left : Qt::Key_Right);
        box->viewport()->repaint();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    const double before = processSeconds();
    QElapsedTimer idle;
    idle.start();
    QTest::qWait(2000);
    state.counters["idle_core_percent"] =
        100 * (processSeconds() - before) / (static_cast<double>(idle.nsecsElapsed()) / 1e9);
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

BENCHMARK(pressEncrypt)
    ->Arg(32000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(replaceKeepingUndo)
    ->Arg(32000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(answerInLongText)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(showWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
