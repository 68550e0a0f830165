#pragma once
// A notice inside the window: a closable strip across the window's full width, below its
// buttons, for which the window makes room while it shows, so that it lies over nothing. It
// says one thing plainly and goes away when it no longer applies. A screen reader speaks it as
// it appears; Tab reaches its buttons after the window's own controls.

#include <QFrame>

class QLabel;
class QPushButton;
class QPlainTextEdit;
class QScrollArea;
class QToolButton;

class NoticeBanner : public QFrame {
    Q_OBJECT

public:
    enum class Kind { information, warning };

    explicit NoticeBanner(QWidget* window);

    // Shows text and tells a screen reader. A change to any of subjects, the boxes it speaks of
    // (text boxes or the key's line box), makes it go away.
    void showNotice(const QString& text, Kind kind, const QList<QWidget*>& subjects);
    // Offers, while the notice shows, a button that does what it offers (empty text: none).
    void offer(const QString& text);
    void dismiss();
    bool isShown() const { return shown; }
    // Its buttons in the order Tab reaches them: the offer, then the close button.
    QList<QWidget*> tabStops() const;
    // The height that shows all of the text at width. Given less, the text scrolls.
    int neededHeight(int width) const;

signals:
    // It appeared or went away: the window makes room for it or takes the room back.
    void shownChanged();
    // A click on it asks to be led to what it speaks of.
    void activated();
    // Its offer was taken.
    void offerTaken();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintColours();
    void forgetSubjects();
    void placeChildren();
    // The width its text has within a notice of width.
    int textWidth(int width) const;

    QLabel* message;
    QScrollArea* scroller;
    QToolButton* closeButton;
    QPushButton* offerButton;
    QList<QMetaObject::Connection> editedConnections;
    Kind shownKind = Kind::information;
    bool colouring = false;
    bool shown = false;
};
