#include "frmVeldramo.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("veldramo");
    QGuiApplication::setDesktopFileName("veldramo");
    frmVeldramo window;
    window.show();
    return application.exec();
}
