#include "commandLineRun.h"

int main(int argc, char* argv[]) {
    return *commandLine::answer(argc, argv, commandLine::Program::console);
}
