#pragma once
// Bytes from the system's cryptographic random source, for what must never repeat or be
// guessed (a sealed message's indicator, the reuse watch's secret): getrandom on Linux,
// BCryptGenRandom on Windows (from System32's bcrypt.dll), and in the web page emscripten's
// getentropy, which is the browser's crypto.getRandomValues. There is no fallback: a clock or a
// seeded generator would give indicators that repeat, so a source that fails ends the program
// with a message.

#include <cstddef>

// Fills size bytes at data, or ends the program.
void fillRandom(void* data, std::size_t size);
