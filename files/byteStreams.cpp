#include "byteStreams.h"

#include "secureWipe.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <QSaveFile>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace byteStreams {

namespace {

// Which of standard input, output and error were closed when the program started.
std::array<bool, 3> closedAtStart{};

void setBinary([[maybe_unused]] FILE* stream) {
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#endif
}

constexpr std::size_t enough = textRules::mostTextFileBytes + 1;
constexpr std::size_t pieceSize = std::size_t{1} << 16;

// Appends a piece to bytes; a buffer that grows is copied into a larger one and the old one
// wiped, so that no part of a key or a plaintext is left in memory given back. It grows four
// times larger at a step, so that the copies on the way add up to a third of its room at most,
// and never past the most that is read.
void appendWiping(std::string& bytes, const char* piece, std::size_t size) {
    if (bytes.size() + size > bytes.capacity()) {
        std::string larger;
        larger.reserve(std::max(std::min(bytes.capacity() * 4, enough), bytes.size() + size));
        larger.append(bytes);
        secureWipe(bytes);
        bytes.swap(larger);
    }
    bytes.append(piece, size);
}

#ifndef _WIN32

textRules::FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode))
        return textRules::FileKind::regular;
    if (S_ISDIR(mode))
        return textRules::FileKind::folder;
    return textRules::FileKind::special;
}

// Reads descriptor to its end or to enough bytes; 0, or the errno of the failure.
int readDescriptor(int descriptor, std::string& bytes) {
    // A file's size is known: room for all of it at once, and one byte more shows its end. A
    // pipe's is not: room for the most that is taken (see wipeRead), so that a long input is
    // read into one buffer rather than copied into ever larger ones.
    struct stat found {};
    if (::fstat(descriptor, &found) == 0 && S_ISREG(found.st_mode) && found.st_size >= 0)
        bytes.reserve(std::min(static_cast<std::size_t>(found.st_size) + 1, enough));
    else
        bytes.reserve(enough);
    char piece[pieceSize];
    int failure = 0;
    while (bytes.size() < enough) {
        const ssize_t read =
            ::read(descriptor, piece, std::min(sizeof piece, enough - bytes.size()));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            failure = errno;
        if (read <= 0)
            break;
        appendWiping(bytes, piece, static_cast<std::size_t>(read));
    }
    secureWipe(piece, sizeof piece);
    return failure;
}

// Writes all of bytes to descriptor; 0, or the errno of the failure.
int writeDescriptor(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int closeDescriptor(int descriptor) {
    // Linux closes the descriptor even when close is interrupted: it is never tried twice.
    return ::close(descriptor) == 0 || errno == EINTR ? 0 : errno;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return mask;
}

Written failed(int systemError) {
    Written written;
    written.error = FileErrors::words(systemError);
    return written;
}

// Writes straight into a device or a FIFO, which takes the bytes and passes them on.
Written writeInPlace(const QByteArray& name, std::string_view bytes, bool waitForReader) {
    const int descriptor = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC |
                                                        (waitForReader ? 0 : O_NONBLOCK));
    if (descriptor < 0)
        return failed(errno);
    // Non-blocking only to open: a FIFO with a reader then takes the bytes at its own pace.
    if (!waitForReader)
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    struct stat opened {};
    int failure = ::fstat(descriptor, &opened) != 0 ? errno : 0;
    // A regular file put there since the look would be cut into in place: refused instead.
    if (failure == 0 && S_ISREG(opened.st_mode))
        failure = EEXIST;
    if (failure == 0)
        failure = writeDescriptor(descriptor, bytes);
    const int closing = closeDescriptor(descriptor);
    if (failure == 0)
        failure = closing;
    if (failure != 0)
        return failed(failure);
    Written written;
    written.done = true;
    return written;
}

// Writes a new file beside target and renames it over target once all of it is on the disk.
Written replaceFile(const QByteArray& target, std::optional<struct stat> earlier,
                    std::string_view bytes, bool plaintext) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder =
        slash < 0 ? QByteArray(".") : target.left(std::max<qsizetype>(slash, 1));
    QByteArray temporary = folder + "/." + target.mid(slash + 1) + ".XXXXXX";
    // Made with the owner's bits alone; widened below only where the rules say.
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return failed(errno);
    const textRules::SavedPermissions permissions = textRules::savedPermissions(
        plaintext, earlier ? std::optional<unsigned>(earlier->st_mode & 07777) : std::nullopt);
    const mode_t mode = permissions.permissions ? static_cast<mode_t>(*permissions.permissions)
                                                : static_cast<mode_t>(0666 & ~currentUmask());
    int failure = ::fchmod(descriptor, mode) != 0 ? errno : 0;
    // An earlier file keeps its owner and group where this user may give them (root, or a
    // group of the user's own); elsewhere they are the user's, as any new file is.
    if (failure == 0 && earlier) {
        [[maybe_unused]] const int kept = ::fchown(descriptor, earlier->st_uid, earlier->st_gid);
    }
    if (failure == 0)
        failure = writeDescriptor(descriptor, bytes);
    // A full disk may show only here, where the file system places what was written.
    if (failure == 0 && ::fsync(descriptor) != 0 && errno != EINVAL)
        failure = errno;
    const int closing = closeDescriptor(descriptor);
    if (failure == 0)
        failure = closing;
    // Only a regular file is renamed over: what is there now is looked at again.
    struct stat now {};
    if (failure == 0 && ::lstat(target.constData(), &now) == 0 && !S_ISREG(now.st_mode))
        failure = EEXIST;
    if (failure == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(temporary.constData());
        return failed(failure);
    }
    Written written;
    written.done = true;
    written.narrowed = permissions.narrowed;
    return written;
}

