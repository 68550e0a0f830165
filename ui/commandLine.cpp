#include "commandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

void answerHelpAndVersion(int argc, char** argv) {
    QCoreApplication::setApplicationName("veldramo");
    QCoreApplication::setApplicationVersion(VELDRAMO_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Encrypts and decrypts typed text with a 93-card deck keystream cipher, in one "
                "window.\nThe standard Qt options, such as -platform NAME, are understood too."));
    // Qt's own options are single words after one dash (-platform, -reverse); read so, none of
    // them is taken for a run of short options such as -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"},
                                  QCoreApplication::translate("main", "Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();

    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    // Options the parser does not know are Qt's, for the application to take.
    parser.parse(arguments);
    if (parser.isSet(version))
        parser.showVersion();
    if (parser.isSet(help)) {
        // With no application object yet, the parser knows no name to put in its usage line.
        std::fputs(qPrintable(parser.helpText().replace("<executable_name>", "veldramo")), stdout);
        std::exit(EXIT_SUCCESS);
    }
}
