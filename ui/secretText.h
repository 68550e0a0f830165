#pragma once
// A text box whose text is a secret (the plaintext): what it copies to the clipboard or drags
// away is marked so that clipboard managers and Windows' clipboard history and cloud clipboard
// leave it out. A cyphertext is meant to travel, so its box is a plain one.

#include <QPlainTextEdit>

class QMimeData;

// Adds the marks to data: on Linux KDE's x-kde-passwordManagerHint (which Klipper, GPaste and
// others heed), on Windows the registered formats that keep it out of monitors, history and
// cloud.
void markSecret(QMimeData* data);

class SecretTextEdit : public QPlainTextEdit {
public:
    explicit SecretTextEdit(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

protected:
    QMimeData* createMimeDataFromSelection() const override;
};
