#pragma once
// A text box whose text is a secret (the plaintext): what it copies to the clipboard or drags
// away is its plain text alone, marked so that clipboard managers and Windows' clipboard
// history and cloud clipboard leave it out, and wiped when the clipboard lets it go. A
// cyphertext is meant to travel, so its box is a plain one.

#include <QByteArray>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>

// Adds the marks to data: on Linux KDE's x-kde-passwordManagerHint (which Klipper, GPaste and
// others heed), on Windows the registered formats that keep it out of monitors, history and
// cloud.
void markSecret(QMimeData* data);

// A secret text as the clipboard offers it: text/plain and the marks, nothing else. Qt's
// text boxes hand the clipboard a data object of their own kind whose formats() names only
// text/plain, text/html and text/markdown, and renders those two from the document when asked:
// formats added to it with setData are never offered, so marks set on it reach no clipboard
// manager, and every rendering is one more copy of the secret left in memory unwiped. Here
// the text is held in the two forms the clipboard asks for (UTF-16 for this program, UTF-8
// for the others), both handed out without a copy and both wiped when the clipboard, the
// drag or whoever holds this object deletes it.
class SecretMimeData : public QMimeData {
    Q_OBJECT

public:
    explicit SecretMimeData(const QString& text);
    ~SecretMimeData() override;

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QString text;
    QByteArray utf8;
};

class SecretTextEdit : public QPlainTextEdit {
public:
    explicit SecretTextEdit(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

protected:
    QMimeData* createMimeDataFromSelection() const override;
};