#endif

} // namespace

void openClosedStandardStreams() {
#ifndef _WIN32
    for (int descriptor = 0; descriptor < 3; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        closedAtStart[static_cast<std::size_t>(descriptor)] = true;
        // The lowest free number, which is this one, since those below it are open by now.
        const int opened = ::open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
#endif
}

QString FileErrors::words(int systemError) {
    switch (systemError) {
    case ENOSPC:
        return tr("no space left on the device");
#ifdef EDQUOT
    case EDQUOT:
        return tr("the disk quota is used up");
#endif
    case EACCES:
    case EPERM:
        return tr("permission denied");
    case EROFS:
        return tr("the file system is read-only");
    case ENOENT:
        return tr("no such file or folder");
    case ENOTDIR:
        return tr("a part of the path is not a folder");
    case EISDIR:
        return tr("it is a folder");
    case EIO:
        return tr("input/output error on the device");
    case EFBIG:
        return tr("the file would be larger than the file system allows");
    case ENXIO:
        return tr("no program is reading from it");
    case EPIPE:
        return tr("the program reading from it has ended");
    case EEXIST:
        return tr("it was replaced by another kind of file while it was written");
    default:
        return QString::fromLocal8Bit(std::strerror(systemError));
    }
}

QString FileErrors::closedAtStart() {
    return tr("it was closed when the program started");
}

void wipeRead(std::string& bytes) {
    secureWipe(bytes.data(), bytes.size());
    bytes.clear();
}

ReadBytes readAll(const QString& path, bool regularOnly) {
    ReadBytes result;
    std::string bytes;
    const bool standardInput = path.isEmpty() || path == QLatin1String("-");
    if (standardInput && closedAtStart[0]) {
        result.error = FileErrors::closedAtStart();
        return result;
    }
#ifndef _WIN32
    int descriptor = STDIN_FILENO;
    if (!standardInput) {
        const QByteArray name = QFile::encodeName(path);
        struct stat found {};
        if (::stat(name.constData(), &found) != 0) {
            result.error = FileErrors::words(errno);
            return result;
        }
        result.kind = kindOf(found.st_mode);
        if (result.kind == textRules::FileKind::folder) {
            result.error = FileErrors::words(EISDIR);
            return result;
        }
        if (regularOnly && result.kind != textRules::FileKind::regular)
            return result;
        // Never waits at the open (a FIFO swapped in since the look); reads block as usual.
        descriptor = ::open(name.constData(),
                            O_RDONLY | O_NOCTTY | O_CLOEXEC | (regularOnly ? O_NONBLOCK : 0));
        if (descriptor < 0) {
            result.error = FileErrors::words(errno);
            return result;
        }
        if (regularOnly) {
            ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
            if (::fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode)) {
                ::close(descriptor);
                result.kind = textRules::FileKind::special;
                return result;
            }
        }
    }
    const int failure = readDescriptor(descriptor, bytes);
    if (!standardInput)
        ::close(descriptor);
    if (failure != 0) {
        wipeRead(bytes);
        result.error = FileErrors::words(failure);
        return result;
    }
#else
    char piece[pieceSize];
    if (standardInput) {
        // Through the C library: a pipe's end reads as its end, not as an error.
        setBinary(stdin);
        std::size_t read = 0;
        // The console's end of input ends one read: another fread would wait for a second one.
        while (bytes.size() < enough && !std::feof(stdin) &&
               (read = std::fread(piece, 1, std::min(sizeof piece, enough - bytes.size()), stdin)) >
                   0)
            appendWiping(bytes, piece, read);
        secureWipe(piece, sizeof piece);
        if (std::ferror(stdin)) {
            secureWipe(bytes);
            result.error = FileErrors::words(errno);
            return result;
        }
    } else {
        const QFileInfo info(path);
        if (info.isDir()) {
            result.error = FileErrors::words(EISDIR);
            result.kind = textRules::FileKind::folder;
            return result;
        }
        if (regularOnly && info.exists() && !info.isFile()) {
            result.kind = textRules::FileKind::special;
            return result;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            result.error = file.errorString();
            return result;
        }
        qint64 read = 0;
        while (bytes.size() < enough &&
               (read = file.read(
                    piece, static_cast<qint64>(std::min(sizeof piece, enough - bytes.size())))) > 0)
            appendWiping(bytes, piece, static_cast<std::size_t>(read));
        secureWipe(piece, sizeof piece);
        if (read < 0) {
            secureWipe(bytes);
            result.error = file.errorString();
            return result;
        }
    }
#endif
    result.bytes.emplace();
    result.bytes->swap(bytes);
    return result;
}

