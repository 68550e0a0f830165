#include "boxFiles.h"

#include "byteStreams.h"
#include "fileDialogMemory.h"
#include "mistakenPress.h"
#include "noticeBanner.h"
#include "noticeText.h"
#include "press.h"
#include "secureWipe.h"
#include "textFile.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QUrl>

#include <memory>
#include <string>
#include <string_view>

namespace {

QString fileDialogOpen(QWidget* parent, const QString& caption, const QString& start,
                       const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QString fileDialogSave(QWidget* parent, const QString& caption, const QString& start,
                       const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, start, filter);
}

std::u16string_view view(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// From this many bytes on, opening a file shows the busy cursor, as a long press does.
constexpr qsizetype longFile = 100000;

} // namespace

BoxFiles::BoxFiles(NoticeBanner* banner, QWidget* parentWindow)
    : QObject(parentWindow), askOpen(fileDialogOpen), askSave(fileDialogSave), notice(banner),
      window(parentWindow) {
    setObjectName("boxFiles");
    keepFileDialogsInMemory();
}

void BoxFiles::watch(QPlainTextEdit* box, Holds holds) {
    auto* open = new QAction(tr("&Open a Text File..."), box);
    open->setObjectName("openFile");
    open->setShortcut(QKeySequence::Open);
    // Ctrl+O and Ctrl+S act on the box that has the focus, so each box has its own pair.
    open->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(open, &QAction::triggered, this, [this, box] { askAndOpen(box); });
    auto* save = new QAction(tr("&Save to a File..."), box);
    save->setObjectName("saveFile");
    save->setShortcut(QKeySequence::Save);
    save->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(save, &QAction::triggered, this, [this, box] { askAndSave(box); });
    box->addAction(open);
    box->addAction(save);

    // Drops reach the viewport, a menu asked for by mouse too; one from the keyboard reaches
    // the box itself.
    box->installEventFilter(this);
    box->viewport()->installEventFilter(this);
    watched.push_back({box, box->viewport(), holds, open, save});
}

void BoxFiles::refuseFiles(QWidget* keyBox) {
    refusingBox = keyBox;
    for (const QKeySequence::StandardKey key : {QKeySequence::Open, QKeySequence::Save}) {
        auto* refusal = new QAction(keyBox);
        refusal->setShortcut(key);
        refusal->setShortcutContext(Qt::WidgetShortcut);
        connect(refusal, &QAction::triggered, this, &BoxFiles::refuseKeyFile);
        keyBox->addAction(refusal);
    }
    keyBox->installEventFilter(this);
}

void BoxFiles::refuseKeyFile() {
    tell(tr("The key is never read from a file nor saved to one, where it would outlive the "
            "window: type it, or paste it."),
         true, nullptr);
}

const BoxFiles::Watched* BoxFiles::find(const QObject* boxOrViewport) const {
    for (const Watched& each : watched)
        if (each.box == boxOrViewport || each.viewport == boxOrViewport)
            return &each;
    return nullptr;
}

bool BoxFiles::eventFilter(QObject* watchedObject, QEvent* event) {
    // A file dropped on the key box would type its address into the key.
    if (watchedObject == refusingBox && refusingBox &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
         event->type() == QEvent::Drop) &&
        !droppedFiles(event).isEmpty()) {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            refuseKeyFile();
        return true;
    }
    const Watched* target = find(watchedObject);
    if (!target)
        return QObject::eventFilter(watchedObject, event);
    switch (event->type()) {
    case QEvent::ContextMenu: {
        // The box's standard menu, with opening and saving below it.
        std::unique_ptr<QMenu> menu(target->box->createStandardContextMenu());
        menu->addSeparator();
        menu->addAction(target->open);
        menu->addAction(target->save);
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Anything but local files (text, a web address) the box takes as it always did.
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = droppedFiles(event);
        if (files.isEmpty() || !(drop->possibleActions() & Qt::CopyAction))
            return QObject::eventFilter(watchedObject, event);
        // Always a copy, whatever was proposed: a file manager deletes a file it sees moved.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (event->type() != QEvent::Drop)
            return true;
        if (files.size() > 1)
            tell(tr("Drop one file at a time: %Ln files were dropped, and none was opened.",
                    nullptr, static_cast<int>(files.size())),
                 true, target->box);
        else
            openFile(target->box, files.front());
        return true;
    }
    default:
        return QObject::eventFilter(watchedObject, event);
    }
}

QStringList BoxFiles::droppedFiles(const QEvent* event) {
    const QMimeData* data = static_cast<const QDropEvent*>(event)->mimeData();
    if (!data || !data->hasUrls())
        return {};
    QStringList files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        files << url.toLocalFile();
    }
    return files;
}

void BoxFiles::askAndOpen(QPlainTextEdit* box) {
    const bool plaintext = find(box)->holds == Holds::plaintext;
    const QString path =
        askOpen(window,
                plaintext ? tr("Open a Text File as the Plaintext")
                          : tr("Open a Text File as the Cyphertext"),
                startFolder(), tr("Texts and cyphertexts (*.txt *.cyphertext);;All files (*)"));
    if (!path.isEmpty())
        openFile(box, path);
}

