#include "formLayout.h"

#include "noticeBanner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The form is drawn in twips, 15 to a logical pixel (312 x 255 pixels at 96 dpi).
constexpr double twipsPerPixel = 15.0;
constexpr int clientWidthTwips = 4680;
// The margin at the form's edges, also between the buttons and a notice.
constexpr int marginTwips = 240;

// The rows, top to bottom: the key with its caption, the boxes' captions, the boxes, the
// buttons, and the Seal check box in a row of its own under Encrypt.
enum class Row { key, caption, box, button, seal };
struct RowTwips {
    int top;
    int height;
};
constexpr RowTwips rowTwips[] = {
    {240, 285},   // key
    {840, 255},   // caption
    {1320, 1695}, // box
    {3240, 375},  // button
    {3720, 255},  // seal
};
constexpr int rowCount = static_cast<int>(std::size(rowTwips));
// Below the last row, the room that the form had under its buttons, 3825 - 3615 twips.
constexpr int bottomGapTwips = 210;

constexpr RowTwips twipsOf(Row row) {
    return rowTwips[static_cast<int>(row)];
}
// The room above a row, from the top edge or from the foot of the row before it.
constexpr int gapAboveTwips(int row) {
    return row == 0 ? rowTwips[0].top
                    : rowTwips[row].top - (rowTwips[row - 1].top + rowTwips[row - 1].height);
}

struct ColumnTwips {
    int left;
    int width;
};
// The key's caption, then the key box to the right margin; below them the two columns of the
// captions, boxes and buttons, plaintext on the left and cyphertext on the right.
constexpr ColumnTwips keyCaptionColumn{240, 375};
constexpr ColumnTwips keyBoxColumn{840, 3495};
constexpr ColumnTwips leftColumn{240, 1935};
constexpr ColumnTwips rightColumn{2400, 1935};

// A box keeps room for this many lines of text, however small the screen.
constexpr int fewestBoxLines = 3;

// A control's place: its column, the row it stands in, and the row whose height it takes (the
// key's caption stands in the key's row but is as tall as the other captions).
struct Placement {
    const char* name;
    ColumnTwips column;
    Row row;
    Row heightOf;
};

// One of the form's controls, by its name.
template <class Widget = QWidget> Widget* control(const QWidget* window, const char* name) {
    return window->findChild<Widget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

} // namespace

FormLayout::FormLayout(QWidget* form) : window(form) {}

