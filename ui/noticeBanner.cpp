#include "noticeBanner.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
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

// The close button's cross, in the notice's own text colour: the style's title-bar icon is
// drawn for a title bar, and in grey on a dark notice it all but disappears (1.75:1).
QIcon crossIcon(const QColor& ink) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(9, 9), QPointF(23, 23));
    painter.drawLine(QPointF(23, 9), QPointF(9, 23));
    painter.end();
    return QIcon(pixmap);
}

} // namespace

NoticeBanner::NoticeBanner(QWidget* window)
    : QFrame(window), message(new QLabel), scroller(new QScrollArea(this)),
      closeButton(new QToolButton(this)), offerButton(new QPushButton(this)) {
    setObjectName("notice");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    message->setObjectName("noticeText");
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    message->installEventFilter(this);
    closeButton->setObjectName("noticeClose");
    closeButton->setAutoRaise(true);
    closeButton->setToolTip(tr("Close the notice (Esc)"));
    // Its name says the key too, so that a screen reader names Esc with the button.
    closeButton->setAccessibleName(closeButton->toolTip());
    // Tab reaches it after the window's own controls; Esc closes the notice from anywhere.
    closeButton->setFocusPolicy(Qt::TabFocus);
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

    // Tab reaches the offer too, before the close button; its access key from anywhere.
    offerButton->setObjectName("noticeOffer");
    offerButton->setFocusPolicy(Qt::TabFocus);
    offerButton->setAutoDefault(false);
    offerButton->hide();
    connect(offerButton, &QPushButton::clicked, this, &NoticeBanner::offerTaken);
    hide();
}

QList<QWidget*> NoticeBanner::tabStops() const {
    return {offerButton, closeButton};
}

void NoticeBanner::offer(const QString& text) {
    offerButton->setText(text);
    offerButton->setVisible(!text.isEmpty());
    if (shown)
        emit shownChanged();
    placeChildren();
}

void NoticeBanner::showNotice(const QString& text, Kind kind, const QList<QWidget*>& subjects) {
    forgetSubjects();
    offer(QString());
    shownKind = kind;
    message->setText(text);
    message->setAccessibleName(text);
    paintColours();
    for (QWidget* subject : subjects) {
        if (auto* box = qobject_cast<QPlainTextEdit*>(subject))
            editedConnections << connect(box, &QPlainTextEdit::textChanged, this,
                                         &NoticeBanner::dismiss);
        else if (auto* line = qobject_cast<QLineEdit*>(subject))
            editedConnections << connect(line, &QLineEdit::textChanged, this,
                                         &NoticeBanner::dismiss);
    }
    // A screen reader speaks a notification as it starts to show, with the label inside it
    // (see accessibility.cpp); a notice that replaces one still showing says so itself.
    const bool alreadyShowing = isVisible();
    shown = true;
    show();
    raise();
    emit shownChanged();
    if (alreadyShowing) {
        QAccessibleEvent showing(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&showing);
    }
}

namespace {

// Inside the frame: the text across the whole width but for the close button at its top
// right, and an offer below the text, at its right.
constexpr int padding = 4;

} // namespace

int NoticeBanner::textWidth(int width) const {
    return width - 2 * frameWidth() - 3 * padding - closeButton->sizeHint().width();
}

int NoticeBanner::neededHeight(int width) const {
    // Measured as if the scroll bar were shown. Once shown, the bar narrows the text, which may
    // then need one line more, so it stays even where the text at full width would fit: a
    // notice cut by a line and scrolling, as an Arabic one did at 9 points. With the bar's room
    // kept, the text fits whether the bar shows or not, and it does not show.
    const int text =
        std::max(message->heightForWidth(textWidth(width) -
                                         scroller->verticalScrollBar()->sizeHint().width()),
                 closeButton->sizeHint().height());
    const int offered =
        offerButton->isVisibleTo(this) ? padding + offerButton->sizeHint().height() : 0;
    return 2 * frameWidth() + 2 * padding + text + offered;
}

void NoticeBanner::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placeChildren();
}

void NoticeBanner::placeChildren() {
    // Placed for a left-to-right reader; a right-to-left one finds each in its mirror image, the
    // close button and the offer at the left.
    const auto place = [this](QWidget* child, const QRect& leftToRight) {
        child->setGeometry(QStyle::visualRect(layoutDirection(), rect(), leftToRight));
    };
    const int inner = frameWidth() + padding;
    const QSize close = closeButton->sizeHint();
    place(closeButton, {width() - inner - close.width(), inner, close.width(), close.height()});
    const QSize offered = offerButton->isVisibleTo(this) ? offerButton->sizeHint() : QSize(0, 0);
    const int below = offered.height() > 0 ? offered.height() + padding : 0;
    place(scroller, {inner, inner, textWidth(width()), height() - 2 * inner - below});
    if (offered.height() > 0)
        place(offerButton, {width() - inner - offered.width(), height() - inner - offered.height(),
                            offered.width(), offered.height()});
}

void NoticeBanner::forgetSubjects() {
    for (const QMetaObject::Connection& connection : editedConnections)
        disconnect(connection);
    editedConnections.clear();
}

void NoticeBanner::dismiss() {
    forgetSubjects();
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
    closeButton->setIcon(crossIcon(palette.color(QPalette::WindowText)));
}
