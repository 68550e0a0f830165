#include "wipeText.h"

#include "secureWipe.h"

void wipeText(QString& text) {
    // data() on a string that nothing shares does not copy it, so the wipe reaches the one
    // buffer there is.
    if (text.isDetached() && text.capacity() > 0)
        secureWipe(text.data(), static_cast<std::size_t>(text.capacity()) * sizeof(QChar));
    text = QString();
}
