#pragma once
// Wiping the window's own copies of a key or a plaintext. A QString shares its buffer with its
// copies, so a buffer is wiped only when this string is its last holder; one that the box
// still shows is left to the box.

#include <QString>

// Wipes the buffer of text, up to its capacity, if nothing else holds it, and empties text.
void wipeText(QString& text);
