/*
 * Carries whole byte strings between memory and a file or a standard stream, and prints messages
 * as text. Reading and writing report failure through an empty optional or false, with the
 * system's or Qt's reason in error, which is left untouched on success. Bytes pass unchanged in
 * both directions; only writeText encodes, choosing between a Windows console and UTF-8.
 */
#include "byteStreams.h"

#include "textFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace commandLine {

namespace {

// Windows opens the standard streams in text mode, which translates line ends; elsewhere this does
// nothing.
void setBinary([[maybe_unused]] FILE* stream) {
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#endif
}

// Call it straight after the failure, before another library call can change errno.
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

std::optional<std::string> readAll(const QString& path, QString& error) {
    // One byte past the limit, so a caller can tell an input that is too long from one of exactly
    // mostTextFileBytes without the rest being read.
    constexpr std::size_t enough = textRules::mostTextFileBytes + 1;
    std::string bytes;
    if (path.isEmpty() || path == QLatin1String("-")) {
        setBinary(stdin);
        char buffer[1 << 16];
        std::size_t read = 0;
        // A terminal's Ctrl+D ends one read with what the line holds, or with nothing: the end
        // of the input, as cat takes it, where another fread would wait for a second one.
        while (bytes.size() < enough && !std::feof(stdin) &&
               (read = std::fread(buffer, 1, std::min(sizeof buffer, enough - bytes.size()),
                                  stdin)) > 0)
            bytes.append(buffer, read);
        // fread gives 0 both at the end and on an error; only this tells them apart.
        if (std::ferror(stdin)) {
            error = systemError();
            return std::nullopt;
        }
        return bytes;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    // One read into place where the size is known; a pipe or a special file, which gives none,
    // in pieces.
    bytes.resize(static_cast<std::size_t>(std::clamp<qint64>(file.size(), 0, enough)));
    qint64 read = file.read(bytes.data(), static_cast<qint64>(bytes.size()));
    if (read >= 0) {
        bytes.resize(static_cast<std::size_t>(read));
        char buffer[1 << 16];
        while (bytes.size() < enough &&
               (read = file.read(buffer, static_cast<qint64>(
                                             std::min(sizeof buffer, enough - bytes.size())))) > 0)
            bytes.append(buffer, static_cast<std::size_t>(read));
    }
    // Holds the result of the last read, whether the first or one in the loop, so one check covers
    // both.
    if (read < 0) {
        error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

bool writeAll(const QString& path, std::string_view bytes, QString& error, bool secret) {
    if (path.isEmpty()) {
        setBinary(stdout);
        // Buffered bytes may fail only when flushed, as on a full disk, so the flush counts as
        // part of the write.
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
            std::fflush(stdout) != 0) {
            error = systemError();
            return false;
        }
        return true;
    }
    const bool existed = QFileInfo::exists(path);
    QSaveFile file(path);
    // Never written in place: a failure must leave an earlier file whole.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
#ifndef _WIN32
    // Narrowed to the owner before the first byte is written, so a new secret file is at no moment
    // readable by others.
    if (secret && !existed &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        error = file.errorString();
        return false;
    }
#else
    Q_UNUSED(secret);
    Q_UNUSED(existed);
#endif
    // The bytes go to a temporary file that commit renames over the path; a short write skips
    // commit, and the temporary file is dropped.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

void writeText(FILE* stream, const QString& text) {
#ifdef _WIN32
    HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode fails when the stream is redirected to a file or pipe, which then gets UTF-8
    // below.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // Text already buffered must come out first, since WriteConsoleW bypasses the stream's
        // buffer.
        std::fflush(stream);
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.utf16()),
                      static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
#endif
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace commandLine
