#pragma once
// A warning beside the key box while Caps Lock is on and the box has the focus: a masked key
// typed in capitals by mistake is a key nobody can repeat.
//
// Where it can, the state is asked of the system: Windows through GetKeyState(VK_CAPITAL), an
// X11 session through XKB's locked modifiers. Qt's own queryKeyboardModifiers() has no Caps
// Lock, so elsewhere (Wayland) it is read from the native modifiers of each key event in the
// box, where both xcb and Wayland give the Lock modifier as bit 1; until a key is pressed
// there, a Wayland session shows no warning.

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <optional>

class Announcer;
class QLabel;
class QLineEdit;

class CapsLockWarning : public QObject {
    // Without Q_OBJECT, tr() would be QObject's and look the words up under "QObject", where
    // the translations do not file them.
    Q_DECLARE_TR_FUNCTIONS(CapsLockWarning)

public:
    // Asks the system; nothing when it cannot be asked.
    using Query = std::function<std::optional<bool>()>;

    // A screen reader hears the warning through announcer as it appears.
    CapsLockWarning(QLineEdit* box, QWidget* window, Announcer* announcer = nullptr);

    bool isShown() const;
    // Whether Caps Lock is on, as the system says or, where it cannot be asked, as the key box's
    // last key event said.
    bool isOn() const;
    // Replaces the system's answer, for a test that cannot press Caps Lock.
    void setQuery(Query query) { ask = std::move(query); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update(std::optional<bool> fromEvent);

    QLineEdit* box;
    QLabel* warning;
    Announcer* announcer;
    Query ask;
    bool lastKnown = false;
};

std::optional<bool> systemCapsLock();
