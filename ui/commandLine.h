#pragma once
// The two questions every installed program is asked, answered before the window exists and
// so before any display is needed: --help and --version. Every other argument is left to Qt.

// Prints the answer and ends the program when the arguments ask for help or the version;
// otherwise returns and changes nothing.
void answerHelpAndVersion(int argc, char** argv);
