#pragma once
// Which files are texts, for every front end that reads or writes one: the window's open, save
// and drop, and the command line. A front end reads the bytes and words the refusal; what is
// text, and in which encoding, is decided here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace textRules {

// The largest file taken in. In the window a 16 MiB text of short lines opens in 0.8 s and
// takes 215 MiB of memory; as one long line it takes 5 s and 790 MiB, so 64 MiB would ask for
// about 3 GiB. No message that someone typed comes near the limit.
constexpr std::size_t mostTextFileBytes = std::size_t{16} * 1024 * 1024;

enum class FileRefusal {
    // Larger than mostTextFileBytes.
    tooLarge,
    // Holds a NUL: a program's output, an image, an archive, or UTF-16 without its mark.
    binary,
    // Neither UTF-8 nor UTF-16 with a byte-order mark (a Latin-1 file, say).
    notUtf8,
    // Starts with a UTF-16 mark but breaks off in mid-character or holds a lone surrogate.
    brokenUtf16,
};

enum class FileEncoding { utf8, utf8WithMark, utf16LittleEndian, utf16BigEndian };

struct TextFile {
    // Empty when the file is text.
    std::optional<FileRefusal> refusal;
    // The text without its byte-order mark, line breaks as the boxes hold them: CR LF and a
    // lone CR read as LF. Empty when refused.
    std::u16string text;
    FileEncoding encoding = FileEncoding::utf8;
};

// The text of a file's bytes: UTF-8 with or without a byte-order mark, or UTF-16 in either
// order with its mark.
TextFile decodeTextFile(std::string_view bytes);

// What is found at a path that a front end reads or writes.
enum class FileKind {
    missing,
    regular,
    folder,
    // A device, a FIFO, a socket, a terminal: no file of bytes kept on a disk.
    special,
};

enum class WriteWay {
    // Written to a new file beside it, put in its place only once all is written, so that a
    // failure leaves the earlier file whole.
    replace,
    // Written straight into it. A device or a FIFO takes what is written and passes it on; a
    // file put in its place would hold the text instead (as root, in place of /dev/null).
    inPlace,
    // A folder holds no text.
    refuse,
};

WriteWay writeWay(FileKind kind);

// A box opens a regular file only: a FIFO waits for a writer that may never come, a device
// never ends. The command line reads anything but a folder, since a pipe is its daily input.
bool opensIntoBox(FileKind kind);

// The permission bits a file written with a plaintext gets: the owner's alone for a new file,
// and for an earlier file that others could read or write, since the message in the clear now
// takes its place; an earlier file that was its owner's alone keeps what it had. A cyphertext
// file keeps an earlier file's bits. Nothing when the system's default (the umask's) applies.
struct SavedPermissions {
    std::optional<unsigned> permissions;
    // An earlier file's bits were narrowed to the owner's: a face says so.
    bool narrowed = false;
};
constexpr unsigned ownerOnlyPermissions = 0600;
SavedPermissions savedPermissions(bool plaintext, std::optional<unsigned> earlierPermissions);

// The bytes a text is saved as: UTF-8 without a mark, each line break as one LF, on every
// system, so a file saved on one reads the same on another.
std::string encodeTextFile(std::u16string_view text);

} // namespace textRules
