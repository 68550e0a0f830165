#include "noticeBanner.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

// The banner's colours come from the window's own palette, tinted towards an accent, so it
// reads in light and dark palettes alike: the text keeps the palette's own text colour.
QColor mixed(const QColor& base, const QColor& accent, double share) {
    return QColor::fromRgbF(
        static_cast<float>(base.redF() * (1 - share) + accent.redF() * share),
        static_cast<float>(base.greenF() * (1 - share) + accent.greenF() * share),
        static_cast<float>(base.blueF() * (1 - share) + accent.blueF() * share));
}

} // namespace

NoticeBanner::NoticeBanner(QWidget* window)
    : QFrame(window), message(new QLabel(this)), closeButton(new QToolButton(this)) {
    setObjectName("notice");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    message->setObjectName("noticeText");
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    closeButton->setObjectName("noticeClose");
    closeButton->setAutoRaise(true);
    closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    closeButton->setToolTip(tr("Close the notice (Esc)"));
    closeButton->setAccessibleName(tr("Close the notice"));
    // The tab order of the window stays as it was; Esc closes the notice from the keyboard.
    closeButton->setFocusPolicy(Qt::NoFocus);
    connect(closeButton, &QToolButton::clicked, this, &NoticeBanner::dismiss);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 2, 4);
    layout->setSpacing(4);
    layout->addWidget(message, 1);
    layout->addWidget(closeButton, 0, Qt::AlignTop);
    hide();
}

void NoticeBanner::showOver(QWidget* box, const QString& text, Kind kind) {
    dismiss();
    subject = box;
    shownKind = kind;
    message->setText(text);
    message->setAccessibleName(text);
    setAccessibleName(text);
    paintColours();
    place();
    if (auto* textBox = qobject_cast<QPlainTextEdit*>(box))
        editedConnection =
            connect(textBox, &QPlainTextEdit::textChanged, this, &NoticeBanner::dismiss);
    raise();
    show();
    QAccessibleEvent alert(message, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void NoticeBanner::dismiss() {
    disconnect(editedConnection);
    subject = nullptr;
    hide();
}

void NoticeBanner::changeEvent(QEvent* event) {
    // Its own colours are set from the window's; a change of the window's palette (a dark
    // theme switched on) colours it anew.
    if (event->type() == QEvent::PaletteChange && !colouring)
        paintColours();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        place();
    QFrame::changeEvent(event);
}

void NoticeBanner::paintColours() {
    const QPalette window = parentWidget()->palette();
    const QColor accent =
        shownKind == Kind::warning ? QColor(0xe0, 0x8a, 0x00) : window.color(QPalette::Highlight);
    QPalette palette = window;
    palette.setColor(QPalette::Window, mixed(window.color(QPalette::Window), accent, 0.25));
    palette.setColor(QPalette::WindowText, window.color(QPalette::WindowText));
    palette.setColor(QPalette::Light, accent);
    palette.setColor(QPalette::Dark, accent);
    palette.setColor(QPalette::Mid, accent);
    colouring = true;
    setPalette(palette);
    colouring = false;
}

void NoticeBanner::place() {
    if (!subject)
        return;
    // As wide as the box and as tall as its text needs, but never taller than the box.
    const QRect box = subject->geometry();
    const int height = std::min(box.height(), heightForWidth(box.width()));
    setGeometry(box.x(), box.bottom() + 1 - height, box.width(), height);
}
