// Files in the window: dropped on a box, opened into it and saved from it, through the real
// widgets, with the file dialogs answered by the test.

#include "boxFiles.h"
#include "frmVeldramo.h"
#include "noticeBanner.h"
#include "translations.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class filesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openReplacesTheBoxOrRefuses_data();
    void openReplacesTheBoxOrRefuses();
    void dropReplacesTheBoxOrRefuses_data();
    void dropReplacesTheBoxOrRefuses();
    void droppedTextIsStillInserted();
    void saveWritesUtf8AndWarnsOfPlaintext_data();
    void saveWritesUtf8AndWarnsOfPlaintext();
    void failedSaveLeavesTheOldFileWhole_data();
    void failedSaveLeavesTheOldFileWhole();
    void specialFilesAreWrittenIntoOrRefused_data();
    void specialFilesAreWrittenIntoOrRefused();
    void fileDialogsWriteNothing();
    void menusOfferFilesButNotForTheKey_data();
    void menusOfferFilesButNotForTheKey();
    void keyIsNeverAFile();
    void dialogsStartAtHomeOrTheLastFolder();

private:
    template <class Widget> Widget* control(const char* name) const {
        Widget* widget = window->findChild<Widget*>(name);
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QPlainTextEdit* box(const QString& name) const {
        return control<QPlainTextEdit>(qPrintable(name));
    }
    BoxFiles* files() const { return control<BoxFiles>("boxFiles"); }
    QString noticeText() const {
        return control<QWidget>("notice")->isVisible() ? control<QLabel>("noticeText")->text()
                                                       : QString();
    }
    // Answers the next open or save dialog with path, keeping its caption.
    void answerDialogs(const QString& path) {
        const auto answer = [this, path](QWidget*, const QString& caption, const QString&,
                                         const QString&) {
            asked << caption;
            return path;
        };
        files()->askOpen = answer;
        files()->askSave = answer;
    }
    // Drops urls or text on target, and gives what the drop did.
    Qt::DropAction drop(QPlainTextEdit* target, const QList<QUrl>& urls, const QString& text = {});

    std::unique_ptr<frmVeldramo> window;
    std::unique_ptr<QTemporaryDir> folder;
    QStringList asked;
};

void filesTest::initTestCase() {
    installTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
}

