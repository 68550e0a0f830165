#include "fileDialogMemory.h"

#include <QSettings>

void keepFileDialogsInMemory() {
#ifdef Q_OS_UNIX
    // A file cannot be a folder: /dev/null/QtProject.conf can never be created.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
#endif
}
