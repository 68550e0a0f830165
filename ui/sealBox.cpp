#include "sealBox.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

const QString sealKey = QStringLiteral("encrypt/seal");

// ~/.config/veldramo/veldramo.conf, named by its path: the user scope's default place is
// pointed away from the disk for Qt's file dialogs (fileDialogMemory.h). On Windows the
// registry's HKCU\Software\veldramo.
QSettings settings() {
#ifdef Q_OS_UNIX
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/veldramo/veldramo.conf"),
                     QSettings::IniFormat);
#else
    return QSettings(QStringLiteral("veldramo"), QStringLiteral("veldramo"));
#endif
}

} // namespace

SealBox::SealBox(QWidget* parent) : QCheckBox(tr("&Seal"), parent) {
    setObjectName("chkSeal");
    setAccessibleName(tr("Seal"));
    setToolTip(tr("Seals the message: a fresh indicator gives it a keystream of its own, so one "
                  "key can serve many messages, and a check tells at the other end whether it "
                  "arrived whole. The plain cipher still reads it, with the key followed by the "
                  "indicator as the key."));
    setChecked(settings().value(sealKey, false).toBool());
    connect(this, &QCheckBox::toggled, this,
            [](bool checked) { settings().setValue(sealKey, checked); });
}
