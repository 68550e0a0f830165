#pragma once
// A notice inside the window: a closable banner laid over the lower edge of the box it speaks
// of, that says one thing and goes away when it no longer applies. It moves and resizes
// nothing, and takes no place in the tab order.

#include <QFrame>

class QLabel;
class QToolButton;

class NoticeBanner : public QFrame {
    Q_OBJECT

public:
    enum class Kind { information, warning };

    explicit NoticeBanner(QWidget* window);

    // Shows text over the lower edge of box, which must be a child of the same window, and
    // tells a screen reader. The notice goes away when box is edited.
    void showOver(QWidget* box, const QString& text, Kind kind);
    void dismiss();

protected:
    void changeEvent(QEvent* event) override;

private:
    void paintColours();
    void place();

    QLabel* message;
    QToolButton* closeButton;
    QWidget* subject = nullptr;
    QMetaObject::Connection editedConnection;
    Kind shownKind = Kind::information;
    bool colouring = false;
};
