#pragma once
// What Qt's accessibility gives out of a masked line box, and how it names the window, mended
// in one place: see accessibility.cpp for what each part works around and how to see it.

class QWidget;

// Installs the mends for the whole application; calling it again changes nothing.
void installAccessibility();
// Gives widget a new accessible object in place of the one a screen reader knows, which it
// would keep presenting as it was: the key box, shown or masked, changes its role.
void renewAccessible(QWidget* widget);
