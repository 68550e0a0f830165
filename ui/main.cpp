#include "commandLine.h"
#include "frmVeldramo.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    answerHelpAndVersion(argc, argv);
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("org.veldramo.Veldramo");
    frmVeldramo window;
    window.show();
    return application.exec();
}
