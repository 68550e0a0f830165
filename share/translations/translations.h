#pragma once
// The program's words in the user's language, for every face built on Qt: its own
// translations and Qt's (the context menus, the option parser's errors), both carried inside
// the program so that Windows has them too.

#include <QLocale>

#include <string>

// Installs the translations for locale on the application, in place of any installed before.
// English is always there beneath, for its plural forms; a language the program does not
// speak falls back to it. Under a GUI application, lays it out right to left for a language
// written so.
void installTranslations(const QLocale& locale);

// The language the user writes in, as the plain forms of a replacement follow it: the first of
// the locale's languages, a BCP 47 tag ("de-DE"). Every face asks it here, so that all replace
// alike under one locale.
std::string writerLanguage();
