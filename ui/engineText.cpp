/*
 * Reduces a text to the bytes from space (32) to z (122), and counts and names what was dropped so
 * that a notice can tell the user. One pass fills an EngineText with both the kept bytes and the
 * counts; the two notice functions only read those counts. Line breaks count as left out but not
 * as foreign, so a cyphertext broken into lines raises no foreign notice.
 */
#include "engineText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// How many distinct other characters a notice names before it says there were more.
constexpr qsizetype namedOthers = 5;

// Free functions have no class to give tr() a context, so it is named here; under another name the
// lookup would miss and the English would show.
QString tr(const char* text) {
    return QCoreApplication::translate("frmVeldramo", text);
}

// A character as a notice shows it: itself where it can be seen, its code where it cannot
// (a no-break space, a control character).
QString shown(char32_t character) {
    // A no-break space, 0xA0, is padded to four digits and comes out as U+00A0.
    const QString text = QString::fromUcs4(&character, 1);
    const bool visible = character > 32 && QChar::isPrint(character) && !QChar::isSpace(character);
    return visible ? text
                   : QStringLiteral("U+%1")
                         .arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'))
                         .toUpper();
}

// "a line break, 2 tabs, é, {"
QString leftOutList(const EngineText& text, bool withLineBreaks) {
    QStringList items;
    if (withLineBreaks && text.lineBreaks > 0)
        items << (text.lineBreaks == 1 ? tr("a line break")
                                       : tr("%1 line breaks").arg(text.lineBreaks));
    if (text.tabs > 0)
        items << (text.tabs == 1 ? tr("a tab") : tr("%1 tabs").arg(text.tabs));
    for (const char32_t character : text.others)
        items << shown(character);
    if (text.moreOthers)
        items << tr("and others");
    return items.join(QStringLiteral(", "));
}

} // namespace

EngineText engineText(const QString& text) {
    EngineText result;
    result.bytes.resize(static_cast<std::size_t>(text.size()));
    // Each unit yields at most one byte, so a buffer of the text's size cannot overflow; the last
    // resize cuts off the unused end.
    char* kept = result.bytes.data();
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    qsizetype characters = 0; // characters read so far, a surrogate pair counting once

    for (qsizetype index = 0; index < size; ++index) {
        const char16_t unit = units[index];
        ++characters;
        if (unit >= 32 && unit <= 122) {
            *kept++ = static_cast<char>(unit);
            continue;
        }

        ++result.leftOut;
        if (unit == u'\n' || unit == u'\r') {
            ++result.lineBreaks;
            // CR LF is one line break but two characters: in "a", CR, LF, tab, the tab is
            // character 4 while leftOut is 2.
            if (unit == u'\r' && index + 1 < size && units[index + 1] == u'\n') {
                ++index;
                ++characters;
            }
            continue;
        }
        ++result.foreign;
        // Positions start at 1, so 0 means none found yet.
        if (result.firstForeign == 0)
            result.firstForeign = characters;
        if (unit == u'\t') {
            ++result.tabs;
            continue;
        }
        // A surrogate without its partner stays as it is and is listed by its code.
        char32_t character = unit;
        if (QChar::isHighSurrogate(unit) && index + 1 < size &&
            QChar::isLowSurrogate(units[index + 1]))
            character = QChar::surrogateToUcs4(unit, units[++index]);
        if (!result.others.contains(character)) {
            // Only a sixth distinct character sets moreOthers; repeats of a listed one do not.
            if (result.others.size() < namedOthers)
                result.others << character;
            else
                result.moreOthers = true;
        }
    }
    result.bytes.resize(static_cast<std::size_t>(kept - result.bytes.data()));
    return result;
}

QString leftOutNotice(const EngineText& plaintext) {
    if (plaintext.leftOut == 0)
        return QString();
    const QString list = leftOutList(plaintext, true);
    if (plaintext.leftOut == 1)
        return tr("1 character left out: %1").arg(list);
    return tr("%1 characters left out: %2").arg(QString::number(plaintext.leftOut), list);
}

QString foreignNotice(const EngineText& cyphertext) {
    if (cyphertext.foreign == 0)
        return QString();
    // Line breaks stay out of the list because foreign does not count them.
    const QString list = leftOutList(cyphertext, false);
    if (cyphertext.foreign == 1)
        return tr("1 character that no cyphertext holds: %1 (character %2). The text after it "
                  "is probably garbled; ask for the cyphertext again.")
            .arg(list, QString::number(cyphertext.firstForeign));
    return tr("%1 characters that no cyphertext holds: %2 (the first is character %3). The "
              "text after it is probably garbled; ask for the cyphertext again.")
        .arg(QString::number(cyphertext.foreign), list, QString::number(cyphertext.firstForeign));
}
