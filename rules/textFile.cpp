#include "textFile.h"

#include "secureWipe.h"
#include "unicodeText.h"

namespace textRules {

namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LittleMark = "\xFF\xFE";
constexpr std::string_view utf16BigMark = "\xFE\xFF";

// CR LF (Windows) and a lone CR (old Macs) become LF, which is all a box knows.
std::u16string withLineFeeds(std::u16string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != u'\r') {
            result += text[index];
            continue;
        }
        result += u'\n';
        if (index + 1 < text.size() && text[index + 1] == u'\n')
            ++index;
    }
    return result;
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

TextFile refused(FileRefusal refusal, FileEncoding encoding) {
    TextFile file;
    file.refusal = refusal;
    file.encoding = encoding;
    return file;
}

TextFile fromUtf16(std::string_view bytes, FileEncoding encoding) {
    if (bytes.size() % 2 != 0)
        return refused(FileRefusal::brokenUtf16, encoding);
    const bool little = encoding == FileEncoding::utf16LittleEndian;
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t index = 0; index < bytes.size(); index += 2) {
        const auto first = static_cast<unsigned char>(bytes[index]);
        const auto second = static_cast<unsigned char>(bytes[index + 1]);
        const auto unit =
            static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second);
        // A NUL unit is as sure a sign of binary data as a NUL byte in UTF-8.
        if (unit == 0)
            return refused(FileRefusal::binary, encoding);
        text += unit;
    }
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (isHighSurrogate(text[index]) && index + 1 < text.size() &&
            isLowSurrogate(text[index + 1])) {
            ++index;
            continue;
        }
        if (isHighSurrogate(text[index]) || isLowSurrogate(text[index]))
            return refused(FileRefusal::brokenUtf16, encoding);
    }
    TextFile file;
    file.text = withLineFeeds(text);
    file.encoding = encoding;
    return file;
}

} // namespace

TextFile decodeTextFile(std::string_view bytes) {
    if (bytes.size() > mostTextFileBytes)
        return refused(FileRefusal::tooLarge, FileEncoding::utf8);
    // A UTF-16 mark comes first, since no UTF-8 text begins with either pair of bytes.
    if (bytes.substr(0, 2) == utf16LittleMark)
        return fromUtf16(bytes.substr(2), FileEncoding::utf16LittleEndian);
    if (bytes.substr(0, 2) == utf16BigMark)
        return fromUtf16(bytes.substr(2), FileEncoding::utf16BigEndian);

    FileEncoding encoding = FileEncoding::utf8;
    if (bytes.substr(0, 3) == utf8Mark) {
        bytes.remove_prefix(3);
        encoding = FileEncoding::utf8WithMark;
    }
    // Decoded, its line breaks made LF and its NULs looked for in one pass, which stops at the
    // first byte that makes it no text.
    Utf8Reading reading;
    reading.lineFeeds = true;
    reading.stopAtNul = true;
    Utf8Decoding decoding = decodeUtf8(bytes, reading);
    if (decoding.end < bytes.size()) {
        secureWipe(decoding.text);
        // A NUL is valid UTF-8 but never in a text that someone typed; anywhere in the file it
        // says binary, before any byte that is no UTF-8 says otherwise.
        return refused(bytes.find('\0', decoding.end) != std::string_view::npos
                           ? FileRefusal::binary
                           : FileRefusal::notUtf8,
                       encoding);
    }
    TextFile file;
    file.text = std::move(decoding.text);
    file.encoding = encoding;
    return file;
}

std::string encodeTextFile(std::u16string_view text) {
    return toUtf8(withLineFeeds(text));
}

WriteWay writeWay(FileKind kind) {
    switch (kind) {
    case FileKind::missing:
    case FileKind::regular:
        return WriteWay::replace;
    case FileKind::special:
        return WriteWay::inPlace;
    case FileKind::folder:
        return WriteWay::refuse;
    }
    return WriteWay::refuse;
}

bool opensIntoBox(FileKind kind) {
    return kind == FileKind::regular;
}

SavedPermissions savedPermissions(bool plaintext, std::optional<unsigned> earlierPermissions) {
    constexpr unsigned others = 0077;
    SavedPermissions saved;
    if (!earlierPermissions) {
        if (plaintext)
            saved.permissions = ownerOnlyPermissions;
        return saved;
    }
    saved.permissions = *earlierPermissions & 07777;
    if (plaintext && (*earlierPermissions & others) != 0) {
        // The owner's own bits stay, with reading and writing, since they write it now.
        saved.permissions = (*earlierPermissions & 0700) | ownerOnlyPermissions;
        saved.narrowed = true;
    }
    return saved;
}

} // namespace textRules
