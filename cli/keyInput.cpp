#include "keyInput.h"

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

KeyInput::~KeyInput() {
    secureWipe(key);
}

KeyInput readKeyFile(const QString& path) {
    KeyInput input;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        input.failure = KeyInput::Failure::unreadable;
        input.detail = file.errorString();
        return input;
    }
#ifndef _WIN32
    // Asked of the file as opened, so that it cannot be swapped between the look and the read.
    struct stat status {};
    if (fstat(file.handle(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        input.openPermissions = status.st_mode & 07777;
#endif
    // Read once into a buffer of its own, so that nothing of the key is left in a copy.
    std::string bytes(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)), '\0');
    const qint64 read = file.read(bytes.data(), static_cast<qint64>(bytes.size()));
    if (read < 0 || file.error() != QFileDevice::NoError) {
        secureWipe(bytes);
        input.failure = KeyInput::Failure::unreadable;
        input.detail = file.errorString();
        return input;
    }
    bytes.resize(static_cast<std::size_t>(read));
    textRules::TextFile text = textRules::decodeTextFile(bytes);
    secureWipe(bytes);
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
// shell that gets the console back would type blind.
BOOL WINAPI restoreEcho(DWORD) {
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

int terminal = -1;
termios savedMode{};
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU};

// A signal during the prompt would leave the terminal without echo for the shell after it: the
// mode is put back, then the signal does what it would have done.
extern "C" void restoreEcho(int signalNumber) {
    tcsetattr(terminal, TCSAFLUSH, &savedMode);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void writeTerminal(const QString& text) {
    const QByteArray bytes = text.toUtf8();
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

// One line from the terminal without echo, or false at its end.
bool readLine(const QString& prompt, std::string& line) {
    writeTerminal(prompt);
    termios quiet = savedMode;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    quiet.c_lflag |= ICANON;
    tcsetattr(terminal, TCSAFLUSH, &quiet);
    bool ended = false;
    while (!ended) {
        char byte = 0;
        const ssize_t read = ::read(terminal, &byte, 1);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        if (byte == '\n')
            ended = true;
        else
            line.push_back(byte);
    }
    tcsetattr(terminal, TCSAFLUSH, &savedMode);
    // The user's Enter was not echoed either.
    writeTerminal(QStringLiteral("\n"));
    if (line.ends_with('\r'))
        line.pop_back();
    return ended;
}

} // namespace

KeyInput promptKey(const QString& prompt, const QString& confirmPrompt) {
    KeyInput input;
    terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0 || tcgetattr(terminal, &savedMode) != 0) {
        if (terminal >= 0)
            close(terminal);
        terminal = -1;
        input.failure = KeyInput::Failure::noTerminal;
        return input;
    }
    struct sigaction restoring {};
    restoring.sa_handler = restoreEcho;
    sigemptyset(&restoring.sa_mask);
    struct sigaction previous[std::size(endingSignals)]{};
    for (std::size_t index = 0; index < std::size(endingSignals); ++index)
        sigaction(endingSignals[index], &restoring, &previous[index]);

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
        sigaction(endingSignals[index], &previous[index], nullptr);
    close(terminal);
    terminal = -1;
    return input;
}

#endif

} // namespace commandLine