void filesTest::init() {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    asked.clear();
    window = std::make_unique<frmVeldramo>();
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void filesTest::cleanup() {
    window.reset();
    folder.reset();
}

Qt::DropAction filesTest::drop(QPlainTextEdit* target, const QList<QUrl>& urls,
                               const QString& text) {
    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    // Shift proposes a move, as a file manager does when asked to move the file.
    const QPointF at(5, 5);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(target->viewport(), &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent dropped(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(target->viewport(), &dropped);
    return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
}

// The files a box may be given, each with the text it should show, or the words of the notice
// that refuses it. The bytes are the encodings' own: é is C3 A9 in UTF-8, 00E9 in UTF-16.
static void fileCases() {
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("utf8") << "txtPlain" << QByteArray("caf\xC3\xA9\r\nat noon")
                          << "caf\u00E9\nat noon"
                          << "";
    QTest::newRow("utf8WithMark") << "txtCypher" << QByteArray("\xEF\xBB\xBFQx7 b") << "Qx7 b"
                                  << "";
    QTest::newRow("utf16WithMark")
        << "txtPlain" << QByteArray("\xFF\xFEH\0\xE9\0!\0", 8) << "H\u00E9!"
        << "";
    QTest::newRow("empty") << "txtPlain" << QByteArray() << ""
                           << "";
    QTest::newRow("binary") << "txtPlain" << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << ""
                            << "holds NUL characters";
    QTest::newRow("latin1") << "txtCypher" << QByteArray("caf\xE9") << ""
                            << "neither UTF-8 nor UTF-16";
    QTest::newRow("tooLarge") << "txtCypher"
                              << QByteArray(qsizetype(textRules::mostTextFileBytes) + 1, 'a') << ""
                              << "larger than 16 MiB";
}

void filesTest::openReplacesTheBoxOrRefuses_data() {
    fileCases();
}

void filesTest::openReplacesTheBoxOrRefuses() {
    QFETCH(QString, boxName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QPlainTextEdit* target = box(boxName);
    const QString path = folder->filePath("letter.txt");
    writeFile(path, bytes);
    target->setPlainText("what was there");
    answerDialogs(path);

    target->setFocus();
    QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.front().contains(boxName == "txtPlain" ? "Plaintext" : "Cyphertext"),
             qPrintable(asked.front()));
    if (!refusal.isEmpty()) {
        QCOMPARE(target->toPlainText(), QString("what was there"));
        QVERIFY2(noticeText().contains(refusal) && noticeText().contains("letter.txt"),
                 qPrintable(noticeText()));
        return;
    }
    QCOMPARE(target->toPlainText(), text);
    QVERIFY(noticeText().isEmpty());
    // One step back gives what the box held.
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(target->toPlainText(), QString("what was there"));
}

void filesTest::dropReplacesTheBoxOrRefuses_data() {
    fileCases();
}

void filesTest::dropReplacesTheBoxOrRefuses() {
    QFETCH(QString, boxName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QPlainTextEdit* target = box(boxName);
    QPlainTextEdit* other = box(boxName == "txtPlain" ? "txtCypher" : "txtPlain");
    const QString path = folder->filePath("letter.txt");
    writeFile(path, bytes);
    target->setPlainText("what was there");
    other->setPlainText("the other box");

    // Taken as a copy even when a move is proposed, so the file stays where it was.
    QCOMPARE(drop(target, {QUrl::fromLocalFile(path)}), Qt::CopyAction);
    QVERIFY(QFile::exists(path));
    QCOMPARE(other->toPlainText(), QString("the other box"));
    if (!refusal.isEmpty()) {
        QCOMPARE(target->toPlainText(), QString("what was there"));
        QVERIFY2(noticeText().contains(refusal), qPrintable(noticeText()));
        return;
    }
    // The letter, not its address.
    QCOMPARE(target->toPlainText(), text);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(target->toPlainText(), QString("what was there"));
}

void filesTest::droppedTextIsStillInserted() {
    // Two files at once are refused whole; text and web addresses go in as they always did.
    const QString first = folder->filePath("one.txt");
    const QString second = folder->filePath("two.txt");
    writeFile(first, "one");
    writeFile(second, "two");
    box("txtPlain")->setPlainText("kept");
    QCOMPARE(drop(box("txtPlain"), {QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)}),
             Qt::CopyAction);
    QCOMPARE(box("txtPlain")->toPlainText(), QString("kept"));
    QVERIFY2(noticeText().contains("one file at a time"), qPrintable(noticeText()));

    box("txtPlain")->clear();
    QVERIFY(drop(box("txtPlain"), {}, "typed elsewhere") != Qt::IgnoreAction);
    QCOMPARE(box("txtPlain")->toPlainText(), QString("typed elsewhere"));
    box("txtCypher")->clear();
    QVERIFY(drop(box("txtCypher"), {QUrl("https://example.net/a.txt")},
                 "https://example.net/a.txt") != Qt::IgnoreAction);
    QCOMPARE(box("txtCypher")->toPlainText(), QString("https://example.net/a.txt"));
}

void filesTest::saveWritesUtf8AndWarnsOfPlaintext_data() {
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<bool>("overOldFile");
    QTest::newRow("plaintext") << "txtPlain" << false;
    QTest::newRow("plaintextOverOldFile") << "txtPlain" << true;
    QTest::newRow("cyphertext") << "txtCypher" << false;
    QTest::newRow("cyphertextOverOldFile") << "txtCypher" << true;
}

void filesTest::saveWritesUtf8AndWarnsOfPlaintext() {
    QFETCH(QString, boxName);
    QFETCH(bool, overOldFile);
    const bool plaintext = boxName == "txtPlain";
    QPlainTextEdit* target = box(boxName);
    const QString path = folder->filePath("saved.txt");
    if (overOldFile) {
        writeFile(path, "an older and longer letter");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
    }
    target->setPlainText(QString::fromUtf8("caf\xC3\xA9\nline two \xF0\x9D\x84\x9E"));
    answerDialogs(path);

    target->setFocus();
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().contains("Not Encrypted"), plaintext);
    // UTF-8 without a mark, the box's line break as LF; a cyphertext ends with one, as the
    // command line writes it.
    QCOMPARE(readFile(path),
             QByteArray("caf\xC3\xA9\nline two \xF0\x9D\x84\x9E") + (plaintext ? "" : "\n"));
    QCOMPARE(noticeText().contains("not encrypted"), plaintext);
    QVERIFY2(noticeText().contains("saved.txt"), qPrintable(noticeText()));
    // A plaintext is for its owner's eyes, in a new file and in one that others could read,
    // which the notice says; a cyphertext's old file keeps what its owner chose.
    const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions permissions = QFile::permissions(path);
    if (plaintext)
        QCOMPARE(permissions & others, QFile::Permissions());
    else if (overOldFile)
        QCOMPARE(permissions & others, others);
    QCOMPARE(noticeText().contains("now readable by you alone"), plaintext && overOldFile);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"saved.txt"});
    QCOMPARE(target->toPlainText(), QString::fromUtf8("caf\xC3\xA9\nline two \xF0\x9D\x84\x9E"));
}