void BoxFiles::askAndSave(QPlainTextEdit* box) {
    const bool plaintext = find(box)->holds == Holds::plaintext;
    // The caption warns before the file exists, not only in the notice after.
    const QString path = askSave(
        window, plaintext ? tr("Save the Plaintext, Not Encrypted") : tr("Save the Cyphertext"),
        QDir(startFolder()).filePath(plaintext ? tr("plaintext.txt") : tr("cyphertext.txt")),
        tr("Texts and cyphertexts (*.txt *.cyphertext);;All files (*)"));
    if (!path.isEmpty())
        saveFile(box, path);
}

QString BoxFiles::startFolder() const {
    // The folder last used while it still exists, else the home folder: a documents folder
    // may not exist, and a dialog started in one that does not names it as the file.
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    return QDir::homePath();
}

bool BoxFiles::openFile(QPlainTextEdit* box, const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    // A regular file only, looked at before it is opened and again once it is: a FIFO would
    // hold the window until some program wrote to it, a device would never end.
    byteStreams::ReadBytes read = byteStreams::readAll(path, true);
    if (read.kind == textRules::FileKind::folder) {
        tell(tr("%1 was not opened: it is a folder, not a file.").arg(name), true, box);
        return false;
    }
    if (!textRules::opensIntoBox(read.kind)) {
        tell(tr("%1 was not opened: it is no regular file but a device, a FIFO or a socket, "
                "which a box does not read.")
                 .arg(name),
             true, box);
        return false;
    }
    if (!read.bytes) {
        tell(tr("%1 was not opened: %2.").arg(name, read.error), true, box);
        return false;
    }
    std::string& bytes = *read.bytes;
    // A large file takes a moment to lay out; the cursor says so meanwhile.
    const bool busy = bytes.size() >= static_cast<std::size_t>(longFile);
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([busy] {
        if (busy)
            QGuiApplication::restoreOverrideCursor();
    });
    textRules::TextFile text = textRules::decodeTextFile(bytes);
    secureWipe(bytes);
    if (text.refusal) {
        tell(refusalText(*text.refusal, name), true, box);
        return false;
    }
    if (!box)
        box = boxFor(path, text.text);
    if (!box)
        return false;
    lastFolder = info.absolutePath();
    notice->dismiss();
    replaceUndoably(box, QString::fromStdU16String(text.text));
    secureWipe(text.text);
    box->setFocus();
    return true;
}

QPlainTextEdit* BoxFiles::boxFor(const QString& path, std::u16string_view text) const {
    const Holds holds = path.endsWith(QLatin1String(".cyphertext"), Qt::CaseInsensitive) ||
                                textRules::looksLikeCyphertext(text)
                            ? Holds::cyphertext
                            : Holds::plaintext;
    for (const Watched& each : watched)
        if (each.holds == holds)
            return each.box;
    return nullptr;
}

bool BoxFiles::saveFile(QPlainTextEdit* box, const QString& path) {
    const Watched* target = find(box);
    const bool plaintext = target && target->holds == Holds::plaintext;
    const QFileInfo info(path);
    const QString name = info.fileName();
    const bool existed = info.exists();
    // A regular file is written beside and put in its place once all is written, so that a
    // failure on the way (a full disk, a folder that takes no new files) leaves an earlier file
    // whole; a device or a FIFO is written into, and one that nobody reads is refused at once.
    QString text = typedText(box);
    // A cyphertext file ends with a line break, as the command line writes one and as the tools
    // that read text files expect; every decrypter drops it. A plaintext is saved as it stands.
    if (!plaintext && !text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    std::string bytes = textRules::encodeTextFile(view(text));
    const byteStreams::Written written = byteStreams::writeAll(path, bytes, plaintext, false);
    secureWipe(bytes);
    if (!written.done) {
        tell(savedNothing(name, written.error, existed), true, box);
        return false;
    }
    if (!plaintext)
        emit cyphertextSaved();
    lastFolder = info.absolutePath();
    QString said = plaintext ? tr("The plaintext was saved to %1 as it stands, not encrypted: "
                                  "whoever can read the file can read the message.")
                                   .arg(name)
                             : tr("The cyphertext was saved to %1.").arg(name);
    if (written.narrowed)
        said += QLatin1Char(' ') +
                tr("Others could read %1 before; it is now readable by you alone.").arg(name);
    tell(said, plaintext, box);
    return true;
}

QString BoxFiles::savedNothing(const QString& name, const QString& why, bool existed) {
    return existed
               ? tr("%1 was not saved: %2. The file that was there is as it was.").arg(name, why)
               : tr("%1 was not saved: %2.").arg(name, why);
}

QString BoxFiles::refusalText(textRules::FileRefusal refusal, const QString& name) {
    const QString why = NoticeText::fileRefusal(refusal);
    if (refusal == textRules::FileRefusal::notUtf8)
        return tr("%1 was not opened: %2. Save it as UTF-8 and open it again.").arg(name, why);
    return tr("%1 was not opened: %2.").arg(name, why);
}

void BoxFiles::tell(const QString& text, bool warning, QPlainTextEdit* box) {
    // Whatever the notice showed before (and highlighted) no longer applies.
    notice->dismiss();
    notice->showNotice(text,
                       warning ? NoticeBanner::Kind::warning : NoticeBanner::Kind::information,
                       box ? QList<QWidget*>{box} : QList<QWidget*>{});
}
