/*
 * Passes the arguments on to commandLine::answer as the window program's.
 */
#include "commandLine.h"

#include "commandLineRun.h"

std::optional<int> answerCommandLine(int argc, char** argv, QString& fileToOpen) {
    return commandLine::answer(argc, argv, commandLine::Program::window, &fileToOpen);
}
