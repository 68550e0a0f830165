#include "terminalNotices.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

using textRules::CharacterKind;
using textRules::MendKind;

namespace {

// How many distinct characters of one kind a notice names before it gives the rest as a count.
constexpr std::size_t namedPerKind = 12;

// A character as a terminal can show it: itself where it can be seen, its code where it cannot
// (a no-break space, a control character, which could even move the cursor).
QString shown(char32_t character) {
    const bool visible = character > 32 && QChar::isPrint(character) && !QChar::isSpace(character);
    return visible ? QString::fromUcs4(&character, 1)
                   : QStringLiteral("U+%1")
                         .arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'))
                         .toUpper();
}

int asCount(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

} // namespace

QString CommandLine::kindList(const textRules::TextScan& text, bool withLineBreaks) {
    QStringList items;
    for (const textRules::LeftOutGroup& group : text.groups) {
        const int count = asCount(group.count);
        QString words;
        switch (group.kind) {
        case CharacterKind::lineBreak:
            if (!withLineBreaks)
                continue;
            words = tr("%Ln line break(s)", nullptr, count);
            break;
        case CharacterKind::tab:
            words = tr("%Ln tab(s)", nullptr, count);
            break;
        case CharacterKind::accentedLetter:
            words = tr("%Ln accented or special letter(s)", nullptr, count);
            break;
        case CharacterKind::otherLetter:
            words = tr("%Ln letter(s) of other scripts", nullptr, count);
            break;
        case CharacterKind::quotationMark:
            words = tr("%Ln typographic quotation mark(s)", nullptr, count);
            break;
        case CharacterKind::dash:
            words = tr("%Ln dash(es)", nullptr, count);
            break;
        case CharacterKind::space:
            words = tr("%Ln special space(s)", nullptr, count);
            break;
        case CharacterKind::asciiSymbol:
            words = tr("%Ln brace(s), bar(s) or tilde(s)", nullptr, count);
            break;
        case CharacterKind::punctuation:
            words = tr("%Ln punctuation mark(s)", nullptr, count);
            break;
        case CharacterKind::symbol:
            words = tr("%Ln symbol(s) or emoji", nullptr, count);
            break;
        case CharacterKind::control:
            words = tr("%Ln invisible character(s)", nullptr, count);
            break;
        }
        if (group.kind != CharacterKind::lineBreak && group.kind != CharacterKind::tab) {
            QStringList named;
            for (std::size_t index = 0; index < group.characters.size() && index < namedPerKind;
                 ++index)
                named << shown(group.characters[index].character);
            if (group.characters.size() > namedPerKind)
                named << tr("and %Ln more", nullptr,
                            asCount(group.characters.size() - namedPerKind));
            words = tr("%1 (%2)").arg(words, named.join(QLatin1Char(' ')));
        }
        items << words;
    }
    return items.join(tr("; "));
}

QString CommandLine::keyRefused(const textRules::KeyCheck& key) {
    if (key.empty())
        return tr("nothing encrypted: the key is empty, and without a key anyone with this "
                  "program can read the message");
    return tr("nothing encrypted: none of the key's characters is one the cipher uses (the "
              "letters A to z without accents, the digits, the space and the usual "
              "punctuation), so anyone with this program could read the message");
}

QString CommandLine::keyWeakOnDecrypt(const textRules::KeyCheck& key) {
    if (key.usable())
        return QString();
    if (key.empty())
        return tr("warning: the key is empty; decrypted as if with no key");
    return tr("warning: none of the key's characters is one the cipher uses; decrypted as if "
              "with no key");
}

QString CommandLine::keyUnused(const textRules::KeyCheck& key) {
    if (!key.usable() || key.unused == 0)
        return QString();
    return tr("note: %Ln of the key's characters is not one the cipher uses; the key works as if "
              "it were not there",
              nullptr, asCount(key.unused));
}

QString CommandLine::keyFileOpen(const QString& path, unsigned permissions) {
    return tr("warning: the key file %1 is open to other users (permissions %2); make it yours "
              "alone with: chmod 600 %1")
        .arg(path, QStringLiteral("%1").arg(permissions, 4, 8, QLatin1Char('0')));
}

QString CommandLine::guessable(const textRules::KeyStrength& strength) {
    if (!strength.guessable())
        return QString();
    constexpr double minute = 60;
    constexpr double hour = 60 * minute;
    constexpr double day = 24 * hour;
    constexpr double month = 30.44 * day;
    const auto about = [](double value) {
        return static_cast<int>(std::max(1.0, std::round(value)));
    };
    const double seconds = strength.seconds;
    QString when;
    if (seconds < 1)
        when = tr("in an instant");
    else if (seconds < minute)
        when = tr("in about %Ln second(s)", nullptr, about(seconds));
    else if (seconds < hour)
        when = tr("in about %Ln minute(s)", nullptr, about(seconds / minute));
    else if (seconds < day)
        when = tr("in about %Ln hour(s)", nullptr, about(seconds / hour));
    else if (seconds < month)
        when = tr("in about %Ln day(s)", nullptr, about(seconds / day));
    else
        when = tr("in about %Ln month(s)", nullptr, about(seconds / month));
    return tr("warning: this key could be guessed %1 by someone who holds the cyphertext; a "
              "longer key of several unrelated words is far harder to guess")
        .arg(when);
}

QString CommandLine::notText(const QString& name, textRules::FileRefusal refusal) {
    switch (refusal) {
    case textRules::FileRefusal::tooLarge:
        return tr("%1 is larger than %2 MiB, more than a message this program takes; nothing "
                  "written")
            .arg(name)
            .arg(textRules::mostTextFileBytes / (1024 * 1024));
    case textRules::FileRefusal::binary:
        return tr("%1 holds NUL characters, so it is no text (or it is UTF-16 without its "
                  "byte-order mark); nothing written")
            .arg(name);
    case textRules::FileRefusal::notUtf8:
        return tr("%1 is neither UTF-8 nor UTF-16 with a byte-order mark; nothing written")
            .arg(name);
    case textRules::FileRefusal::brokenUtf16:
        return tr("%1 is broken UTF-16, cut off in mid-character; nothing written").arg(name);
    }
    return QString();
}

QString CommandLine::leftOut(const textRules::TextScan& plaintext) {
    if (plaintext.leftOut == 0)
        return QString();
    return tr("note: %Ln character(s) left out, which will not come back at the other end: %1",
              nullptr, asCount(plaintext.leftOut))
        .arg(kindList(plaintext, true));
}

QString CommandLine::foreign(const textRules::TextScan& cyphertext, bool readable) {
    if (cyphertext.foreign() == 0)
        return QString();
    if (readable)
        return tr("note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest "
                  "reads as text",
                  nullptr, asCount(cyphertext.foreign()))
            .arg(kindList(cyphertext, false));
    return tr("warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, "
              "the text is probably garbled, so ask for the cyphertext again",
              nullptr, asCount(cyphertext.foreign()))
        .arg(kindList(cyphertext, false));
}

QString CommandLine::replaced(std::size_t count) {
    if (count == 0)
        return QString();
    return tr("note: %Ln character(s) written in the cipher's plain letters", nullptr,
              asCount(count));
}

QString CommandLine::replaceHint() {
    return tr("hint: --replace writes letters with accents, other scripts and typographic marks "
              "in plain letters instead of leaving them out");
}

QString CommandLine::mended(const std::vector<textRules::Mend>& mends) {
    if (mends.empty())
        return QString();
    // In the order of MendKind: how many characters each kind of mend touched.
    std::size_t counts[7] = {};
    for (const textRules::Mend& mend : mends) {
        std::size_t characters = 1;
        if (mend.kind == MendKind::lostCharacter || mend.kind == MendKind::changedCharacter ||
            mend.kind == MendKind::trimmedSpace)
            characters = std::max<std::size_t>(mend.plaintext.length, 1);
        else if (mend.kind == MendKind::extraCharacter)
            characters = std::max<std::size_t>(mend.cyphertext.length, 1);
        counts[static_cast<int>(mend.kind)] += characters;
    }
    QStringList items;
    for (int kind = 0; kind < 7; ++kind) {
        const int count = asCount(counts[kind]);
        if (count == 0)
            continue;
        switch (static_cast<MendKind>(kind)) {
        case MendKind::typographic:
            items << tr("%Ln typographic quote(s), dash(es) or ellipsis(es) put back as typed",
                        nullptr, count);
            break;
        case MendKind::lostCharacter:
            items << tr("%Ln lost character(s), each shown as %1", nullptr, count)
                         .arg(QChar(textRules::lostMark));
            break;
        case MendKind::extraCharacter:
            items << tr("%Ln added character(s) left out", nullptr, count);
            break;
        case MendKind::changedCharacter:
            items << tr("%Ln changed character(s), each shown as %1", nullptr, count)
                         .arg(QChar(textRules::lostMark));
            break;
        case MendKind::wrappedSpace:
            items << tr("%Ln space(s) that a line wrap took put back", nullptr, count);
            break;
        case MendKind::trimmedSpace:
            items << tr("%Ln trimmed space(s) put back", nullptr, count);
            break;
        case MendKind::replyQuote:
            items << tr("%Ln reply mark(s) left out", nullptr, count);
            break;
        }
    }
    return tr("note: the cyphertext was changed on the way and has been mended in %Ln place(s): "
              "%1; --exact gives the decryption as it stands",
              nullptr, asCount(mends.size()))
        .arg(items.join(tr("; ")));
}

namespace {

// "characters 12 to 40, 70 to 75" of a plaintext, counted from 1.
QString stretchList(const std::vector<textRules::MarkedPlace>& places) {
    QStringList stretches;
    for (const textRules::MarkedPlace& place : places) {
        const qsizetype first = static_cast<qsizetype>(place.plaintext.start) + 1;
        const qsizetype last =
            static_cast<qsizetype>(place.plaintext.start + std::max<std::size_t>(place.plaintext.length, 1));
        stretches << (first == last ? QString::number(first)
                                    : CommandLine::tr("%1 to %2").arg(first).arg(last));
    }
    return stretches.join(CommandLine::tr(", "));
}

} // namespace

QString CommandLine::unreadable(const std::vector<textRules::MarkedPlace>& places,
                                std::size_t fromLine) {
    if (places.empty())
        return QString();
    return tr("warning: the plaintext does not read as text at %Ln stretch(es), characters %1: "
              "they are not the message as sent, so ask for the cyphertext again from its line "
              "%2 on",
              nullptr, asCount(places.size()))
        .arg(stretchList(places))
        .arg(fromLine);
}

QString CommandLine::uncertain(const std::vector<textRules::MarkedPlace>& places) {
    if (places.empty())
        return QString();
    return tr("note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was "
              "lost or added there and its place is not certain",
              nullptr, asCount(places.size()))
        .arg(stretchList(places));
}

QString CommandLine::wrongKey(bool exact) {
    if (!exact)
        return tr("warning: the plaintext reads as random characters, and no mending helped: most "
                  "likely this is not the key the message was encrypted with");
    return tr("warning: the plaintext reads as random characters: most likely this is not the "
              "key the message was encrypted with, or the cyphertext was changed on the way "
              "(leave out --exact to have it mended)");
}

QString CommandLine::seal(textRules::SealState seal, textRules::Reading reading) {
    using textRules::SealState;
    switch (seal) {
    case SealState::none:
        return QString();
    case SealState::whole:
        return tr("note: sealed, and the seal's check holds: this is exactly the message that was "
                  "sealed with this key");
    case SealState::mended:
        return tr("note: the seal's check holds for the mended message: it is exactly the message "
                  "that was sealed");
    case SealState::broken:
        if (reading == textRules::Reading::text)
            return tr("warning: the seal's check does not hold: the message was changed on the "
                      "way, or the key is not the sender's; it reads as text, so most likely it "
                      "was changed: do not trust it");
        return tr("warning: the seal's check does not hold: the message was changed on the way, or "
                  "the key is not the sender's; it does not read as text, so most likely the key "
                  "is not the sender's");
    case SealState::checkLost:
        return tr("warning: the seal's last line, its check, is missing: the message is decrypted, "
                  "but nothing confirms that it is whole");
    case SealState::firstLineLost:
        return tr("warning: this looks like a sealed message whose first line is missing: without "
                  "the indicator on that line it cannot be decrypted");
    }
    return QString();
}

QString CommandLine::sealOption() {
    return tr("With --encrypt: seals the message. A fresh indicator gives it a keystream of its "
              "own, so one key can serve many messages, and a check tells at the other end "
              "whether it arrived whole. The plain cipher still reads it: the key followed by "
              "the indicator, as the key of the lines between the first and the last.");
}

QString CommandLine::sealStatus() {
    return tr("A sealed message is recognised on --decrypt by itself. Exit status 3: its check "
              "does not hold, or its first or last line is missing; the plaintext is written "
              "all the same.");
}

QString CommandLine::nothingToEncrypt() {
    return tr("note: the input holds nothing to encrypt; the cyphertext is empty");
}

QString CommandLine::nothingToDecrypt() {
    return tr("note: the input holds nothing to decrypt; the plaintext is empty");
}
