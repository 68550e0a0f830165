#include "translations.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <QVariant>

#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<QTranslator>> installed;

void install(std::unique_ptr<QTranslator> translator) {
    if (QCoreApplication::installTranslator(translator.get()))
        installed.push_back(std::move(translator));
}

} // namespace

std::string writerLanguage() {
    // The first of the user's languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), as the
    // translations are chosen, even where the program does not speak it: a Dane reads English
    // but writes Aalborg.
    const QStringList languages = QLocale().uiLanguages();
    return languages.isEmpty() ? std::string() : languages.front().toStdString();
}

void installTranslations(const QLocale& locale) {
    for (const std::unique_ptr<QTranslator>& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    // Numbers in the words (%Ln) are written as the language writes them.
    QLocale::setDefault(locale);

    // The English texts with their plural forms ("1 character", "2 characters").
    auto english = std::make_unique<QTranslator>();
    if (english->load(QStringLiteral(":/i18n/veldramo_en.qm")))
        install(std::move(english));
    // Installed later, so looked up first.
    for (const char* name : {"qtbase", "veldramo"}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(locale, QString::fromLatin1(name), QStringLiteral("_"),
                             QStringLiteral(":/i18n")) &&
            translator->language() != QLatin1String("en"))
            install(std::move(translator));
    }
    // Set through QGuiApplication's property, so that a face of Qt Core alone (the command
    // line) needs no Qt Gui for it; a QCoreApplication has no such property and keeps none.
    if (QCoreApplication* application = QCoreApplication::instance();
        application && application->inherits("QGuiApplication"))
        application->setProperty("layoutDirection", QVariant::fromValue(locale.textDirection()));
}
