#pragma once
// The window program's arguments: those of the command line (--help, --version, --encrypt,
// --decrypt and theirs, and anything not understood) are answered before the window exists
// and so before any display is needed. Qt's own options are left to Qt, and one file alone is
// for the window to open.

#include <QString>

#include <optional>

// The exit status when the arguments were for the command line; nothing when the window is to
// open, with fileToOpen set to the file it is to open, if any.
std::optional<int> answerCommandLine(int argc, char** argv, QString& fileToOpen);
