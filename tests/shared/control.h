#pragma once
// The window's control of the given name and type, as the GUI tests find every control: a
// missing one ends the test at once, naming it, rather than failing later on a null pointer.

#include <QWidget>

#include <QtGlobal>

template <class Widget> Widget* control(const QWidget& window, const char* name) {
    Widget* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control %s in the window", name);
    return widget;
}
