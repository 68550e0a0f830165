#include "qtOptions.h"

#include <array>
#include <string_view>

namespace commandLine {

namespace {

// What QGuiApplication, QApplication and the X11 and Windows platforms read from the arguments
// of a release build (Qt 6's documentation of QGuiApplication and QApplication, and their
// start-up code): with a value as the next argument,
constexpr std::array optionsWithValue = {
    std::string_view("platform"),
    std::string_view("platformpluginpath"),
    std::string_view("platformtheme"),
    std::string_view("plugin"),
    std::string_view("qwindowgeometry"),
    std::string_view("geometry"),
    std::string_view("qwindowtitle"),
    std::string_view("title"),
    std::string_view("qwindowicon"),
    std::string_view("icon"),
    std::string_view("session"),
    std::string_view("display"),
    std::string_view("name"),
    std::string_view("style"),
    std::string_view("stylesheet"),
    std::string_view("qmljsdebugger"),
};
// and alone.
constexpr std::array optionsAlone = {
    std::string_view("reverse"), std::string_view("widgetcount"), std::string_view("testability"),
    std::string_view("nograb"),  std::string_view("dograb"),
};
// Those of the first kind that also take their value after '=' (-style=Fusion).
constexpr std::array optionsWithEquals = {
    std::string_view("style"),
    std::string_view("stylesheet"),
    std::string_view("qmljsdebugger"),
};

template <std::size_t size>
bool among(const std::array<std::string_view, size>& names, const QString& word) {
    for (const std::string_view name : names)
        if (word == QLatin1String(name.data(), static_cast<qsizetype>(name.size())))
            return true;
    return false;
}

} // namespace

QStringList withoutQtOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (index == 0 || !argument.startsWith(QLatin1Char('-')) ||
            argument == QLatin1String("-")) {
            kept << argument;
            continue;
        }
        // After "--" everything is an argument, never an option of either.
        if (argument == QLatin1String("--")) {
            kept << arguments.mid(index);
            break;
        }
        QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        if (equals > 0 && among(optionsWithEquals, word.left(equals)))
            continue;
        if (among(optionsAlone, word))
            continue;
        if (among(optionsWithValue, word)) {
            ++index;
            continue;
        }
        kept << argument;
    }
    return kept;
}

} // namespace commandLine
