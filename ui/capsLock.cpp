#include "capsLock.h"

#include "announcer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// The Lock modifier in the native modifiers of xcb's and Wayland's key events.
constexpr quint32 nativeLock = 0x2;

} // namespace

CapsLockWarning::CapsLockWarning(QLineEdit* keyBox, QWidget* window, Announcer* spoken)
    : QObject(window), box(keyBox), warning(new QLabel(tr("Caps Lock is on"), window)),
      announcer(spoken), ask(systemCapsLock) {
    setObjectName("capsLock");
    warning->setObjectName("capsLockWarning");
    warning->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QPalette palette = warning->palette();
    palette.setColor(QPalette::WindowText, QColor(0xb0, 0x30, 0x00));
    warning->setPalette(palette);
    QFont font = warning->font();
    font.setBold(true);
    warning->setFont(font);
    warning->hide();
    box->installEventFilter(this);
}

bool CapsLockWarning::isShown() const {
    return !warning->isHidden();
}

bool CapsLockWarning::isOn() const {
    const std::optional<bool> asked = ask ? ask() : std::nullopt;
    return asked ? *asked : lastKnown;
}

bool CapsLockWarning::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Show:
    case QEvent::Hide:
        update(std::nullopt);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        update((key->nativeModifiers() & nativeLock) != 0);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CapsLockWarning::update(std::optional<bool> fromEvent) {
    // The system's answer where there is one; a key event's report where there is none.
    const std::optional<bool> asked = ask ? ask() : std::nullopt;
    if (asked)
        lastKnown = *asked;
    else if (fromEvent)
        lastKnown = *fromEvent;
    const bool show = lastKnown && box->hasFocus() && box->isVisible();
    if (show) {
        // Just below the key box, against its right edge, in the gap above the captions.
        const QRect keyBox = box->geometry();
        const int height = warning->sizeHint().height();
        warning->setGeometry(keyBox.left(), keyBox.bottom() + 1, keyBox.width(), height);
        warning->raise();
    }
    const bool appears = show && warning->isHidden();
    warning->setVisible(show);
    if (appears && announcer)
        announcer->say(warning->text());
}

// Last in the file: X11's headers define FocusIn, KeyPress and the like as macros, which
// would break QEvent's names above.
#ifdef Q_OS_WIN
#include <windows.h>
#elif QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

std::optional<bool> systemCapsLock() {
#ifdef Q_OS_WIN
    return (GetKeyState(VK_CAPITAL) & 1) != 0;
#elif QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return std::nullopt;
    return (state.locked_mods & LockMask) != 0;
#else
    return std::nullopt;
#endif
}