void filesTest::failedSaveLeavesTheOldFileWhole_data() {
    QTest::addColumn<QString>("how");
    // A file size limit fails the write as a full disk does, for root too.
    QTest::newRow("diskFull") << "diskFull";
    // A small tmpfs, truly full, where it can be mounted (root).
    QTest::newRow("tmpfsFull") << "tmpfsFull";
    QTest::newRow("noSuchFolder") << "noSuchFolder";
    QTest::newRow("readOnlyFolder") << "readOnlyFolder";
}

void filesTest::failedSaveLeavesTheOldFileWhole() {
    QFETCH(QString, how);
    const QString oldPath = folder->filePath("letter.txt");
    writeFile(oldPath, "the earlier letter, whole");
    QString path = oldPath;
    // Undoes what made the save fail, at the latest when the test returns.
    std::function<void()> restore = [] {};
    const auto restoreAtEnd = qScopeGuard([&restore] { restore(); });
    // A mount stays until the test has looked inside it.
    std::function<void()> unmount = [] {};
    const auto unmountAtEnd = qScopeGuard([&unmount] { unmount(); });
    rlimit normal{};
    if (how == "diskFull") {
        QVERIFY(getrlimit(RLIMIT_FSIZE, &normal) == 0);
        const rlimit tight{4096, normal.rlim_max};
        // Past the limit a write fails with EFBIG, once the signal that would end the process
        // is ignored.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &tight) == 0);
        restore = [normal, previous] {
            setrlimit(RLIMIT_FSIZE, &normal);
            std::signal(SIGXFSZ, previous);
        };
    } else if (how == "tmpfsFull") {
        const QString small = folder->filePath("small");
        QVERIFY(QDir().mkpath(small));
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", small}) != 0)
            QSKIP("no tmpfs can be mounted here (mounting needs root)");
        unmount = [small] { QProcess::execute("umount", {"-l", small}); };
        path = QDir(small).filePath("letter.txt");
        writeFile(path, "the earlier letter, whole");
    } else if (how == "noSuchFolder") {
        path = folder->filePath("missing/letter.txt");
    } else {
        QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner));
        restore = [this] {
            QFile::setPermissions(folder->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        QFile probe(folder->filePath("probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user writes into read-only folders (root)");
        }
    }

    box("txtCypher")->setPlainText(QString(100000, QChar('Q')));
    answerDialogs(path);
    box("txtCypher")->setFocus();
    QTest::keyClick(box("txtCypher"), Qt::Key_S, Qt::ControlModifier);
    restore();
    restore = [] {};
    QCOMPARE(asked.size(), 1);

    QCOMPARE(readFile(oldPath), QByteArray("the earlier letter, whole"));
    QVERIFY2(noticeText().contains("was not saved"), qPrintable(noticeText()));
    // The reason in words, never "Unknown error".
    if (how == "tmpfsFull") {
        QVERIFY2(noticeText().contains("no space left on the device"), qPrintable(noticeText()));
        QCOMPARE(readFile(path), QByteArray("the earlier letter, whole"));
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"letter.txt"});
    }
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"letter.txt"});
    QCOMPARE(box("txtCypher")->toPlainText().size(), 100000);
}

