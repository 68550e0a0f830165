#pragma once
// Where the command line gets its key: a key file, or a prompt on the terminal that does not
// echo. Never the arguments or the environment, which other users and the shell's history see.

#include <QString>

#include <string>

namespace commandLine {

struct KeyInput {
    enum class Failure {
        none,
        unreadable, // the key file could not be read; detail says why
        noTerminal, // no key file and no terminal to ask on
        cancelled,  // the prompt ended without a line (Ctrl+D)
        mismatch,   // the two answers differ
    };
    Failure failure = Failure::none;
    QString detail;
    // The key as the cipher takes it, UTF-8; forgotten by the destructor.
    std::string key;
    // The key file's permission bits when others than its owner may use it, else 0.
    unsigned openPermissions = 0;

    KeyInput() = default;
    KeyInput(const KeyInput&) = delete;
    KeyInput& operator=(const KeyInput&) = delete;
    KeyInput(KeyInput&&) = default;
    KeyInput& operator=(KeyInput&&) = default;
    ~KeyInput();
};

// The whole file, one trailing line break ("\n" or "\r\n") and a UTF-8 byte-order mark dropped.
KeyInput readKeyFile(const QString& path);

// Asks on the terminal (/dev/tty, or the console on Windows), whatever standard input and output
// are; asks a second time with confirmPrompt when it is not empty.
KeyInput promptKey(const QString& prompt, const QString& confirmPrompt);

// Overwrites a secret before its memory is given back.
void forget(std::string& secret);

} // namespace commandLine