void FormLayout::placeControls() {
    const Placement placements[] = {
        {"Label1", keyCaptionColumn, Row::key, Row::caption},
        {"txtKey", keyBoxColumn, Row::key, Row::key},
        {"Label2", leftColumn, Row::caption, Row::caption},
        {"Label3", rightColumn, Row::caption, Row::caption},
        {"txtPlain", leftColumn, Row::box, Row::box},
        {"txtCypher", rightColumn, Row::box, Row::box},
        {"cmdEncrypt", leftColumn, Row::button, Row::button},
        {"cmdDecrypt", rightColumn, Row::button, Row::button},
        {"chkSeal", leftColumn, Row::seal, Row::seal},
    };

    // Where the default font needs more room than the twips give (a caption, the key box's
    // line of text), the whole layout grows by the same factor, so nothing is clipped and
    // the proportions stay.
    double neededAcross = 0;
    double neededDown = 0;
    // What the two columns need across: their captions and buttons.
    double columnsNeedAcross = 0;
    // The few whose own needs the layout asks for.
    QWidget* const Label1 = control(window, "Label1");
    QWidget* const txtKey = control(window, "txtKey");
    QWidget* const Label2 = control(window, "Label2");
    auto* const txtPlain = control<QPlainTextEdit>(window, "txtPlain");
    QWidget* const cmdEncrypt = control(window, "cmdEncrypt");
    QWidget* const chkSeal = control(window, "chkSeal");
    auto* const notice = control<NoticeBanner>(window, "notice");
    QWidget* placed[std::size(placements)];
    for (std::size_t index = 0; index < std::size(placements); ++index)
        placed[index] = control(window, placements[index].name);
    for (std::size_t index = 0; index < std::size(placements); ++index) {
        const Placement& placement = placements[index];
        if (placement.row == Row::box)
            continue;
        const QSize needed = placed[index]->sizeHint();
        const double across = needed.width() * twipsPerPixel / placement.column.width;
        neededAcross = std::max(neededAcross, across);
        if (placement.row != Row::key)
            columnsNeedAcross = std::max(columnsNeedAcross, across);
        neededDown = std::max(neededDown,
                              needed.height() * twipsPerPixel / twipsOf(placement.heightOf).height);
    }
    const double scale = std::max({1.0, neededAcross, neededDown});

    // The whole window, title bar and frame included, stays within the screen's free area.
    // Across, the layout grows no more than the screen allows, but never so little that a
    // caption or a button is cut; the key's caption then takes its room from the key box.
    // Down, the boxes give up height first, keeping room for a few lines.
    const QRect available = window->screen()->availableGeometry();
    const bool framed = window->isVisible() && window->frameGeometry().height() > window->height();
    const QSize frame = framed
                            ? window->frameGeometry().size() - window->size()
                            : QSize(2 * window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth),
                                    2 * window->fontMetrics().height() + 8);
    double across = scale;
    const double fitsAcross =
        (available.width() - frame.width()) * twipsPerPixel / clientWidthTwips;
    if (across > fitsAcross)
        across = std::max(columnsNeedAcross, fitsAcross);
    const auto x = [across](int twips) {
        return static_cast<int>(std::lround(twips * across / twipsPerPixel));
    };
    const auto y = [scale](int twips) {
        return static_cast<int>(std::lround(twips * scale / twipsPerPixel));
    };

    // Down, the rows as the twips give them. Where the window would be too tall for the
    // screen, the boxes give up height first, keeping room for a few lines; then the gaps
    // between the rows narrow; then the key row, the captions and the buttons come down to
    // what their text needs, never less.
    const int room = available.height() - frame.height();
    const int fewestBoxPixels =
        fewestBoxLines * txtPlain->fontMetrics().lineSpacing() + 2 * txtPlain->frameWidth() + 8;
    const int margin = y(marginTwips);
    // The notice lies under the buttons, from the left edge of the one to the right edge of the
    // other.
    const int noticeWidth = x(rightColumn.left) + x(rightColumn.width) - x(marginTwips);
    const bool noticeShown = notice->isShown();
    int noticeHeight = noticeShown ? notice->neededHeight(noticeWidth) : 0;
    int heights[rowCount];
    for (int row = 0; row < rowCount; ++row)
        heights[row] = y(rowTwips[row].height);
    int& keyHeight = heights[static_cast<int>(Row::key)];
    int& captionHeight = heights[static_cast<int>(Row::caption)];
    int& boxHeight = heights[static_cast<int>(Row::box)];
    int& buttonHeight = heights[static_cast<int>(Row::button)];
    int& sealHeight = heights[static_cast<int>(Row::seal)];
    // The gap above each row, and below the last.
    int gaps[rowCount + 1];
    for (int row = 0; row < rowCount; ++row)
        gaps[row] = y(gapAboveTwips(row));
    gaps[rowCount] = y(bottomGapTwips);
    const auto total = [&] {
        int sum = 0;
        for (const int height : heights)
            sum += height;
        for (const int gap : gaps)
            sum += gap;
        return sum + (noticeShown ? noticeHeight + margin : 0);
    };
    if (total() > room)
        boxHeight = std::max(fewestBoxPixels, boxHeight - (total() - room));
    if (total() > room) {
        const int excess = total() - room;
        int gapSum = 0;
        for (const int gap : gaps)
            gapSum += gap;
        const double keep = std::max(0.2, 1.0 - static_cast<double>(excess) / std::max(1, gapSum));
        for (int& gap : gaps)
            gap = static_cast<int>(gap * keep);
    }
    if (total() > room) {
        keyHeight = std::min(keyHeight, txtKey->sizeHint().height());
        captionHeight = std::min(
            captionHeight, std::max(Label2->sizeHint().height(), Label1->sizeHint().height()));
        buttonHeight = std::min(buttonHeight, cmdEncrypt->sizeHint().height());
        sealHeight = std::min(sealHeight, chkSeal->sizeHint().height());
    }
    // What still does not fit comes off the notice, down to two lines of its text.
    if (noticeShown && total() > room) {
        const int fewestNoticePixels = 2 * window->fontMetrics().lineSpacing() + 12;
        noticeHeight = std::max(fewestNoticePixels, noticeHeight - (total() - room));
    }

    int tops[rowCount];
    for (int row = 0, top = 0; row < rowCount; ++row) {
        top += gaps[row];
        tops[row] = top;
        top += heights[row];
    }
    for (std::size_t index = 0; index < std::size(placements); ++index) {
        const Placement& placement = placements[index];
        placed[index]->setGeometry(x(placement.column.left), tops[static_cast<int>(placement.row)],
                                   x(placement.column.width),
                                   heights[static_cast<int>(placement.heightOf)]);
    }
    // The key's caption whole, the key box beside it to the same right edge.
    const QRect keyBox = txtKey->geometry();
    const int captionWidth = std::max(Label1->width(), Label1->sizeHint().width());
    Label1->resize(captionWidth, Label1->height());
    const int keyLeft =
        std::max(keyBox.left(), Label1->geometry().right() + 1 + x(marginTwips) / 2);
    txtKey->setGeometry(keyLeft, keyBox.top(), keyBox.right() + 1 - keyLeft, keyBox.height());
    const int sealBottom = tops[static_cast<int>(Row::seal)] + sealHeight;
    if (noticeShown)
        notice->setGeometry(x(marginTwips), sealBottom + margin, noticeWidth, noticeHeight);
    // The twips place the controls for a left-to-right reader; a right-to-left one reads the
    // window from its right edge, so every control moves to the mirror image of its place.
    const int clientWidth = x(clientWidthTwips);
    if (window->layoutDirection() == Qt::RightToLeft) {
        const auto mirror = [clientWidth](QWidget* widget) {
            QRect place = widget->geometry();
            place.moveLeft(clientWidth - place.right() - 1);
            widget->setGeometry(place);
        };
        for (QWidget* widget : placed)
            mirror(widget);
        mirror(notice);
    }
    window->setFixedSize(clientWidth, total());
}

void FormLayout::keepOnScreen() {
    if (!window->isVisible())
        return;
    // Grown by a notice, the window may reach past the screen's foot; it moves up so that all
    // of it can be seen, title bar first.
    const QRect available = window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    if (frame.top() < available.top())
        frame.moveTop(available.top());
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.left() < available.left())
        frame.moveLeft(available.left());
    if (frame.topLeft() != window->frameGeometry().topLeft())
        window->move(frame.topLeft());
}
