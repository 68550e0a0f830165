#include "secretText.h"

#include "secureWipe.h"
#include "wipeText.h"

#include <QTextCursor>

namespace {

const QString plainTextType = QStringLiteral("text/plain");

} // namespace

void markSecret(QMimeData* data) {
#ifdef Q_OS_WIN
    // Qt's Windows clipboard registers a type it has no converter for as a clipboard format of
    // the type's own name; the "application/x-qt-windows-mime;value=..." form is understood only
    // when reading, and written would register that whole string (as EnumClipboardFormats shows
    // under wine). So each type is the format's name. Windows reads the two flags as a DWORD, 0
    // meaning no; the exclusion needs only to be there.
    const QByteArray no(4, '\0');
    for (const char* format : {"ExcludeClipboardContentFromMonitorProcessing",
                               "CanIncludeInClipboardHistory", "CanUploadToCloudClipboard"})
        data->setData(QLatin1String(format), no);
#else
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
#endif
}

SecretMimeData::SecretMimeData(const QString& secret) : text(secret), utf8(secret.toUtf8()) {
    // Detached from the caller's string, so that the wipe below reaches a buffer of this
    // object's own.
    text.detach();
    markSecret(this);
}

SecretMimeData::~SecretMimeData() {
    wipeText(text);
    if (!utf8.isEmpty() && utf8.isDetached())
        secureWipe(utf8.data(), static_cast<std::size_t>(utf8.capacity()));
}

QStringList SecretMimeData::formats() const {
    // The marks, set with setData, are the base class's; the text is this object's own.
    return QStringList{plainTextType} + QMimeData::formats();
}

bool SecretMimeData::hasFormat(const QString& mimeType) const {
    return mimeType == plainTextType || QMimeData::hasFormat(mimeType);
}

QVariant SecretMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (mimeType != plainTextType)
        return QMimeData::retrieveData(mimeType, type);
    // A QString or a QByteArray shares the held buffer: no copy of the secret is made here.
    if (type.id() == QMetaType::QString)
        return text;
    return utf8;
}

QMimeData* SecretTextEdit::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return nullptr;
    // The selection's own characters, with no document fragment built (one more copy):
    // paragraph and line separators become line breaks and no-break spaces spaces, as the
    // box's plain text gives them.
    QString selected = cursor.selectedText();
    for (QChar& character : selected) {
        if (character == QChar::ParagraphSeparator || character == QChar::LineSeparator)
            character = QLatin1Char('\n');
        else if (character == QChar::Nbsp)
            character = QLatin1Char(' ');
    }
    auto* copied = new SecretMimeData(selected);
    wipeText(selected);
    return copied;
}
