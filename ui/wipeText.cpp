#include "wipeText.h"

#include "secureWipe.h"

void wipeText(QString& text) {
    // data() on a string that nothing shares does not copy it, so the wipe reaches the one
    // buffer there is: all of its allocation, which may begin before data() (room that an
    // insertion at the front left) and end after the text.
    if (text.isDetached() && text.capacity() > 0) {
        QString::DataPointer& buffer = text.data_ptr();
        QChar* start = text.data() - buffer.freeSpaceAtBegin();
        secureWipe(start,
                   static_cast<std::size_t>(buffer.constAllocatedCapacity()) * sizeof(QChar));
    }
    text = QString();
}
