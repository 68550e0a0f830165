#include "focusLook.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace {

QColor mixed(const QColor& one, const QColor& other, double share) {
    return QColor::fromRgbF(static_cast<float>(one.redF() * (1 - share) + other.redF() * share),
                            static_cast<float>(one.greenF() * (1 - share) + other.greenF() * share),
                            static_cast<float>(one.blueF() * (1 - share) + other.blueF() * share));
}

} // namespace

FocusLook::FocusLook(QWidget* window) : QObject(window), ring(new QFocusFrame(window)) {
    setObjectName("focusLook");
    ring->setObjectName("focusRing");
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusChanged(now); });
}

void FocusLook::watch(QWidget* box) {
    boxes.push_back(box);
    paintInactiveSelection(box);
    box->installEventFilter(this);
}

bool FocusLook::eventFilter(QObject* watched, QEvent* event) {
    // A new palette (a dark theme switched on) gets its own inactive tint; the box's own palette
    // change, made here, is not taken for one.
    if ((event->type() == QEvent::ApplicationPaletteChange ||
         event->type() == QEvent::PaletteChange) &&
        !painting) {
        painting = true;
        paintInactiveSelection(static_cast<QWidget*>(watched));
        painting = false;
    }
    return QObject::eventFilter(watched, event);
}

void FocusLook::focusChanged(QWidget* now) {
    // A box's viewport or a line box's button may hold the focus for it.
    QWidget* box = nullptr;
    for (QWidget* each : boxes)
        if (now && (now == each || each->isAncestorOf(now)))
            box = each;
    ring->setWidget(box);
}

void FocusLook::paintInactiveSelection(QWidget* box) {
    QPalette palette = box->palette();
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    // Halfway to the box's background, with the box's own text on it, reads in light and dark
    // palettes alike.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, mixed(base, highlight, 0.35));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::Text));
    box->setPalette(palette);
}