void filesTest::specialFilesAreWrittenIntoOrRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how");
    // Opened or dropped, a FIFO would hold the window until something wrote to it, a device
    // would never end: both are refused before they are opened. Saved, each is written into
    // and stays what it was, never replaced by a regular file holding the text.
    QTest::newRow("openFifo") << "fifo"
                              << "open";
    QTest::newRow("dropFifo") << "fifo"
                              << "drop";
    QTest::newRow("openDevice") << "device"
                                << "open";
    QTest::newRow("saveFifoWithReader") << "fifo"
                                        << "save";
    QTest::newRow("saveFifoWithoutReader") << "fifo"
                                           << "saveUnread";
    QTest::newRow("saveDevice") << "device"
                                << "save";
}

void filesTest::specialFilesAreWrittenIntoOrRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, how);
    const QString path = folder->filePath(kind);
    const QByteArray name = QFile::encodeName(path);
    if (kind == "fifo")
        QVERIFY(mkfifo(name.constData(), 0600) == 0);
    else if (mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        QSKIP("no device can be made here (mknod needs root)");
    const auto isStill = [&] {
        struct stat found {};
        return lstat(name.constData(), &found) == 0 &&
               (kind == "fifo" ? S_ISFIFO(found.st_mode) : S_ISCHR(found.st_mode));
    };
    QPlainTextEdit* target = box(how.startsWith("save") ? "txtCypher" : "txtPlain");
    target->setPlainText("held");
    answerDialogs(path);
    target->setFocus();
    if (how == "open") {
        QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier);
    } else if (how == "drop") {
        drop(target, {QUrl::fromLocalFile(path)});
    } else {
        // The reading end first, so that the save finds a reader there.
        const int reader =
            how == "save" && kind == "fifo" ? open(name.constData(), O_RDONLY | O_NONBLOCK) : -1;
        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
        if (reader >= 0) {
            char got[16] = {};
            // A cyphertext, so ended with a line break.
            QCOMPARE(read(reader, got, sizeof got), qsizetype(5));
            QCOMPARE(QByteArray(got), QByteArray("held\n"));
            close(reader);
        }
    }
    QVERIFY(isStill());
    QCOMPARE(target->toPlainText(), QString("held"));
    const QString said = noticeText();
    if (how == "open" || how == "drop")
        QVERIFY2(said.contains("no regular file"), qPrintable(said));
    else if (how == "saveUnread")
        QVERIFY2(said.contains("was not saved: no program is reading from it"), qPrintable(said));
    else
        QVERIFY2(said.contains("The cyphertext was saved"), qPrintable(said));
}

