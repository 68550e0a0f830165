#include "translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<QTranslator>> installed;

void install(std::unique_ptr<QTranslator> translator) {
    QCoreApplication::installTranslator(translator.get());
    installed.push_back(std::move(translator));
}

} // namespace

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
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(locale.textDirection());
}
