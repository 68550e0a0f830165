#include "commandLine.h"
#include "frmVeldramo.h"
#include "processGuard.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    closeProcess();
    answerHelpAndVersion(argc, argv);
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("org.veldramo.Veldramo");
    installTranslations(QLocale());
    frmVeldramo window;
    window.show();
    return application.exec();
}
