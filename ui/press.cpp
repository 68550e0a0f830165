#include "press.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>
#include <utility>

namespace {

// A press over this many characters may take long enough to be seen: the cursor says that
// the program is busy meanwhile.
constexpr qsizetype longPress = 100000;

} // namespace

bool InputDropper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

Press::Press(bool& pressing, qsizetype size) : running(pressing), busy(size >= longPress) {
    running = true;
    QCoreApplication::instance()->installEventFilter(&dropper);
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Lets the cursor reach the screen before the work starts.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

Press::~Press() {
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&dropper);
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    running = false;
}

namespace {

// A press gives a box a document of its own rather than replacing the text of the one the box
// holds: Qt takes a text out of a document a piece at a time (a line and its line break each),
// each with its record for undo, which at a million characters costs a quarter more than showing
// the text at all. Each document keeps its own history, and the two are joined by an undo item
// at each end: undone at the start of the later one's history, the box shows the earlier one;
// redone at the end of the earlier one's, the later one again. To the user it is one history,
// as an edit of one document would have made it.
struct Link {
    QPlainTextEdit* box = nullptr;
    // Holds the box's documents; gone first when the box goes, so that nothing is done then.
    QPointer<QObject> keeper;
    QPointer<QTextDocument> earlier;
    QPointer<QTextDocument> later;
    // The item that leads on to the later document was redone and lies on the earlier
    // document's undo side, where an undo in the earlier document would meet it first.
    bool ledOn = false;
};

constexpr auto keeperName = "pressedDocuments";

// Shows document in box as an undo or a redo leaves it: the cursor after what came back.
void showDocument(QPlainTextEdit* box, QTextDocument* document, QTextCursor::MoveOperation at) {
    const int removed = box->document()->characterCount() - 1;
    // Marks belong to the document they were made in.
    box->setExtraSelections({});
    box->setDocument(document);
    QTextCursor cursor(document);
    cursor.movePosition(at);
    box->setTextCursor(cursor);
    // What Qt tells a screen reader when a document's text changes, which a new document does
    // not: the whole text replaced.
    if (QAccessible::isActive()) {
        QTextCursor all(document);
        all.select(QTextCursor::Document);
        QAccessibleTextUpdateEvent changed(box, 0, QString(removed, u' '), all.selectedText());
        QAccessible::updateAccessibility(&changed);
    }
}

// A document that can no longer be reached from the one the box shows is let go.
void letGo(const Link& link, QTextDocument* document) {
    if (document && link.keeper && link.box->document() != document)
        document->deleteLater();
}

// At the start of the later document's history.
class BackToEarlier : public QAbstractUndoItem {
public:
    explicit BackToEarlier(std::shared_ptr<Link> joined) : link(std::move(joined)) {}
    ~BackToEarlier() override { letGo(*link, link->earlier); }
    void undo() override {
        if (!link->keeper || !link->earlier)
            return;
        // Puts the item that leads on back on the earlier document's redo side.
        if (link->ledOn)
            link->earlier->undo();
        // Typing from here on is an edit of its own, as it is after the press in one document,
        // and not joined to the typing before the press: Qt joins contiguous typing in a
        // document that is marked modified.
        link->earlier->setModified(false);
        showDocument(link->box, link->earlier, QTextCursor::End);
    }
    void redo() override {}

private:
    std::shared_ptr<Link> link;
};

// At the end of the earlier document's history, on its redo side.
class OnToLater : public QAbstractUndoItem {
public:
    explicit OnToLater(std::shared_ptr<Link> joined) : link(std::move(joined)) {}
    ~OnToLater() override { letGo(*link, link->later); }
    void undo() override { link->ledOn = false; }
    void redo() override {
        link->ledOn = true;
        if (!link->keeper || !link->later)
            return;
        // The later document's first step, the way back here, is done again.
        link->later->redo();
        showDocument(link->box, link->later, QTextCursor::End);
    }

private:
    std::shared_ptr<Link> link;
};

} // namespace

void replaceUndoably(QPlainTextEdit* box, const QString& text) {
    QObject* keeper = box->findChild<QObject*>(keeperName, Qt::FindDirectChildrenOnly);
    if (!keeper) {
        keeper = new QObject(box);
        keeper->setObjectName(keeperName);
    }
    QTextDocument* earlier = box->document();
    // The box's first document belongs to its inner control, which deletes it when it is
    // given another; kept here, it stays for undo to come back to.
    earlier->setParent(keeper);
    auto* later = new QTextDocument(keeper);
    // Without a layout of its own the document would make one that lays out all of it at once.
    auto* layout = new QPlainTextDocumentLayout(later);
    layout->setCursorWidth(earlier->documentLayout()->property("cursorWidth").toInt());
    later->setDocumentLayout(layout);
    later->setDefaultFont(earlier->defaultFont());
    later->setDefaultTextOption(earlier->defaultTextOption());
    later->setDocumentMargin(earlier->documentMargin());
    later->setIndentWidth(earlier->indentWidth());
    later->setDefaultCursorMoveStyle(earlier->defaultCursorMoveStyle());
    later->setUseDesignMetrics(earlier->useDesignMetrics());

    auto link = std::make_shared<Link>();
    link->box = box;
    link->keeper = keeper;
    link->earlier = earlier;
    link->later = later;
    // As an edit would, this takes the place of what the earlier document could redo; undone at
    // once, it waits on the redo side and the earlier document stays as it is.
    earlier->appendUndoItem(new OnToLater(link));
    earlier->undo();
    // Shown while still empty, the document takes its text as the box's own: the box lays out
    // no line of it before it is seen, and Qt tells a screen reader of the text as of any edit.
    showDocument(box, later, QTextCursor::Start);
    later->setPlainText(text);
    later->appendUndoItem(new BackToEarlier(link));
    box->setTextCursor(QTextCursor(later));
}

QString typedText(const QPlainTextEdit* box) {
    QString text = box->document()->toRawText();
    for (QChar& unit : text) {
        // A paragraph's end, a line break inside one (Shift+Enter) and a frame's edges, which a
        // plain text box has only around the whole text.
        const char16_t code = unit.unicode();
        if (code == QChar::ParagraphSeparator || code == QChar::LineSeparator || code == 0xfdd0 ||
            code == 0xfdd1)
            unit = u'\n';
    }
    return text;
}