Written writeAll(const QString& path, std::string_view bytes, bool plaintext,
                 [[maybe_unused]] bool waitForReader) {
    Written written;
    if (path.isEmpty() || path == QLatin1String("-")) {
        // Into /dev/null, in place of the stream that was closed, the result would be lost
        // while the status said it was written.
        if (closedAtStart[1]) {
            written.error = FileErrors::closedAtStart();
            return written;
        }
        setBinary(stdout);
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
            std::fflush(stdout) != 0) {
            written.error = FileErrors::words(errno);
            return written;
        }
        written.done = true;
        return written;
    }
#ifndef _WIN32
    QByteArray name = QFile::encodeName(path);
    struct stat found {};
    std::optional<struct stat> earlier;
    textRules::FileKind kind = textRules::FileKind::missing;
    if (::stat(name.constData(), &found) == 0) {
        earlier = found;
        kind = kindOf(found.st_mode);
    } else if (errno != ENOENT) {
        return failed(errno);
    }
    // /dev/stdout, /dev/fd/2 and their kind name a standard stream, which is written as such,
    // whatever it is (a regular file that the shell opened, a terminal, a pipe).
    struct stat link {};
    if (earlier && ::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
            struct stat streamFound {};
            if (closedAtStart[static_cast<std::size_t>(stream)] ||
                ::fstat(stream, &streamFound) != 0 || streamFound.st_dev != found.st_dev ||
                streamFound.st_ino != found.st_ino)
                continue;
            std::fflush(stream == STDOUT_FILENO ? stdout : stderr);
            if (const int failure = writeDescriptor(stream, bytes))
                return failed(failure);
            written.done = true;
            return written;
        }
    }
    switch (textRules::writeWay(kind)) {
    case textRules::WriteWay::refuse:
        return failed(EISDIR);
    case textRules::WriteWay::inPlace:
        return writeInPlace(name, bytes, waitForReader);
    case textRules::WriteWay::replace:
        break;
    }
    // Through a link to the file it names, which is replaced and the link kept.
    if (earlier) {
        if (char* resolved = ::realpath(name.constData(), nullptr)) {
            name = resolved;
            std::free(resolved);
        }
    }
    return replaceFile(name, earlier, bytes, plaintext);
#else
    const QFileInfo info(path);
    if (info.isDir()) {
        written.error = FileErrors::words(EISDIR);
        return written;
    }
    const bool existed = info.exists();
    QSaveFile file(path);
    // Never written in place: a failure must leave an earlier file whole.
    file.setDirectWriteFallback(false);
    bool saved = file.open(QIODevice::WriteOnly);
    Q_UNUSED(plaintext);
    Q_UNUSED(existed);
    if (saved)
        saved = file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                static_cast<qint64>(bytes.size());
    const DWORD systemError = GetLastError();
    QString why = file.errorString();
    if (saved && !file.commit()) {
        saved = false;
        why = file.errorString();
    }
    if (!saved) {
        written.error = systemError == ERROR_DISK_FULL || systemError == ERROR_HANDLE_DISK_FULL
                            ? FileErrors::words(ENOSPC)
                            : why;
        return written;
    }
    written.done = true;
    return written;
#endif
}

bool sameFile(const QString& first, const QString& second) {
#ifndef _WIN32
    struct stat one {};
    struct stat other {};
    return ::stat(QFile::encodeName(first).constData(), &one) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &other) == 0 &&
           one.st_dev == other.st_dev && one.st_ino == other.st_ino;
#else
    const QString firstPath = QFileInfo(first).canonicalFilePath();
    return !firstPath.isEmpty() &&
           firstPath.compare(QFileInfo(second).canonicalFilePath(), Qt::CaseInsensitive) == 0;
#endif
}

void writeText(FILE* stream, const QString& text) {
#ifdef _WIN32
    HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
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

bool isTerminal(FILE* stream) {
#ifdef _WIN32
    HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
#else
    return isatty(fileno(stream)) == 1;
#endif
}

} // namespace byteStreams
