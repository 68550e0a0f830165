#pragma once
// The window program's arguments split between Qt and the command line. Qt takes its own
// options (-platform NAME, -style NAME, -reverse, ...) out of the arguments when the window's
// application is made; everything else is the command line's to judge, before any display is
// needed, so a typo is an unknown option and not a window that ignores it.

#include <QStringList>

namespace commandLine {

// arguments without the options that Qt's window application takes (and their values), as
// Qt reads them: one or two dashes, a word, the value as the next argument or after '='
// where Qt allows that. The program's name, the first argument, stays.
QStringList withoutQtOptions(const QStringList& arguments);

} // namespace commandLine
