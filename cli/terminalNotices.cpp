/*
 * Turns findings of the text rules into translated sentences, each function building one from its
 * arguments alone, with no state kept and no call order needed. Where a finding may be absent, an
 * empty QString means there is nothing to tell, so a caller has to test for it before writing a
 * line. Counts go through asCount into tr, which fills %Ln and picks the plural form; the
 * remaining markers are filled afterwards with arg. Wording for kinds, mends, guess times and
 * seals comes from FindingWords, and only the sentence around it is made here.
 */
#include "terminalNotices.h"

#include <QStringList>

#include <algorithm>

namespace {

// tr takes its plural count as an int while the rules count in std::size_t, so the counts given to
// tr pass through here.
int asCount(std::size_t count) {
    return FindingWords::asCount(count);
}

QString kindList(const textRules::TextScan& text, bool withLineBreaks) {
    return FindingWords::kindList(text, withLineBreaks, FindingWords::terminalNaming);
}

} // namespace

// Does not test usable() itself: a key that is not empty gets the second sentence, so call this
// only once the key has been found unusable.
QString TerminalNotices::keyRefused(const textRules::KeyCheck& key) {
    if (key.empty())
        return tr("nothing encrypted: the key is empty, and without a key anyone with this "
                  "program can read the message");
    return tr("nothing encrypted: none of the key's characters is one the cipher uses (the "
              "letters A to z without accents, the digits, the space and the usual "
              "punctuation), so anyone with this program could read the message");
}

// Unlike keyRefused, this speaks of a decryption that goes ahead. It is silent for a usable key,
// where keyUnused may speak instead, so the two never both give a line for the same key.
QString TerminalNotices::keyWeakOnDecrypt(const textRules::KeyCheck& key) {
    if (key.usable())
        return QString();
    if (key.empty())
        return tr("warning: the key is empty; decrypted as if with no key");
    return tr("warning: none of the key's characters is one the cipher uses; decrypted as if "
              "with no key");
}

QString TerminalNotices::keyUnused(const textRules::KeyCheck& key) {
    if (!key.usable() || key.unused == 0)
        return QString();
    return tr("note: %Ln of the key's characters is not one the cipher uses; the key works as if "
              "it were not there",
              nullptr, asCount(key.unused));
}

// The two-argument arg fills both markers in one pass, so a path that itself contains "%2" is left
// as it is. The bits are written in octal, padded to four digits as chmod shows them: 420 becomes
// 0644.
QString TerminalNotices::keyFileOpen(const QString& path, unsigned permissions) {
    return tr("warning: the key file %1 is open to other users (permissions %2); make it yours "
              "alone with: chmod 600 %1")
        .arg(path, QStringLiteral("%1").arg(permissions, 4, 8, QLatin1Char('0')));
}

QString TerminalNotices::guessable(const textRules::KeyStrength& strength) {
    if (!strength.guessable())
        return QString();
    return tr("warning: this key could be guessed %1 by someone who holds the cyphertext; a "
              "longer key of several unrelated words is far harder to guess")
        .arg(FindingWords::guessTime(strength.seconds));
}

QString TerminalNotices::leftOut(const textRules::TextScan& plaintext) {
    if (plaintext.leftOut == 0)
        return QString();
    // tr has already replaced %Ln with the count when arg runs, so %1 is the only marker left for
    // the list of kinds.
    return tr("note: %Ln character(s) left out, which will not come back at the other end: %1",
              nullptr, asCount(plaintext.leftOut))
        .arg(kindList(plaintext, true));
}

