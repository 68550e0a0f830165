#pragma once
// The program's command line, answered before any window or display exists: --help, --version,
// and encrypting or decrypting a file or a pipe with --encrypt and --decrypt.

#include <QString>

#include <optional>
#include <string>

namespace commandLine {

// Which program asks: the window's, which leaves every other argument to Qt, or the console
// program, which has nothing else to do.
enum class Program { window, console };

// Exit statuses beside 0, for scripts to tell the two apart.
inline constexpr int inputOutputFailed = 1; // unreadable input, not UTF-8, unwritable output
inline constexpr int refused = 2;           // no key, an unusable key, arguments not understood
// Written all the same, but some or all of the plaintext does not read as text: most likely not
// the sender's key, or damage on the way that could not be mended; or a sealed message that its
// check does not confirm (changed on the way, not the sender's key, or a seal's line lost).
inline constexpr int notReadable = 3;

// The exit status when the arguments were for the command line; nothing when the window is to
// open, then with fileToOpen set to the one file the arguments name, if they name one (as a
// desktop's "open with" passes it). Creates and destroys a Qt Core application of its own on
// the way.
std::optional<int> answer(int argc, char** argv, Program program, QString* fileToOpen = nullptr);

} // namespace commandLine
