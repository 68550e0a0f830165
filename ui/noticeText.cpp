#include "noticeText.h"

#include "replacement.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using textRules::CharacterKind;

namespace {

// How many distinct characters of one kind a notice names before it gives the rest as a count.
constexpr std::size_t namedPerKind = 24;

// A character as a notice shows it: itself where it can be seen, its code where it cannot
// (a no-break space, a control character).
QString shown(char32_t character) {
    const QString text = QString::fromUcs4(&character, 1);
    const bool visible = character > 32 && QChar::isPrint(character) && !QChar::isSpace(character);
    return visible ? text
                   : QStringLiteral("U+%1")
                         .arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'))
                         .toUpper();
}

int asCount(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

} // namespace

QString NoticeText::kindList(const textRules::TextScan& text, bool withLineBreaks) {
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
            words = tr("%Ln quotation mark(s)", nullptr, count);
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
        // Line breaks and tabs say all there is to say by their name.
        if (group.kind != CharacterKind::lineBreak && group.kind != CharacterKind::tab) {
            QStringList named;
            for (std::size_t index = 0; index < group.characters.size() && index < namedPerKind;
                 ++index)
                named << shown(group.characters[index].character);
            if (group.characters.size() > namedPerKind)
                named << tr("and %Ln more", nullptr,
                            asCount(group.characters.size() - namedPerKind));
            // No-break spaces keep a list on one line, and an isolate keeps its own direction
            // inside the sentence: Cyrillic letters in an Arabic notice read left to right.
            words = tr("%1 (%2)").arg(words, QChar(0x2068) + named.join(QChar(0x00A0)) +
                                                 QChar(0x2069));
        }
        items << words;
    }
    return items.join(tr("; "));
}

QString NoticeText::keyRefused(const textRules::KeyCheck& key) {
    if (key.empty())
        return tr("Nothing was encrypted: the key is empty. Without a key, anyone with this "
                  "program can read the message. Type a key first.");
    return tr("Nothing was encrypted: none of the key's characters is one the cipher uses (the "
              "letters A to z without accents, the digits, the space and the usual punctuation), "
              "so it would key nothing and anyone with this program could read the message.");
}

QString NoticeText::keyEmptyOnDecrypt(const textRules::KeyCheck& key) {
    if (key.usable())
        return QString();
    if (key.empty())
        return tr("The key is empty: decrypted as if with no key.");
    return tr("None of the key's characters is one the cipher uses: decrypted as if with no key.");
}

QString NoticeText::keyUnused(const textRules::KeyCheck& key) {
    if (!key.usable() || key.unused == 0)
        return QString();
    return tr("%Ln of the key's characters is not one the cipher uses; the key works as if it "
              "were not there.",
              nullptr, asCount(key.unused));
}

QString NoticeText::keyReused(textRules::KeyReuse reuse) {
    if (reuse != textRules::KeyReuse::otherMessage)
        return QString();
    return tr("This key has already encrypted a different message. Anyone who holds both "
              "cyphertexts can read both messages. Use a key for one message only: vary it in "
              "a way both sides know, for example by adding the date or a message number.");
}

QString NoticeText::keyGuessable(const textRules::KeyStrength& strength) {
    if (!strength.guessable())
        return QString();
    return tr("This key could be guessed %1 by someone who holds the cyphertext. A longer key "
              "of several unrelated words is far harder to guess.")
        .arg(guessTime(strength.seconds));
}

QString NoticeText::guessTime(double seconds) {
    constexpr double minute = 60;
    constexpr double hour = 60 * minute;
    constexpr double day = 24 * hour;
    constexpr double month = 30.44 * day;
    constexpr double year = 365.25 * day;
    const auto about = [](double value) {
        return static_cast<int>(std::max(1.0, std::round(value)));
    };
    if (seconds < 1)
        return tr("in an instant");
    if (seconds < minute)
        return tr("in about %Ln second(s)", nullptr, about(seconds));
    if (seconds < hour)
        return tr("in about %Ln minute(s)", nullptr, about(seconds / minute));
    if (seconds < day)
        return tr("in about %Ln hour(s)", nullptr, about(seconds / hour));
    if (seconds < month)
        return tr("in about %Ln day(s)", nullptr, about(seconds / day));
    if (seconds < year)
        return tr("in about %Ln month(s)", nullptr, about(seconds / month));
    return tr("in about %Ln year(s)", nullptr, about(seconds / year));
}

