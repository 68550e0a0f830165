#pragma once
// The window's words in the user's language: the program's own translations and Qt's (the
// context menus), both carried inside the program so that Windows has them too.

#include <QLocale>

// Installs the translations for locale on the application, in place of any installed before.
// English is always there beneath, for its plural forms; a language the program does not
// speak falls back to it. Lays the window out right to left for a language written so.
void installTranslations(const QLocale& locale);
