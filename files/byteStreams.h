#pragma once
// Files and the standard streams as whole byte strings, for the command line and the window's
// boxes alike: a file, a pipe or standard input in, capped; a file (replaced atomically), a
// device or FIFO (written into) or standard output out. Binary on every system, so that
// Windows neither turns "\n" into "\r\n" nor stops reading at a Ctrl+Z. What each kind of file
// gets is the text rules' decision (textFile.h); here the system is asked and the errors worded.

#include "textFile.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace byteStreams {

// At start, before anything opens a descriptor: a standard stream that is closed gets
// /dev/null in its place, so that the next file opened (Qt's own event descriptor, say) does
// not take its number and receive what was meant for it. A stream found closed is remembered:
// reading or writing it is then refused, not done into /dev/null.
void openClosedStandardStreams();

// Words for a system error (an errno value), in the user's language, as a part of a sentence
// ("cannot write out.txt: no space left on the device").
class FileErrors {
    Q_DECLARE_TR_FUNCTIONS(FileErrors)

public:
    static QString words(int systemError);
    // A standard stream that was closed when the program started.
    static QString closedAtStart();
};

struct ReadBytes {
    // Nothing when it could not be read; error says why.
    std::optional<std::string> bytes;
    QString error;
    // What was found at the path; a face that opens regular files only refuses the rest, and
    // then nothing was opened.
    textRules::FileKind kind = textRules::FileKind::regular;
};

// Standard input when path is empty or "-". Read in pieces to the end, whatever size the file
// claims (a pipe, /dev/stdin or a FIFO claims none, a sparse file a huge one), and no more than
// one byte past the text rules' limit, so that a larger input is refused as too large without
// being held whole. Nothing of it is left behind in memory given back on the way. With
// regularOnly, anything but a regular file is refused before it is opened, and never waited on.
ReadBytes readAll(const QString& path, bool regularOnly = false);

// Wipes what readAll read. A pipe's bytes are read into room for the most that is taken, of
// which the system maps only the pages written; readAll only ever appends, so every byte it
// wrote lies before the bytes' end, and the room past it, never touched, is left unmapped
// rather than wiped page by page.
void wipeRead(std::string& bytes);

struct Written {
    bool done = false;
    QString error;
    // An earlier file that others could read now holds the plaintext and is its owner's alone.
    bool narrowed = false;
};

// Standard output when path is empty or "-". Otherwise as the text rules write what is at the
// path: a regular file replaced only once all is written, so a failure leaves what was there
// before; a device or a FIFO written into; a folder refused. A plaintext's file gets the
// permissions the rules give it. With waitForReader false a FIFO that nobody reads is refused
// at once instead of waited on (the window, which must not freeze).
Written writeAll(const QString& path, std::string_view bytes, bool plaintext,
                 bool waitForReader = true);

// Whether two paths name one file (both exist and are the same file, through links too).
bool sameFile(const QString& first, const QString& second);

// Text for the user on standard error or standard output: UTF-8, or the console's own wide
// characters when the stream is a Windows console, whose code page is seldom UTF-8.
void writeText(FILE* stream, const QString& text);

// Whether the stream is a terminal (on Windows, a console) rather than a file or a pipe.
bool isTerminal(FILE* stream);

} // namespace byteStreams
