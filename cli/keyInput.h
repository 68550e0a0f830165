#pragma once
// Where the command line gets its key: a key file, or a prompt on the terminal that does not
// echo. Never the arguments or the environment, which other users and the shell's history see.

#include "textFile.h"

#include <QString>

#include <optional>
#include <string>

namespace commandLine {

struct KeyInput {
    enum class Failure {
        none,
        unreadable, // the key file could not be read; detail says why
        notText,    // the key file is no text file; refusal says why
        noTerminal, // no key file and no terminal to ask on
        cancelled,  // the prompt ended without a line (Ctrl+D)
        mismatch,   // the two answers differ
    };
    Failure failure = Failure::none;
    QString detail;
    std::optional<textRules::FileRefusal> refusal;
    // The key as typed or as the file holds it; wiped by the destructor.
    std::u16string key;
    // The key file's permission bits when others than its owner may use it, else 0.
    unsigned openPermissions = 0;

    KeyInput() = default;
    KeyInput(const KeyInput&) = delete;
    KeyInput& operator=(const KeyInput&) = delete;
    KeyInput(KeyInput&&) = default;
    KeyInput& operator=(KeyInput&&) = default;
    ~KeyInput();
};

// The whole file read as the rules read a text file (UTF-8, or UTF-16 with its byte-order mark;
// the mark dropped), and one trailing line break dropped, which an editor adds unasked.
KeyInput readKeyFile(const QString& path);

// Asks on the terminal (/dev/tty, or the console on Windows), whatever standard input and output
// are; asks a second time with confirmPrompt when it is not empty.
KeyInput promptKey(const QString& prompt, const QString& confirmPrompt);

} // namespace commandLine
