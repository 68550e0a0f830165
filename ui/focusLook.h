#pragma once
// Where the focus is, as every box shows it. Qt's styles draw a focused line box's frame in the
// accent colour but leave a multi-line box's frame as it is (Fusion and Windows alike), so
// between the plaintext and the cyphertext box only the cursor, blinking or stopped, tells which
// one typing goes to; here the style's focus frame (QFocusFrame, drawn by the style) rings the
// focused box. And a selection in a box that has lost the focus is drawn in the palette's
// inactive highlight, which most palettes leave equal to the active one; here it is a paler
// tint, so that a selection left behind does not read as the place where typing goes.

#include <QObject>

#include <vector>

class QFocusFrame;
class QWidget;

class FocusLook : public QObject {
public:
    explicit FocusLook(QWidget* window);

    // Gives box the focus ring while it has the focus, and a selection that looks inactive
    // without it.
    void watch(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* now);
    static void paintInactiveSelection(QWidget* box);

    QFocusFrame* ring;
    std::vector<QWidget*> boxes;
    bool painting = false;
};
