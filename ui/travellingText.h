#pragma once
// A text box that says when its text leaves it: copied, cut, dragged out or selected (which
// on X11 offers it to every program as the primary selection). The cyphertext box tells the
// key-reuse watch so, since a cyphertext that has left may be on its way. Still a plain box
// to everything else (no meta-object of its own), as the plaintext's secret box is.

#include <QPlainTextEdit>

#include <functional>

class QMimeData;

class TravellingTextEdit : public QPlainTextEdit {
public:
    explicit TravellingTextEdit(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

    // Called whenever some of the text is offered outside the box.
    std::function<void()> textLeft;

protected:
    // Qt's one way out for a box's text: the clipboard, the selection and a drag all take
    // what this gives.
    QMimeData* createMimeDataFromSelection() const override;
};