void filesTest::fileDialogsWriteNothing() {
    // Qt's own dialog, as the window opens it, closed by the user; its settings would go to
    // XDG_CONFIG_HOME/QtProject.conf.
    const QString config = folder->filePath("config");
    QVERIFY(QDir().mkpath(config));
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    const auto restoreConfig = qScopeGuard([&before] { qputenv("XDG_CONFIG_HOME", before); });
    BoxFiles real(control<NoticeBanner>("notice"), window.get());
    bool shown = false;
    QTimer::singleShot(200, window.get(), [&shown] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            shown = true;
            QMetaObject::invokeMethod(dialog, "reject");
        }
    });
    QCOMPARE(real.askOpen(window.get(), "Open", folder->path(), "All files (*)"), QString());
    QVERIFY(shown);
    QCOMPARE(QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void filesTest::menusOfferFilesButNotForTheKey_data() {
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<bool>("offered");
    QTest::newRow("txtPlain") << "txtPlain" << true;
    QTest::newRow("txtCypher") << "txtCypher" << true;
    QTest::newRow("txtKey") << "txtKey" << false;
}

void filesTest::menusOfferFilesButNotForTheKey() {
    QFETCH(QString, boxName);
    QFETCH(bool, offered);
    QWidget* target = control<QWidget>(qPrintable(boxName));
    const QString path = folder->filePath("letter.txt");
    writeFile(path, "from a file");
    answerDialogs(path);

    // Ctrl+O and Ctrl+S while the box has the focus; the key box takes neither.
    target->setFocus();
    QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(asked.size(), offered ? 2 : 0);
    if (auto* key = qobject_cast<QLineEdit*>(target))
        QCOMPARE(key->text(), QString());

    QStringList names;
    QStringList captions;
    QTimer::singleShot(0, window.get(), [&names, &captions] {
        if (auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : shown->actions()) {
                names << action->objectName();
                captions << action->text().remove('&');
            }
            shown->close();
        }
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &menuEvent);
    // The box's own menu is still there, with or without opening and saving below it.
    QVERIFY2(captions.filter("Select All").size() == 1, qPrintable(captions.join(", ")));
    QCOMPARE(names.contains("openFile"), offered);
    QCOMPARE(names.contains("saveFile"), offered);
}

void filesTest::keyIsNeverAFile() {
    // Ctrl+O, Ctrl+S and a dropped file in the key box: a notice, no dialog, the key as it was.
    auto* key = control<QLineEdit>("txtKey");
    key->setText("typed key");
    key->setFocus();
    answerDialogs(folder->filePath("never.txt"));
    for (const Qt::Key letter : {Qt::Key_O, Qt::Key_S}) {
        control<NoticeBanner>("notice")->dismiss();
        QTest::keyClick(key, letter, Qt::ControlModifier);
        QVERIFY2(noticeText().contains("never read from a file"), qPrintable(noticeText()));
    }
    QVERIFY(asked.isEmpty());
    const QString path = folder->filePath("key.txt");
    writeFile(path, "file key");
    control<NoticeBanner>("notice")->dismiss();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(QUrl::fromLocalFile(path).toString());
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(key, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(key, &dropped);
    QCOMPARE(key->text(), QString("typed key"));
    QVERIFY2(noticeText().contains("never read from a file"), qPrintable(noticeText()));
    QVERIFY(!QFile::exists(folder->filePath("never.txt")));
}

void filesTest::dialogsStartAtHomeOrTheLastFolder() {
    QStringList starts;
    QStringList filters;
    const auto answer = [&starts, &filters](const QString& path) {
        return [&starts, &filters, path](QWidget*, const QString&, const QString& start,
                                         const QString& filter) {
            starts << start;
            filters << filter;
            return path;
        };
    };
    const QString path = folder->filePath("letter.txt");
    writeFile(path, "hello");
    box("txtPlain")->setFocus();
    files()->askOpen = answer(QString());
    QTest::keyClick(box("txtPlain"), Qt::Key_O, Qt::ControlModifier);
    // The user's home first, whatever folders it has or lacks.
    QCOMPARE(starts.value(0), QDir::homePath());
    QVERIFY2(filters.value(0).contains("*.txt *.cyphertext") &&
                 filters.value(0).contains("All files (*)"),
             qPrintable(filters.value(0)));
    files()->askOpen = answer(path);
    QTest::keyClick(box("txtPlain"), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(box("txtPlain")->toPlainText(), QString("hello"));
    // Then the folder last used, for open and save alike.
    files()->askOpen = answer(QString());
    files()->askSave = answer(QString());
    QTest::keyClick(box("txtPlain"), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(box("txtPlain"), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(starts.value(2), folder->path());
    QCOMPARE(QFileInfo(starts.value(3)).absolutePath(), folder->path());
}

QTEST_MAIN(filesTest)
#include "filesTest.moc"
