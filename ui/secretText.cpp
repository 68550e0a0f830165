#include "secretText.h"

#include <QMimeData>

void markSecret(QMimeData* data) {
#ifdef Q_OS_WIN
    // Qt's Windows clipboard puts a type named so under the registered clipboard format of
    // that name. Windows reads the two flags as a DWORD, 0 meaning no; the exclusion needs
    // only to be there.
    const auto format = [](const char* name) {
        return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"")
            .arg(QLatin1String(name));
    };
    const QByteArray no(4, '\0');
    data->setData(format("ExcludeClipboardContentFromMonitorProcessing"), no);
    data->setData(format("CanIncludeInClipboardHistory"), no);
    data->setData(format("CanUploadToCloudClipboard"), no);
#else
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
#endif
}

QMimeData* SecretTextEdit::createMimeDataFromSelection() const {
    QMimeData* copied = QPlainTextEdit::createMimeDataFromSelection();
    if (copied)
        markSecret(copied);
    return copied;
}