QString NoticeText::leftOut(const textRules::TextScan& plaintext) {
    if (plaintext.leftOut == 0)
        return QString();
    return tr("%Ln character(s) left out, which will not come back at the other end: %1.", nullptr,
              asCount(plaintext.leftOut))
        .arg(kindList(plaintext, true));
}

QString NoticeText::foreign(const textRules::TextScan& cyphertext, bool readable) {
    if (cyphertext.foreign() == 0)
        return QString();
    if (readable)
        return tr("%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest "
                  "reads as text.",
                  nullptr, asCount(cyphertext.foreign()))
            .arg(kindList(cyphertext, false));
    return tr("%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text "
              "is probably garbled; ask for the cyphertext again.",
              nullptr, asCount(cyphertext.foreign()))
        .arg(kindList(cyphertext, false));
}

QString NoticeText::leadHint(const QString& shortcut) {
    return tr("They are highlighted in the box; click here or press %1 to go to the first.")
        .arg(shortcut);
}

QString NoticeText::mended(const std::vector<textRules::Mend>& mends) {
    if (mends.empty())
        return QString();
    // In the order of MendKind.
    int counts[7] = {};
    for (const textRules::Mend& mend : mends)
        ++counts[static_cast<int>(mend.kind)];
    QStringList items;
    for (int kind = 0; kind < 7; ++kind)
        if (counts[kind] > 0)
            items << mendWords(static_cast<textRules::MendKind>(kind), counts[kind]);
    return tr("The cyphertext was changed on the way and has been mended in %Ln place(s): %1. "
              "Ctrl+Z in the plaintext gives the decryption unmended.",
              nullptr, asCount(mends.size()))
        .arg(items.join(tr("; ")));
}

QString NoticeText::mendWords(textRules::MendKind kind, int count) {
    const QString mark = QString(QChar(textRules::lostMark));
    using textRules::MendKind;
    switch (kind) {
    case MendKind::typographic:
        return tr("%Ln typographic quote, dash or ellipsis read as what it replaced", nullptr,
                  count);
    case MendKind::lostCharacter:
        return tr("%Ln place(s) where characters were lost, shown as %1", nullptr, count).arg(mark);
    case MendKind::extraCharacter:
        return tr("%Ln added character(s) left out", nullptr, count);
    case MendKind::changedCharacter:
        return tr("%Ln changed character(s), shown as %1", nullptr, count).arg(mark);
    case MendKind::wrappedSpace:
        return tr("%Ln space(s) that a line break took put back", nullptr, count);
    case MendKind::trimmedSpace:
        return tr("%Ln trimmed space(s) put back", nullptr, count);
    case MendKind::replyQuote:
        break;
    }
    return tr("%Ln reply quote mark(s) left out", nullptr, count);
}

QString NoticeText::unreadable(std::size_t stretches, std::size_t fromLine) {
    if (stretches == 0)
        return QString();
    return tr("%Ln stretch(es) of the plaintext do not read as text and are highlighted in the "
              "cyphertext: they are not the message as sent. Ask for the cyphertext again from "
              "its line %1 on.",
              nullptr, asCount(stretches))
        .arg(fromLine);
}

QString NoticeText::uncertain(std::size_t places) {
    if (places == 0)
        return QString();
    return tr("In %Ln place(s) a character was lost or added where its place is not certain: the "
              "characters there may be wrong.",
              nullptr, asCount(places));
}

QString NoticeText::noise() {
    return tr("The result does not read as text: most likely the key is not the sender's, or the "
              "cyphertext is not meant for it.");
}

