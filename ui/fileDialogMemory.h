#pragma once
// Keeps Qt's file dialogs from writing their state to disk. QFileDialog saves its history, its
// side bar and its last folder into the user's QtProject settings (~/.config/QtProject.conf on
// Linux) whenever one closes, whatever the program wants; seen by opening and closing any file
// dialog with HOME pointed at an empty folder. The program keeps no settings of Qt's default
// place (the Seal box names its own file, sealBox.cpp), so the user
// scope's settings are pointed at a place where no file can be made: the dialogs read nothing
// and write nothing, and the box remembers the last folder in memory alone. On Windows the
// native format is the registry, which this does not reach (the manual says so).

// Once, before the first file dialog opens.
void keepFileDialogsInMemory();
