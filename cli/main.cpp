#include "byteStreams.h"
#include "commandLineRun.h"
#include "processGuard.h"

int main(int argc, char* argv[]) {
    // Before the key is read, as in the window's program.
    commandLine::openClosedStandardStreams();
    closeProcess();
    return *commandLine::answer(argc, argv, commandLine::Program::console);
}
