#pragma once
// The window program's arguments: those of the command line (--help, --version, --encrypt,
// --decrypt and theirs) are answered before the window exists and so before any display is
// needed. Every other argument is left to Qt.

#include <optional>

// The exit status when the arguments were for the command line; nothing when the window is to
// open.
std::optional<int> answerCommandLine(int argc, char** argv);
