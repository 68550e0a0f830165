#include "keyInput.h"

#include "byteStreams.h"
#include "secureWipe.h"
#include "unicodeText.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace commandLine {

using byteStreams::ReadBytes;
using byteStreams::readAll;

KeyInput::~KeyInput() {
    secureWipe(key);
}

KeyInput readKeyFile(const QString& path) {
    KeyInput input;
    // "-" is a file of that name: standard input is where the text comes from.
    ReadBytes read = readAll(path == QLatin1String("-") ? QStringLiteral("./-") : path);
    if (!read.bytes) {
        input.failure = KeyInput::Failure::unreadable;
        input.detail = read.error;
        return input;
    }
#ifndef _WIN32
    // Asked of the file itself, through a link too; a pipe or a FIFO is nobody's to read.
    struct stat status {};
    if (read.kind == textRules::FileKind::regular &&
        ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
        (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        input.openPermissions = status.st_mode & 07777;
#endif
    textRules::TextFile text = textRules::decodeTextFile(*read.bytes);
    byteStreams::wipeRead(*read.bytes);
    if (text.refusal) {
        input.failure = KeyInput::Failure::notText;
        input.refusal = text.refusal;
        return input;
    }
    if (!text.text.empty() && text.text.back() == u'\n')
        text.text.pop_back();
    input.key.swap(text.text);
    secureWipe(text.text);
    return input;
}

#ifdef _WIN32

namespace {

HANDLE consoleIn = INVALID_HANDLE_VALUE;
DWORD savedMode = 0;

// Ctrl+C ends the program from another thread; the console's echo is put back first, or the
// shell that gets the console back would type blind, and what was typed of the key is thrown
// away, or the shell would read it.
BOOL WINAPI restoreEcho(DWORD) {
    FlushConsoleInputBuffer(consoleIn);
    SetConsoleMode(consoleIn, savedMode);
    return FALSE;
}

void writeConsole(HANDLE out, const QString& text) {
    DWORD written = 0;
    WriteConsoleW(out, reinterpret_cast<const wchar_t*>(text.utf16()),
                  static_cast<DWORD>(text.size()), &written, nullptr);
}

// One line from the console without echo, or false at its end.
bool readLine(HANDLE out, const QString& prompt, std::wstring& line) {
    writeConsole(out, prompt);
    SetConsoleMode(consoleIn, (savedMode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) |
                                  ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT);
    bool ended = false;
    wchar_t buffer[256];
    while (!ended) {
        DWORD read = 0;
        if (!ReadConsoleW(consoleIn, buffer, 256, &read, nullptr) || read == 0)
            break;
        for (DWORD index = 0; index < read && !ended; ++index) {
            if (buffer[index] == L'\n')
                ended = true;
            else if (buffer[index] != L'\r')
                line.push_back(buffer[index]);
        }
        SecureZeroMemory(buffer, sizeof buffer);
    }
    SetConsoleMode(consoleIn, savedMode);
    writeConsole(out, QStringLiteral("\r\n"));
    return ended;
}

} // namespace

KeyInput promptKey(const QString& prompt, const QString& confirmPrompt) {
    KeyInput input;
    consoleIn = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    HANDLE consoleOut =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (consoleIn == INVALID_HANDLE_VALUE || consoleOut == INVALID_HANDLE_VALUE ||
        !GetConsoleMode(consoleIn, &savedMode)) {
        if (consoleIn != INVALID_HANDLE_VALUE)
            CloseHandle(consoleIn);
        if (consoleOut != INVALID_HANDLE_VALUE)
            CloseHandle(consoleOut);
        input.failure = KeyInput::Failure::noTerminal;
        return input;
    }
    SetConsoleCtrlHandler(restoreEcho, TRUE);
    std::wstring first;
    std::wstring second;
    if (!readLine(consoleOut, prompt, first))
        input.failure = KeyInput::Failure::cancelled;
    else if (!confirmPrompt.isEmpty() && !readLine(consoleOut, confirmPrompt, second))
        input.failure = KeyInput::Failure::cancelled;
    else if (!confirmPrompt.isEmpty() && first != second)
        input.failure = KeyInput::Failure::mismatch;
    else
        input.key.assign(first.begin(), first.end());
    SecureZeroMemory(first.data(), first.size() * sizeof(wchar_t));
    SecureZeroMemory(second.data(), second.size() * sizeof(wchar_t));
    SetConsoleCtrlHandler(restoreEcho, FALSE);
    CloseHandle(consoleIn);
    CloseHandle(consoleOut);
    consoleIn = INVALID_HANDLE_VALUE;
    return input;
}

#else

namespace {

// The prompt's state, shared with the signal handlers.
int terminal = -1;
termios savedMode{};
// Set when the program was stopped and goes on: the terminal is made quiet again, the prompt
// shown again and what was typed before the stop discarded, as it may have been seen.
volatile sig_atomic_t resumed = 0;

// Every signal that ends the program by default and can be caught. SIGKILL cannot be: against
// it, the key is read a byte at a time as it is typed, so no part waits in the terminal.
constexpr int endingSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGABRT, SIGFPE, SIGSEGV,
                                 SIGPIPE, SIGALRM,   SIGTERM, SIGUSR1, SIGUSR2, SIGBUS, SIGPOLL,
                                 SIGPROF, SIGVTALRM, SIGXCPU, SIGXFSZ, SIGSYS,  SIGTRAP};
constexpr int stoppingSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// Puts the terminal's mode, retried when a signal interrupts it. Answers whether it took.
bool setMode(const termios& mode, int when) {
    int done = 0;
    while ((done = tcsetattr(terminal, when, &mode)) != 0 && errno == EINTR) {
    }
    return done == 0;
}

// Ends the program as the signal would have, with the terminal as it was and what was typed
// of the key thrown away, so that the shell after it neither types blind nor runs the key.
extern "C" void restoreAndEnd(int signalNumber) {
    tcflush(terminal, TCIFLUSH);
    tcsetattr(terminal, TCSANOW, &savedMode);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// Ctrl+Z and a background read or write stop the program as they would, after the terminal
// is given back to the shell with its echo on; the program goes on here when it is resumed.
extern "C" void restoreAndStop(int signalNumber) {
    const int savedErrno = errno;
    tcflush(terminal, TCIFLUSH);
    tcsetattr(terminal, TCSANOW, &savedMode);
    struct sigaction stopping {};
    struct sigaction handler {};
    stopping.sa_handler = SIG_DFL;
    sigemptyset(&stopping.sa_mask);
    sigaction(signalNumber, &stopping, &handler);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    sigset_t before;
    std::raise(signalNumber);
    // Stops here, once the signal is let through.
    sigprocmask(SIG_UNBLOCK, &only, &before);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    sigaction(signalNumber, &handler, nullptr);
    resumed = 1;
    errno = savedErrno;
}

// A resume after a stop that no handler saw (SIGSTOP, a debugger).
extern "C" void noteResumed(int) {
    resumed = 1;
}

void writeTerminal(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(terminal, bytes.constData() + done,
                                      static_cast<std::size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        done += written;
    }
}

// Drops the last character typed: its UTF-8 continuation bytes and its first byte.
void eraseCharacter(std::string& line) {
    while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80)
        line.pop_back();
    if (!line.empty())
        line.pop_back();
}

// One line from the terminal without echo, or false at its end. Not canonical, so that each
// byte is the program's as soon as it is typed: the terminal keeps no line of the key that a
// shell could read after an unforeseen end. Erase, kill and end of file are done here, as the
// terminal would have done them.
bool readLine(const QString& prompt, std::string& line) {
    const QByteArray promptBytes = prompt.toUtf8();
    termios quiet = savedMode;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
    quiet.c_lflag |= ISIG;
    quiet.c_cc[VMIN] = 1;
    quiet.c_cc[VTIME] = 0;
    const char erase = static_cast<char>(savedMode.c_cc[VERASE]);
    const char kill = static_cast<char>(savedMode.c_cc[VKILL]);
    const char endOfFile = static_cast<char>(savedMode.c_cc[VEOF]);
    bool ended = false;
    bool finished = false;
    resumed = 1;
    while (!finished) {
        if (resumed) {
            secureWipe(line);
            // Flushed: what was typed before the quiet mode took (or the stop) was echoed. A
            // start in the background stops in here until it is brought forward.
            bool quietNow = true;
            while (quietNow && resumed) {
                resumed = 0;
                quietNow = setMode(quiet, TCSAFLUSH);
            }
            if (!quietNow)
                break;
            writeTerminal(promptBytes);
        }
        char byte = 0;
        const ssize_t read = ::read(terminal, &byte, 1);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        if (byte == '\n' || byte == '\r') {
            ended = finished = true;
        } else if (byte == erase || byte == '\b' || byte == '\x7f') {
            eraseCharacter(line);
        } else if (byte == kill) {
            secureWipe(line);
        } else if (byte == endOfFile && line.empty()) {
            finished = true;
        } else {
            line.push_back(byte);
        }
        byte = 0;
    }
    setMode(savedMode, TCSAFLUSH);
    // The user's Enter was not echoed either.
    writeTerminal(QByteArrayLiteral("\n"));
    return ended;
}

} // namespace

KeyInput promptKey(const QString& prompt, const QString& confirmPrompt) {
    KeyInput input;
    terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    int got = -1;
    while (terminal >= 0 && (got = tcgetattr(terminal, &savedMode)) != 0 && errno == EINTR) {
    }
    if (terminal < 0 || got != 0) {
        if (terminal >= 0)
            close(terminal);
        terminal = -1;
        input.failure = KeyInput::Failure::noTerminal;
        return input;
    }
    // No handler restarts a read, so that a resume reaches the loop at once.
    struct sigaction ending {};
    ending.sa_handler = restoreAndEnd;
    sigemptyset(&ending.sa_mask);
    struct sigaction stopping = ending;
    stopping.sa_handler = restoreAndStop;
    struct sigaction resuming = ending;
    resuming.sa_handler = noteResumed;
    struct sigaction previousEnding[std::size(endingSignals)]{};
    struct sigaction previousStopping[std::size(stoppingSignals)]{};
    struct sigaction previousResuming {};
    for (std::size_t index = 0; index < std::size(endingSignals); ++index) {
        sigaction(endingSignals[index], nullptr, &previousEnding[index]);
        // One that is ignored stays ignored (nohup).
        if (previousEnding[index].sa_handler != SIG_IGN)
            sigaction(endingSignals[index], &ending, nullptr);
    }
    for (std::size_t index = 0; index < std::size(stoppingSignals); ++index)
        sigaction(stoppingSignals[index], &stopping, &previousStopping[index]);
    sigaction(SIGCONT, &resuming, &previousResuming);

    std::string first;
    std::string second;
    if (!readLine(prompt, first))
        input.failure = KeyInput::Failure::cancelled;
    else if (!confirmPrompt.isEmpty() && !readLine(confirmPrompt, second))
        input.failure = KeyInput::Failure::cancelled;
    else if (!confirmPrompt.isEmpty() && first != second)
        input.failure = KeyInput::Failure::mismatch;
    else {
        // A terminal that is not UTF-8 gives bytes of another code page: taken one by one, its
        // letters beyond ASCII key nothing, as they would in any reading.
        std::optional<std::u16string> text = textRules::fromUtf8(first);
        if (text)
            input.key.swap(*text);
        else
            for (const char byte : first)
                input.key.push_back(static_cast<unsigned char>(byte));
        if (text)
            secureWipe(*text);
    }
    secureWipe(first);
    secureWipe(second);

    for (std::size_t index = 0; index < std::size(endingSignals); ++index)
        sigaction(endingSignals[index], &previousEnding[index], nullptr);
    for (std::size_t index = 0; index < std::size(stoppingSignals); ++index)
        sigaction(stoppingSignals[index], &previousStopping[index], nullptr);
    sigaction(SIGCONT, &previousResuming, nullptr);
    close(terminal);
    terminal = -1;
    return input;
}

#endif

} // namespace commandLine
