#include "noticeBanner.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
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
    : QFrame(window), message(new QLabel), scroller(new QScrollArea(this)),
      closeButton(new QToolButton(this)) {
    setObjectName("notice");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    message->setObjectName("noticeText");
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    message->installEventFilter(this);
    closeButton->setObjectName("noticeClose");
    closeButton->setAutoRaise(true);
    closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    closeButton->setToolTip(tr("Close the notice (Esc)"));
    closeButton->setAccessibleName(tr("Close the notice"));
    // The tab order of the window stays as it was; Esc closes the notice from the keyboard.
    closeButton->setFocusPolicy(Qt::NoFocus);
    connect(closeButton, &QToolButton::clicked, this, &NoticeBanner::dismiss);

    // On a screen too small for all of it, the window gives the notice what room there is and
    // its text scrolls, rather than being cut.
    scroller->setObjectName("noticeScroller");
    scroller->setWidget(message);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->viewport()->setAutoFillBackground(false);
    message->setAutoFillBackground(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 2, 4);
    layout->setSpacing(4);
    layout->addWidget(scroller, 1);
    layout->addWidget(closeButton, 0, Qt::AlignTop);
    hide();
}

void NoticeBanner::showNotice(const QString& text, Kind kind, QPlainTextEdit* subject) {
    disconnect(editedConnection);
    shownKind = kind;
    message->setText(text);
    message->setAccessibleName(text);
    setAccessibleName(text);
    paintColours();
    if (subject)
        editedConnection =
            connect(subject, &QPlainTextEdit::textChanged, this, &NoticeBanner::dismiss);
    shown = true;
    show();
    raise();
    emit shownChanged();
    QAccessibleEvent alert(message, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

int NoticeBanner::neededHeight(int width) const {
    const QMargins margins = layout()->contentsMargins() + contentsMargins();
    // Measured as if the scroll bar were shown. Once shown, the bar narrows the text, which may
    // then need one line more, so it stays even where the text at full width would fit: a
    // notice cut by a line and scrolling, as an Arabic one did at 9 points. With the bar's room
    // kept, the text fits whether the bar shows or not, and it does not show.
    const int textWidth = width - margins.left() - margins.right() - layout()->spacing() -
                          closeButton->sizeHint().width() -
                          scroller->verticalScrollBar()->sizeHint().width();
    const int textHeight =
        std::max(message->heightForWidth(textWidth), closeButton->sizeHint().height());
    return textHeight + margins.top() + margins.bottom();
}

void NoticeBanner::dismiss() {
    disconnect(editedConnection);
    if (!shown)
        return;
    shown = false;
    hide();
    emit shownChanged();
}

void NoticeBanner::changeEvent(QEvent* event) {
    // Its own colours are set from the window's; a change of the window's palette (a dark
    // theme switched on) colours it anew.
    if (event->type() == QEvent::PaletteChange && !colouring)
        paintColours();
    if (shown && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        emit shownChanged();
    QFrame::changeEvent(event);
}

bool NoticeBanner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == message && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit activated();
    return QFrame::eventFilter(watched, event);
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
