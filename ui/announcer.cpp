#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// The announcer shows to a screen reader as a status bar, its one child as a notification.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    if (className == QLatin1String("QWidget") &&
        object->objectName() == QLatin1String("announcement") &&
        qobject_cast<Announcer*>(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* window)
    : QWidget(window), notification(new QWidget(this)), words(new QLabel(notification)) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName("announcer");
    notification->setObjectName("announcement");
    words->setObjectName("announcementText");
    words->setTextFormat(Qt::PlainText);
    hide();
}

void Announcer::say(const QString& text) {
    if (text.isEmpty())
        return;
    // The label's new name reaches the bridge first, so that a client that kept the old one
    // reads the new.
    words->setText(text);
    words->setAccessibleName(text);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString Announcer::lastSaid() const {
    return words->text();
}
