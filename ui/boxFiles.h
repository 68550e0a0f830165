#pragma once
// Text files for the plaintext and cyphertext boxes: a file dropped on a box or opened into it
// (Ctrl+O) replaces its text, and a box is saved to a file (Ctrl+S), both also in the box's
// own menu. Which bytes are text is the text rules' decision; here the bytes are read and
// written and the refusals worded.

#include "textFile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>
#include <vector>

class NoticeBanner;
class QAction;
class QPlainTextEdit;
class QWidget;

class BoxFiles : public QObject {
    Q_OBJECT

public:
    enum class Holds { plaintext, cyphertext };

    // Asks the user for a file to open or save: the caption to show, the folder or file to
    // start at. An empty answer means the user cancelled.
    using AskForFile = std::function<QString(QWidget* parent, const QString& caption,
                                             const QString& start, const QString& filter)>;

    BoxFiles(NoticeBanner* notice, QWidget* window);

    // Gives box its open and save actions, in its menu and on Ctrl+O and Ctrl+S while it has
    // the focus, and takes files dropped on it.
    void watch(QPlainTextEdit* box, Holds holds);
    // Answers Ctrl+O and Ctrl+S in the key box, and a file dropped on it, with a notice that the
    // key is never read from a file nor saved to one, where it would outlive the window.
    void refuseFiles(QWidget* keyBox);

    // Replaces the text of box with the text of the file at path, as one undoable step, or
    // says in a notice why not and leaves box as it was. True when the text was replaced.
    // With no box, the text goes to the cyphertext box when it reads as a cyphertext (or the
    // file is named *.cyphertext), else to the plaintext box.
    bool openFile(QPlainTextEdit* box, const QString& path);
    // Saves the text of box to path at once, so that a failure leaves an earlier file whole,
    // and says in a notice why it failed. True when saved.
    bool saveFile(QPlainTextEdit* box, const QString& path);

signals:
    // The cyphertext box was saved to a file: its cyphertext has left the window.
    void cyphertextSaved();

public:
    // The file dialogs; the tests answer in their place.
    AskForFile askOpen;
    AskForFile askSave;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        QPlainTextEdit* box;
        // Kept, not asked for: events still reach the filter while a box is being destroyed,
        // when its methods may no longer be called.
        QWidget* viewport;
        Holds holds;
        QAction* open;
        QAction* save;
    };

    void askAndOpen(QPlainTextEdit* box);
    QPlainTextEdit* boxFor(const QString& path, std::u16string_view text) const;
    void askAndSave(QPlainTextEdit* box);
    const Watched* find(const QObject* boxOrViewport) const;
    QString startFolder() const;
    // The local files that a drag carries, or none when it carries anything else.
    static QStringList droppedFiles(const QEvent* event);
    static QString savedNothing(const QString& name, const QString& why, bool existed);
    static QString refusalText(textRules::FileRefusal refusal, const QString& name);
    void tell(const QString& text, bool warning, QPlainTextEdit* box);

    void refuseKeyFile();

    NoticeBanner* notice;
    QWidget* window;
    QWidget* refusingBox = nullptr;
    std::vector<Watched> watched;
    // Where the last file was opened or saved, where the next dialog starts.
    QString lastFolder;
};
