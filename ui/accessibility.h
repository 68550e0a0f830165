#pragma once
// What Qt's accessibility gives out of a masked line box, and how it names the window, mended
// in one place: see accessibility.cpp for what each part works around and how to see it.

// Installs the mends for the whole application; calling it again changes nothing.
void installAccessibility();
