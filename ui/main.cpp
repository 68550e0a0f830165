#include "byteStreams.h"
#include "commandLine.h"
#include "frmVeldramo.h"
#include "processGuard.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Before Qt opens a descriptor of its own that a closed stream's number would give it.
    commandLine::openClosedStandardStreams();
    closeProcess();
    QString fileToOpen;
    if (const std::optional<int> status = answerCommandLine(argc, argv, fileToOpen))
        return *status;
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("org.veldramo.Veldramo");
    installTranslations(QLocale());
    frmVeldramo window;
    window.show();
    if (!fileToOpen.isEmpty())
        window.openGivenFile(fileToOpen);
    return application.exec();
}
