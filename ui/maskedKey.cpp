#include "maskedKey.h"

#include "accessibility.h"
#include "noticeText.h"
#include "keyWipe.h"
#include "wipeText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <limits>
#include <memory>

namespace {

QIcon eyeIcon(const QColor& ink, bool crossedOut) {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath lids;
    lids.moveTo(6, 32);
    lids.quadTo(32, 6, 58, 32);
    lids.quadTo(32, 58, 6, 32);
    painter.drawPath(lids);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(32, 32), 8, 8);
    if (crossedOut)
        painter.drawLine(12, 54, 52, 10);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

MaskedKey::MaskedKey(QLineEdit* keyBox, QWidget* window)
    : QObject(keyBox), box(keyBox), revealKey(new QAction(window)) {
    box->setEchoMode(QLineEdit::Password);
    // A line box stops at 32,767 characters unless told otherwise; the key has no limit.
    box->setMaxLength(std::numeric_limits<int>::max());
    revealKey->setObjectName("revealKey");
    revealKey->setCheckable(true);
    // Its shortcut reaches it from anywhere in the window.
    revealKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    revealKey->setShortcutContext(Qt::WindowShortcut);
    // The box reads left to right in any language, but the eye belongs at the end of the line
    // as the window's reader sees it: on the left in a right-to-left window.
    box->addAction(revealKey, window->layoutDirection() == Qt::RightToLeft
                                  ? QLineEdit::LeadingPosition
                                  : QLineEdit::TrailingPosition);
    for (QToolButton* button : box->findChildren<QToolButton*>())
        if (button->defaultAction() == revealKey)
            revealButton = button;
    if (revealButton) {
        revealButton->setObjectName("revealButton");
        // Tab reaches it (see frmVeldramo), so that its name and its shortcut can be heard.
        revealButton->setFocusPolicy(Qt::TabFocus);
    }
    connect(revealKey, &QAction::toggled, this, &MaskedKey::showKey);
    showKey(false);
    box->installEventFilter(this);
    connect(box, &QLineEdit::selectionChanged, this, [this] {
        if (isShown() && box->hasSelectedText())
            keyInSelection = box->selectedText();
    });
    // The box's undo history holds every earlier state of the key: a key cleared or replaced
    // would come back at Ctrl+Z, to anyone at an unattended window. The key box has no undo
    // (see eventFilter), and once it is emptied its history goes too.
    connect(box, &QLineEdit::textChanged, this, &MaskedKey::nameBox);
    connect(box, &QLineEdit::textChanged, this, [this] {
        if (box->text().isEmpty() && (box->isUndoAvailable() || box->isRedoAvailable()))
            QMetaObject::invokeMethod(this, &MaskedKey::forgetHistory, Qt::QueuedConnection);
    });
}

bool MaskedKey::isShown() const {
    return box->echoMode() == QLineEdit::Normal;
}

void MaskedKey::releaseSelection() {
    // The shown key, once selected, sits in the X selection, where a middle click anywhere
    // pastes it. Masked again, the window gives that selection up, if nothing replaced it.
    // What was copied to the clipboard on purpose stays.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!keyInSelection.isEmpty() && clipboard->supportsSelection() && clipboard->ownsSelection() &&
        clipboard->text(QClipboard::Selection) == keyInSelection)
        clipboard->clear(QClipboard::Selection);
    wipeText(keyInSelection);
}

bool MaskedKey::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu) {
        // The box's own menu, without Undo and Redo.
        std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        // Qt's line box names its actions only by their (translated) text.
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QLineEdit::tr("&Undo")) ||
                action->text().startsWith(QLineEdit::tr("&Redo")))
                menu->removeAction(action);
            // Its paste as the keyboard's, wiping what the clipboard gave.
            auto* keyWipe = box->findChild<KeyWipe*>(QStringLiteral("keyWipe"));
            if (keyWipe && action->text().startsWith(QLineEdit::tr("&Paste"))) {
                disconnect(action, &QAction::triggered, box, nullptr);
                connect(action, &QAction::triggered, keyWipe, [keyWipe] { keyWipe->paste(); });
            }
        }
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->matches(QKeySequence::Undo) || keyEvent->matches(QKeySequence::Redo))
        return true;
    if (event->type() != QEvent::KeyPress || isShown())
        return QObject::eventFilter(watched, event);
    // A masked box copies nothing but would still delete on a cut, losing the key unseen; so
    // while masked a cut does nothing at all.
    if (keyEvent->matches(QKeySequence::Cut))
        return true;
    // Alt with a letter that is no shortcut reaches the box as that letter, which would change
    // the key where nobody sees it. (Ctrl+Alt is AltGr on Windows, which types.)
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers();
    if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
        !keyEvent->text().isEmpty())
        return true;
    return QObject::eventFilter(watched, event);
}

void MaskedKey::showKey(bool shown) {
    const bool changed = isShown() != shown;
    box->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    if (!shown)
        releaseSelection();
    revealKey->setIcon(eyeIcon(box->palette().color(QPalette::Text), shown));
    revealKey->setText(shown ? tr("Hide the key") : tr("Show the key"));
    const QString shortcut = revealKey->shortcut().toString(QKeySequence::NativeText);
    revealKey->setToolTip(NoticeText::bracketed(revealKey->text(), shortcut));
    if (revealButton)
        revealButton->setAccessibleDescription(
            shown ? tr("Masks the key again; %1 does the same from anywhere in the window")
                        .arg(shortcut)
                  : tr("Shows the key in clear; %1 does the same from anywhere in the window")
                        .arg(shortcut));
    nameBox();
    if (changed)
        renewAccessible(box);
}

void MaskedKey::nameBox() {
    // A screen reader hears, as it enters the box, whether it is shown and, masked, how much it
    // holds: "Key, 19 characters", "Key, empty". Orca names a box by its caption when it has
    // one, so the caption is named the same for it; what shows on screen stays "Key:".
    const QString name = isShown() ? tr("Key, shown")
                                   : tr("Key, %1").arg(NoticeText::keyLength(
                                         static_cast<std::size_t>(box->text().size())));
    box->setAccessibleName(name);
    for (QLabel* caption : box->window()->findChildren<QLabel*>())
        if (caption->buddy() == box)
            caption->setAccessibleName(name);
}

void MaskedKey::forgetHistory() {
    // Setting the empty text anew empties the history of what the box held before.
    if (box->text().isEmpty())
        box->setText(QString());
}
