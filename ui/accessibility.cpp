// Qt 6.4 hands a masked line box's key to anyone on the accessibility bus in three ways, and
// names a plain top-level widget as if it were no window. Each is mended here:
//
// - Its line control reports every insertion and removal to the accessibility bridge with the
//   text itself, masked or not, so each typed character of the key goes out in clear in an
//   AT-SPI "object:text-changed:insert" event (and select-all, Backspace sends the whole key
//   in a "delete"), which a screen reader speaks aloud. Seen with any AT-SPI event listener,
//   such as Accerciser or pyatspi's registerEventListener, on a QLineEdit in Password mode.
//   An update handler swaps that text for mask characters before the bridge sees it.
// - Its accessible interface lets an AT-SPI cut delete the masked key unseen. The box gets an
//   interface of its own here that offers no editing while masked and refuses it if asked.
// - A top-level QWidget is exposed with the role Client, which AT-SPI shows as a "filler";
//   it is given the role Window ("frame"), named by its caption.
// - A notice, a QFrame, would be exposed with the role Border, which AT-SPI also shows as a
//   "frame": Orca then takes it for a window of its own and drops what it says ("Event is for
//   frame other than the active window" in its debug log). It is given the role Notification
//   instead, which Orca 43 speaks, with the labels inside it, as soon as it starts to show.
//   (The role Alert would make it a top-level window to Orca again, and a live region is a web
//   page's, which Orca reads only in a browser.)

#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace {

// The character that stands for each character of a masked text, as Qt's own accessible
// value of a masked box has it.
QString masked(qsizetype length) {
    return QString(length, QLatin1Char('*'));
}

bool isMasked(const QLineEdit* box) {
    return box->echoMode() != QLineEdit::Normal;
}

// A line box as Qt's own interface presents it, except that while the box is masked it gives
// no character of its text and takes no edit through accessibility.
class MaskedLineAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit MaskedLineAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    QString text(QAccessible::Text type) const override {
        QString result;
        if (type == QAccessible::Value && box()->echoMode() != QLineEdit::NoEcho)
            result = isMasked(box()) ? masked(box()->text().size()) : box()->text();
        if (result.isEmpty())
            result = QAccessibleWidget::text(type);
        if (result.isEmpty() && type == QAccessible::Description)
            result = box()->placeholderText();
        return result;
    }

    void setText(QAccessible::Text type, const QString& text) override {
        if (type != QAccessible::Value)
            QAccessibleWidget::setText(type, text);
        else if (!isMasked(box()))
            box()->setText(text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = box()->isReadOnly();
        state.passwordEdit = isMasked(box());
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        // Without an editable-text interface a masked box offers its clients no cut, copy or
        // paste at all.
        if (type == QAccessible::EditableTextInterface)
            return isMasked(box()) ? nullptr : static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface. Masked, the box gives a mask character for each character it holds,
    // as its text events do: a screen reader then counts what is there and says "star" for
    // each, rather than "blank" for a box that reports characters but gives none.
    QString text(int startOffset, int endOffset) const override {
        const qsizetype length = box()->text().size();
        const qsizetype start = std::clamp<qsizetype>(startOffset, 0, length);
        // -1 stands for the end; in qsizetype, so that no pair of offsets a client sends can
        // overflow.
        const qsizetype end =
            endOffset < 0 ? length : std::clamp<qsizetype>(endOffset, start, length);
        return isMasked(box()) ? masked(end - start) : box()->text().mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(atCursor(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(atCursor(offset), boundary, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(atCursor(offset), boundary, startOffset,
                                                      endOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        const qsizetype length = std::clamp<qsizetype>(qsizetype(endOffset) - startOffset,
                                                       -box()->text().size(), box()->text().size());
        box()->setSelection(startOffset, static_cast<int>(length));
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            box()->deselect();
    }
    // No attributes, in one run over the whole text: a run of no length makes Orca, which reads
    // a line run by run, drop the line's last character.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
    QRect characterRect(int offset) const override {
        // Measured from where the cursor is drawn, since the box scrolls a long text.
        const QString shown = box()->displayText();
        if (offset < 0 || offset >= shown.size())
            return QRect();
        const QFontMetrics metrics(box()->font());
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int left = cursor.x() + metrics.horizontalAdvance(shown.left(offset)) -
                         metrics.horizontalAdvance(shown.left(box()->cursorPosition()));
        QRect character(left, cursor.y(), metrics.horizontalAdvance(shown.at(offset)),
                        metrics.height());
        character.moveTo(box()->mapToGlobal(character.topLeft()));
        return character;
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

    // The editable-text interface, offered only while the box is shown; a client that kept
    // it from then is refused while the box is masked.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (!isMasked(box()) && startOffset >= 0 && startOffset <= endOffset)
            box()->setText(
                box()->text().replace(startOffset, qsizetype(endOffset) - startOffset, text));
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(object()); }
    // -2 stands for the cursor's position.
    int atCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit"))
        return new MaskedLineAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QWidget") && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("NoticeBanner"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

QAccessible::UpdateHandler nextHandler = nullptr;
void maskKeyEvents(QAccessibleEvent* event);

void deliver(QAccessibleEvent* event) {
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    // With no handler installed, updateAccessibility hands an event to the platform's bridge,
    // which is where this one goes.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(maskKeyEvents);
}

// The widget whose focus the bridge was told of last.
const QObject* lastFocused = nullptr;

void maskKeyEvents(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus)
        lastFocused = event->object();
    // A line box selects all of its text as Tab enters it, before Qt tells of the focus: Orca
    // then says "selected", or the selected text itself, before the box's name. The focus event
    // that follows says the selection all the same, so the early one is not passed on.
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    if (event->type() == QAccessible::TextSelectionChanged && widget && widget->hasFocus() &&
        widget != lastFocused)
        return;
    const auto* box = qobject_cast<const QLineEdit*>(event->object());
    if (!box || !isMasked(box)) {
        deliver(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* inserted = static_cast<const QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent maskedEvent(event->object(), inserted->changePosition(),
                                               masked(inserted->textInserted().size()));
        deliver(&maskedEvent);
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<const QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent maskedEvent(event->object(), removed->changePosition(),
                                               masked(removed->textRemoved().size()));
        deliver(&maskedEvent);
        break;
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<const QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent maskedEvent(event->object(), updated->changePosition(),
                                               masked(updated->textRemoved().size()),
                                               masked(updated->textInserted().size()));
        deliver(&maskedEvent);
        break;
    }
    default:
        deliver(event);
        break;
    }
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        nextHandler = QAccessible::installUpdateHandler(maskKeyEvents);
        return true;
    }();
    Q_UNUSED(installed);
}

void renewAccessible(QWidget* widget) {
    // Nobody listens: nothing is kept that could go stale.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget);
    if (!old)
        return;
    // A client caches each object's role and never asks again, so a masked box shown stays a
    // "password text" to Orca, and a shown one masked again stays a "text" whose last line it
    // keeps on the braille display. The old object is withdrawn, a new one takes its place,
    // and a box with the focus hands it to the new one, which the screen reader presents
    // afresh: masked, that is mask characters alone, and in braille too.
    QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleInterface* renewed = QAccessible::queryAccessibleInterface(widget);
    if (!renewed)
        return;
    QAccessibleEvent created(renewed, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
    const auto* box = qobject_cast<const QLineEdit*>(widget);
    if (widget->hasFocus() && box && isMasked(box)) {
        QAccessibleEvent focused(renewed, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}