// Line breaks are kept out of the list of kinds here, unlike in leftOut, because a cyphertext may
// hold them without their being foreign.
QString TerminalNotices::foreign(const textRules::TextScan& cyphertext, bool readable) {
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

QString TerminalNotices::replaced(std::size_t count) {
    if (count == 0)
        return QString();
    return tr("note: %Ln character(s) written in the cipher's plain letters", nullptr,
              asCount(count));
}

QString TerminalNotices::replaceHint() {
    return tr("hint: --replace writes letters with accents, other scripts and typographic marks "
              "in plain letters instead of leaving them out");
}

QString TerminalNotices::mended(const std::vector<textRules::Mend>& mends) {
    if (mends.empty())
        return QString();
    return tr("note: the cyphertext was changed on the way and has been mended in %Ln place(s): "
              "%1; --exact gives the decryption as it stands",
              nullptr, asCount(mends.size()))
        .arg(FindingWords::mendList(mends));
}

namespace {

// "characters 12 to 40, 70 to 75" of a plaintext, counted from 1.
QString stretchList(const std::vector<textRules::MarkedPlace>& places) {
    QStringList stretches;
    for (const textRules::MarkedPlace& place : places) {
        // Places start at 0 and the reader counts from 1: start 11 with length 29 gives first 12
        // and last 11 + 29 = 40. A place of length 0 is counted as one character; otherwise last
        // would be 11, before first, and the stretch would read "12 to 11".
        const qsizetype first = static_cast<qsizetype>(place.plaintext.start) + 1;
        const qsizetype last = static_cast<qsizetype>(
            place.plaintext.start + std::max<std::size_t>(place.plaintext.length, 1));
        // A stretch of one character is written as a single number. This is a free function, so tr
        // is named through the class to keep the translation context.
        stretches << (first == last ? QString::number(first)
                                    : TerminalNotices::tr("%1 to %2").arg(first).arg(last));
    }
    return FindingWords::series(stretches);
}

} // namespace

QString TerminalNotices::unreadable(const std::vector<textRules::MarkedPlace>& places,
                                    std::size_t fromLine) {
    if (places.empty())
        return QString();
    // Each arg fills the lowest marker still left, so the stretches must come before the line
    // number.
    return tr("warning: the plaintext does not read as text at %Ln stretch(es), characters %1: "
              "they are not the message as sent, so ask for the cyphertext again from its line "
              "%2 on",
              nullptr, asCount(places.size()))
        .arg(stretchList(places))
        .arg(fromLine);
}

QString TerminalNotices::uncertain(const std::vector<textRules::MarkedPlace>& places) {
    if (places.empty())
        return QString();
    return tr("note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was "
              "lost or added there and its place is not certain",
              nullptr, asCount(places.size()))
        .arg(stretchList(places));
}

// exact says that mending was not tried, so a changed cyphertext is still a possible cause and the
// second sentence names it; without exact, mending has already failed and the key is the likelier
// one.
QString TerminalNotices::wrongKey(bool exact) {
    if (!exact)
        return tr("warning: the plaintext reads as random characters, and no mending helped: most "
                  "likely this is not the key the message was encrypted with");
    return tr("warning: the plaintext reads as random characters: most likely this is not the "
              "key the message was encrypted with, or the cyphertext was changed on the way "
              "(leave out --exact to have it mended)");
}

QString TerminalNotices::seal(textRules::SealState seal, textRules::Reading reading) {
    const QString words = FindingWords::seal(seal, reading);
    // Tested before the prefix is added, since otherwise a message without seal words would give a
    // bare "warning: ".
    if (words.isEmpty())
        return QString();
    // Only a check that holds is no warning.
    if (seal == textRules::SealState::whole || seal == textRules::SealState::mended)
        return tr("note: %1").arg(words);
    return tr("warning: %1").arg(words);
}

QString TerminalNotices::sealOption() {
    return tr("With --encrypt: seals the message. A fresh indicator gives it a keystream of its "
              "own, so one key can serve many messages, and a check tells at the other end "
              "whether it arrived whole. The plain cipher still reads it: the key followed by "
              "the indicator, as the key of the lines between the first and the last.");
}

// The exit status is part of the translated text, so changing the number means changing this
// sentence and its translations too.
QString TerminalNotices::sealStatus() {
    return tr("A sealed message is recognised on --decrypt by itself. Exit status 3: its check "
              "does not hold, or its first or last line is missing; the plaintext is written "
              "all the same.");
}

// Like nothingToDecrypt, this takes no input to check: the caller decides when it applies.
QString TerminalNotices::nothingToEncrypt() {
    return tr("note: the input holds nothing to encrypt; the cyphertext is empty");
}

QString TerminalNotices::nothingToDecrypt() {
    return tr("note: the input holds nothing to decrypt; the plaintext is empty");
}
