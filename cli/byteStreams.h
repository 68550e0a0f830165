#pragma once
// The command line's input and output as whole byte strings: a file or standard input in, a file
// (replaced atomically) or standard output out. Binary on every system, so that Windows neither
// turns "\n" into "\r\n" nor stops reading at a Ctrl+Z.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace commandLine {

// Standard input when path is empty or "-". Nothing on failure, with error saying why. Reads
// one byte more than the text rules take in a file, so that a larger input is refused as too
// large without being held whole.
std::optional<std::string> readAll(const QString& path, QString& error);

// Standard output when path is empty; otherwise the file is replaced only once all is written,
// so a failure leaves what was there before. A new file of a secret (a decrypted plaintext) is
// readable by its owner alone, as the window saves one; a file written over keeps the
// permissions its owner gave it.
bool writeAll(const QString& path, std::string_view bytes, QString& error, bool secret = false);

// Text for the user on standard error or standard output: UTF-8, or the console's own wide
// characters when the stream is a Windows console, whose code page is seldom UTF-8.
void writeText(FILE* stream, const QString& text);

// Whether the stream is a terminal (on Windows, a console) rather than a file or a pipe.
bool isTerminal(FILE* stream);

} // namespace commandLine
