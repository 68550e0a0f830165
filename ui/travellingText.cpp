/*
 * Runs textLeft, if set, before handing over non-empty selected text.
 */
#include "travellingText.h"

#include <QMimeData>

QMimeData* TravellingTextEdit::createMimeDataFromSelection() const {
    QMimeData* offered = QPlainTextEdit::createMimeDataFromSelection();
    // Calling an empty std::function would throw.
    if (offered && !offered->text().isEmpty() && textLeft)
        textLeft();
    return offered;
}