QString NoticeText::seal(textRules::SealState seal, textRules::Reading reading) {
    using textRules::SealState;
    switch (seal) {
    case SealState::none:
        return QString();
    case SealState::whole:
        return tr("Sealed, and the seal's check holds: this is exactly the message that was "
                  "sealed with this key.");
    case SealState::mended:
        return tr("The seal's check holds for the mended message: it is exactly the message that "
                  "was sealed.");
    case SealState::broken:
        if (reading == textRules::Reading::text)
            return tr("The seal's check does not hold: the message was changed on the way, or the "
                      "key is not the sender's. It reads as text, so most likely it was changed: "
                      "do not trust it, and ask for it again.");
        return tr("The seal's check does not hold: the message was changed on the way, or the key "
                  "is not the sender's. It does not read as text, so most likely the key is not "
                  "the sender's.");
    case SealState::checkLost:
        return tr("The seal's last line, its check, is missing: the message is decrypted, but "
                  "nothing confirms that it is whole.");
    case SealState::firstLineLost:
        return tr("This looks like a sealed message whose first line is missing: without the "
                  "indicator on that line it cannot be decrypted.");
    }
    return QString();
}

QString NoticeText::sealCure() {
    return tr("Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one "
              "key can serve many messages.");
}

QString NoticeText::encrypted(std::size_t symbols) {
    return tr("Encrypted, %Ln character(s)", nullptr, asCount(symbols));
}

QString NoticeText::decrypted(std::size_t characters) {
    return tr("Decrypted, %Ln character(s)", nullptr, asCount(characters));
}

QString NoticeText::keyShown() {
    return tr("Key shown");
}

QString NoticeText::keyHidden() {
    return tr("Key hidden");
}

QString NoticeText::keyLength(std::size_t characters) {
    if (characters == 0)
        return tr("empty");
    return tr("%Ln character(s)", nullptr, asCount(characters));
}

namespace {

// A scan of one character alone, for the words a notice has for its kind.
textRules::TextScan oneCharacter(char32_t character) {
    textRules::TextScan scan;
    scan.leftOut = 1;
    scan.groups.push_back({textRules::kindOf(character), 1, {{character, 1}}});
    return scan;
}

} // namespace

QString NoticeText::firstLeftOut(char32_t character) {
    return tr("First character left out: %1").arg(kindList(oneCharacter(character), true));
}

QString NoticeText::firstForeign(char32_t character) {
    return tr("First character that no cyphertext holds: %1")
        .arg(kindList(oneCharacter(character), true));
}

QString NoticeText::firstMended(textRules::MendKind kind) {
    return tr("First place mended: %1").arg(mendWords(kind, 1));
}

QString NoticeText::replaced(const textRules::TextScan& before, std::size_t count,
                             std::string_view language) {
    if (count == 0)
        return QString();
    // Each character and its plain form, "è (e)", as many as a notice names of one kind.
    QStringList pairs;
    std::size_t more = 0;
    for (const textRules::LeftOutGroup& group : before.groups)
        for (const textRules::LeftOutCharacter& left : group.characters) {
            const std::optional<std::string_view> form =
                textRules::plainForm(left.character, before, language);
            if (!form)
                continue;
            if (pairs.size() >= static_cast<qsizetype>(namedPerKind)) {
                ++more;
                continue;
            }
            pairs << tr("%1 (%2)").arg(
                shown(left.character),
                QString::fromUtf8(form->data(), static_cast<qsizetype>(form->size())));
        }
    if (more > 0)
        pairs << tr("and %Ln more", nullptr, asCount(more));
    return tr("%Ln character(s) replaced by plain forms: %1.", nullptr, asCount(count))
        .arg(pairs.join(tr(", ")));
}

QString NoticeText::nothingToEncrypt() {
    return tr("There was nothing to encrypt in the plaintext box.");
}

QString NoticeText::nothingToDecrypt() {
    return tr("There was nothing to decrypt in the cyphertext box.");
}

QString NoticeText::plaintextUndo() {
    return tr("Ctrl+Z in the plaintext box brings back what it held.");
}

QString NoticeText::cyphertextUndo() {
    return tr("Ctrl+Z in the cyphertext box brings back what it held.");
}

QString NoticeText::cyphertextInPlaintextBox() {
    return tr("What the plaintext box held looks like a cyphertext: perhaps it was pasted into "
              "the wrong box.");
}

QString NoticeText::capsLockOn() {
    return tr("Caps Lock is on: a key typed in capitals is another key.");
}
