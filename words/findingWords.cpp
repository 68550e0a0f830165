/*
 * Turns the text rules' findings (scans, mends, seal states, key checks) into translated text for
 * the reader. Small builders word one character, one kind of character, one kind of mend or one
 * span of time; the list builders gather those, and the longer notices put a list into a sentence.
 * Many notices test their own condition and return an empty QString when there is nothing to say,
 * while others state their fact unconditionally and leave the test to the caller. No state is kept
 * between calls: a text depends on the arguments, fixed constants and the translation installed
 * when it is made, so one that is stored does not follow a later change of language.
 */
#include "findingWords.h"

#include "replacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

using textRules::CharacterKind;
using textRules::MendKind;

// tr() takes its plural count as an int, so larger counts stop at the greatest int instead of
// wrapping to a negative number. The template argument is spelled out because std::min needs both
// operands to be of one type.
int FindingWords::asCount(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

// Gives a character as itself only if the reader can see it. Spaces, controls and other
// unprintable characters come out as their code point in at least four hex digits: the no-break
// space as "U+00A0", a line feed as "U+000A". toUpper works on the finished text, since arg()
// writes hex digits in lower case.
QString FindingWords::shown(char32_t character) {
    const bool visible = character > 32 && QChar::isPrint(character) && !QChar::isSpace(character);
    return visible ? QString::fromUcs4(&character, 1)
                   : QStringLiteral("U+%1")
                         .arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'))
                         .toUpper();
}

// The count fills %Ln, written in the locale's digits, and picks the plural form of the
// translation. Each "//~ page" line is an extra field that lupdate attaches to the tr() after it,
// so it must stay directly above that call. Its name here equals the one kindName writes into the
// JSON, so renaming one without the other parts them.
QString FindingWords::kind(CharacterKind kind, int count) {
    switch (kind) {
    case CharacterKind::lineBreak:
        //~ page lineBreak
        return tr("%Ln line break(s)", nullptr, count);
    case CharacterKind::tab:
        //~ page tab
        return tr("%Ln tab(s)", nullptr, count);
    case CharacterKind::accentedLetter:
        //~ page accentedLetter
        return tr("%Ln accented or special letter(s)", nullptr, count);
    case CharacterKind::otherLetter:
        //~ page otherLetter
        return tr("%Ln letter(s) of other scripts", nullptr, count);
    case CharacterKind::quotationMark:
        //~ page quotationMark
        return tr("%Ln quotation mark(s)", nullptr, count);
    case CharacterKind::dash:
        //~ page dash
        return tr("%Ln dash(es)", nullptr, count);
    case CharacterKind::space:
        //~ page space
        return tr("%Ln special space(s)", nullptr, count);
    case CharacterKind::asciiSymbol:
        //~ page asciiSymbol
        return tr("%Ln brace(s), bar(s) or tilde(s)", nullptr, count);
    case CharacterKind::punctuation:
        //~ page punctuation
        return tr("%Ln punctuation mark(s)", nullptr, count);
    case CharacterKind::control:
        //~ page control
        return tr("%Ln invisible character(s)", nullptr, count);
    // Leaves the switch for the return below it, which also serves a value that matches no case.
    case CharacterKind::symbol:
        break;
    }
    //~ page symbol
    return tr("%Ln symbol(s) or emoji", nullptr, count);
}

QString FindingWords::joined(const QStringList& parts) {
    //~ page joined
    return parts.join(tr("; "));
}

QString FindingWords::series(const QStringList& items) {
    //~ page series
    return items.join(tr(", "));
}

QString FindingWords::andMore(std::size_t count) {
    //~ page andMore
    return tr("and %Ln more", nullptr, asCount(count));
}

// Both texts go in through one arg() call. Chained calls would search the text already inserted
// too, and a "%2" inside thing would be taken for a place marker.
QString FindingWords::bracketed(const QString& thing, const QString& inside) {
    //~ page bracketed
    return tr("%1 (%2)").arg(thing, inside);
}

// Builds one part per kind, such as "2 dashes (– —)", in the order of the scan's groups. The
// number before the bracket counts occurrences, while the bracket names the characters listed for
// the group, so a dash met twice counts 2 and is named once. The result is empty when there are no
// groups, or when line breaks are the only group and are not wanted.
QString FindingWords::kindList(const textRules::TextScan& text, bool withLineBreaks,
                               Naming naming) {
    QStringList items;
    for (const textRules::LeftOutGroup& group : text.groups) {
        if (group.kind == CharacterKind::lineBreak && !withLineBreaks)
            continue;
        const QString words = kind(group.kind, asCount(group.count));
        // Line breaks and tabs say all there is to say by their name.
        if (group.kind == CharacterKind::lineBreak || group.kind == CharacterKind::tab) {
            items << words;
            continue;
        }
        QStringList named;
        for (std::size_t index = 0; index < group.characters.size() && index < naming.most; ++index)
            named << shown(group.characters[index].character);
        // What is over the limit is told as a number: with most at 3 and five characters listed,
        // three are named and "and 2 more" follows.
        if (group.characters.size() > naming.most)
            named << andMore(group.characters.size() - naming.most);
        // On screen the names stand between U+2068 and U+2069, a directional isolate, so that
        // right-to-left letters among them cannot reorder the brackets and words around them. The
        // no-break spaces between the names keep the list from being split at a line's end.
        // Elsewhere plain spaces do, with no invisible characters in the text.
        items << bracketed(words, naming.onScreen
                                      ? QChar(0x2068) + named.join(QChar(0x00A0)) + QChar(0x2069)
                                      : named.join(QLatin1Char(' ')));
    }
    return joined(items);
}

// Picks the largest unit that the time fills at least once, so the tests must stay in ascending
// order. 259200 seconds are under a month and give 259200 / 86400 = 3, "in about 3 days". The unit
// is chosen before rounding: 59.7 seconds read as 60 seconds, not as 1 minute, and 90 seconds as 2
// minutes.
QString FindingWords::guessTime(double seconds) {
    constexpr double minute = 60;
    constexpr double hour = 60 * minute;
    constexpr double day = 24 * hour;
    constexpr double month = 30.44 * day;
    constexpr double year = 365.25 * day;
    const auto about = [](double value) {
        return static_cast<int>(std::max(1.0, std::round(value)));
    };
    if (seconds < 1)
        //~ page instant
        return tr("in an instant");
    if (seconds < minute)
        //~ page seconds
        return tr("in about %Ln second(s)", nullptr, about(seconds));
    if (seconds < hour)
        //~ page minutes
        return tr("in about %Ln minute(s)", nullptr, about(seconds / minute));
    if (seconds < day)
        //~ page hours
        return tr("in about %Ln hour(s)", nullptr, about(seconds / hour));
    if (seconds < month)
        //~ page days
        return tr("in about %Ln day(s)", nullptr, about(seconds / day));
    if (seconds < year)
        //~ page months
        return tr("in about %Ln month(s)", nullptr, about(seconds / month));
    //~ page years
    return tr("in about %Ln year(s)", nullptr, about(seconds / year));
}

// Only the texts for lost and changed characters have a %1, which takes the mark that stands in
// the plaintext for such a character. The mark comes from textRules::lostMark, so the words follow
// the rules if it changes.
QString FindingWords::mendWords(MendKind kind, int count) {
    const QString mark = QString(QChar(textRules::lostMark));
    switch (kind) {
    case MendKind::typographic:
        //~ page typographic
        return tr("%Ln typographic quote, dash or ellipsis read as what it replaced", nullptr,
                  count);
    case MendKind::lostCharacter:
        //~ page lostCharacter
        return tr("%Ln place(s) where characters were lost, shown as %1", nullptr, count).arg(mark);
    case MendKind::extraCharacter:
        //~ page extraCharacter
        return tr("%Ln added character(s) left out", nullptr, count);
    case MendKind::changedCharacter:
        //~ page changedCharacter
        return tr("%Ln changed character(s), shown as %1", nullptr, count).arg(mark);
    case MendKind::wrappedSpace:
        //~ page wrappedSpace
        return tr("%Ln space(s) that a line break took put back", nullptr, count);
    case MendKind::trimmedSpace:
        //~ page trimmedSpace
        return tr("%Ln trimmed space(s) put back", nullptr, count);
    case MendKind::replyQuote:
        break;
    }
    //~ page replyQuote
    return tr("%Ln reply quote mark(s) left out", nullptr, count);
}

// Tallies the mends by kind first, so that each kind is named once however the mends are mixed:
// two added characters with a lost one between them give one part counting 2 and one counting 1.
QString FindingWords::mendList(const std::vector<textRules::Mend>& mends) {
    // In the order of MendKind.
    constexpr int kinds = static_cast<int>(MendKind::replyQuote) + 1;
    // Indexed by the enum's value, so the size holds only while replyQuote is the last MendKind
    // and the values run on from zero. A kind placed after it would have to take its place in the
    // line above, and needs a case in mendWords.
    std::size_t counts[kinds] = {};
    for (const textRules::Mend& mend : mends)
        ++counts[static_cast<int>(mend.kind)];
    QStringList items;
    for (int kind = 0; kind < kinds; ++kind)
        if (counts[kind] > 0)
            items << mendWords(static_cast<MendKind>(kind), asCount(counts[kind]));
    return joined(items);
}

// The texts start in lower case and have no full stop, because they are the reason within a
// sentence that the caller supplies.
QString FindingWords::fileRefusal(textRules::FileRefusal refusal) {
    switch (refusal) {
    case textRules::FileRefusal::tooLarge:
        //~ page -
        return tr("it is larger than %1 MiB, the most this program takes")
            .arg(textRules::mostTextFileBytes / (1024 * 1024));
    case textRules::FileRefusal::binary:
        //~ page -
        return tr("it holds NUL characters, so it is no text file (or it is UTF-16 without its "
                  "byte-order mark)");
    case textRules::FileRefusal::notUtf8:
        //~ page -
        return tr("it is in neither UTF-8 nor UTF-16 with a byte-order mark");
    case textRules::FileRefusal::brokenUtf16:
        break;
    }
    //~ page -
    return tr("its UTF-16 is broken, cut off in mid-character");
}

// Only for a key already found unusable: usable() is not tested here, and any key that is not
// empty gets the second text. The empty key is asked about first because it calls for other
// advice, to type a key, than one made up of characters the cipher passes over.
QString FindingWords::keyRefused(const textRules::KeyCheck& key) {
    if (key.empty())
        //~ page keyEmpty
        return tr("Nothing was encrypted: the key is empty. Without a key, anyone with this "
                  "program can read the message. Type a key first.");
    //~ page keyUnusable
    return tr("Nothing was encrypted: none of the key's characters is one the cipher uses (the "
              "letters A to z without accents, the digits, the space and the usual punctuation), "
              "so it would key nothing and anyone with this program could read the message.");
}

// Unlike keyRefused this tests usable() itself and is silent for a usable key, so it can be called
// after any decryption. Its texts say that the decryption went ahead, where an Encrypt refuses.
QString FindingWords::keyEmptyOnDecrypt(const textRules::KeyCheck& key) {
    if (key.usable())
        return QString();
    if (key.empty())
        //~ page keyEmptyOnDecrypt
        return tr("The key is empty: decrypted as if with no key.");
    //~ page keyUnusableOnDecrypt
    return tr("None of the key's characters is one the cipher uses: decrypted as if with no key.");
}

// Speaks only of a key that works in part. One with no usable character is the matter of
// keyRefused and keyEmptyOnDecrypt, and a second sentence on its unused characters would wrongly
// say that the key works.
QString FindingWords::keyUnused(const textRules::KeyCheck& key) {
    if (!key.usable() || key.unused == 0)
        return QString();
    //~ page keyUnused
    return tr("%Ln of the key's characters is not one the cipher uses; the key works as if it "
              "were not there.",
              nullptr, asCount(key.unused));
}

// Encrypting the same message again with its key stays silent, as a first use does: the warning is
// about two different messages under one key.
QString FindingWords::keyReused(textRules::KeyReuse reuse) {
    if (reuse != textRules::KeyReuse::otherMessage)
        return QString();
    //~ page keyReused
    return tr("This key has already encrypted a different message. Anyone who holds both "
              "cyphertexts can read both messages. Use a key for one message only: vary it in "
              "a way both sides know, for example by adding the date or a message number.");
}

// Opens with "Or", so it has to follow another piece of advice, such as the one that ends
// keyReused.
QString FindingWords::sealCure() {
    //~ page sealCure
    return tr("Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one "
              "key can serve many messages.");
}

// guessTime's phrase lands in mid-sentence, "could be guessed in about 3 days by someone", so its
// texts must keep reading well there in every language.
QString FindingWords::keyGuessable(const textRules::KeyStrength& strength) {
    if (!strength.guessable())
        return QString();
    //~ page keyGuessable
    return tr("This key could be guessed %1 by someone who holds the cyphertext. A longer key "
              "of several unrelated words is far harder to guess.")
        .arg(guessTime(strength.seconds));
}

// The total includes line breaks, so the list has to name them too; without them its numbers would
// not add up to the count.
QString FindingWords::leftOut(const textRules::TextScan& plaintext) {
    if (plaintext.leftOut == 0)
        return QString();
    //~ page leftOut
    return tr("%Ln character(s) left out, which will not come back at the other end: %1.", nullptr,
              asCount(plaintext.leftOut))
        .arg(kindList(plaintext, true));
}

// Line breaks are kept out of the list because a cyphertext is laid out in lines and has them by
// right. readable decides what the reader is told to do: keep a text that reads well, or ask for
// the cyphertext again.
QString FindingWords::foreign(const textRules::TextScan& cyphertext, bool readable) {
    if (cyphertext.foreign() == 0)
        return QString();
    const int count = asCount(cyphertext.foreign());
    if (readable)
        //~ page foreignReadable
        return tr("%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest "
                  "reads as text.",
                  nullptr, count)
            .arg(kindList(cyphertext, false));
    //~ page foreignGarbled
    return tr("%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text "
              "is probably garbled; ask for the cyphertext again.",
              nullptr, count)
        .arg(kindList(cyphertext, false));
}

// The count is of all mends, and the list splits it by kind: 3 places may be 2 added characters
// and 1 lost. The sentence on Ctrl+Z is true only if the unmended decryption was put in the
// plaintext box before the mended one, which is up to the code that fills the box.
QString FindingWords::mended(const std::vector<textRules::Mend>& mends) {
    if (mends.empty())
        return QString();
    //~ page mended
    return tr("The cyphertext was changed on the way and has been mended in %Ln place(s): %1. "
              "Ctrl+Z in the plaintext gives the decryption unmended.",
              nullptr, asCount(mends.size()))
        .arg(mendList(mends));
}

// fromLine is shown just as it is given, so the caller must count lines as the reader does. It is
// not looked at when there are no stretches.
QString FindingWords::unreadable(std::size_t stretches, std::size_t fromLine) {
    if (stretches == 0)
        return QString();
    //~ page unreadable
    return tr("%Ln stretch(es) of the plaintext do not read as text and are highlighted in the "
              "cyphertext: they are not the message as sent. Ask for the cyphertext again from "
              "its line %1 on.",
              nullptr, asCount(stretches))
        .arg(fromLine);
}

QString FindingWords::uncertain(std::size_t places) {
    if (places == 0)
        return QString();
    //~ page uncertain
    return tr("In %Ln place(s) a character was lost or added where its place is not certain: the "
              "characters there may be wrong.",
              nullptr, asCount(places));
}

QString FindingWords::noise() {
    //~ page noise
    return tr("The result does not read as text: most likely the key is not the sender's, or the "
              "cyphertext is not meant for it.");
}

// The reading matters only for a broken seal, whose check cannot tell a changed message from a
// wrong key. Text that reads well points to a change on the way, since a wrong key would give
// noise; any other reading points to the key.
QString FindingWords::seal(textRules::SealState seal, textRules::Reading reading) {
    using textRules::SealState;
    switch (seal) {
    case SealState::none:
        return QString();
    case SealState::whole:
        //~ page sealWhole
        return tr("Sealed, and the seal's check holds: this is exactly the message that was "
                  "sealed with this key.");
    case SealState::mended:
        //~ page sealMended
        return tr("The seal's check holds for the mended message: it is exactly the message that "
                  "was sealed.");
    case SealState::broken:
        if (reading == textRules::Reading::text)
            //~ page sealBrokenText
            return tr("The seal's check does not hold: the message was changed on the way, or the "
                      "key is not the sender's. It reads as text, so most likely it was changed: "
                      "do not trust it, and ask for it again.");
        //~ page sealBrokenNoise
        return tr("The seal's check does not hold: the message was changed on the way, or the key "
                  "is not the sender's. It does not read as text, so most likely the key is not "
                  "the sender's.");
    case SealState::checkLost:
        //~ page sealCheckLost
        return tr("The seal's last line, its check, is missing: the message is decrypted, but "
                  "nothing confirms that it is whole.");
    case SealState::firstLineLost:
        //~ page sealFirstLineLost
        return tr("This looks like a sealed message whose first line is missing: without the "
                  "indicator on that line it cannot be decrypted.");
    }
    // Reached only by a value that matches no case. With no default in the switch, a compiler that
    // warns of unhandled enumerators can point out a new SealState here.
    return QString();
}

QString FindingWords::nothingToEncrypt() {
    //~ page nothingToEncrypt
    return tr("There was nothing to encrypt in the plaintext box.");
}

QString FindingWords::nothingToDecrypt() {
    //~ page nothingToDecrypt
    return tr("There was nothing to decrypt in the cyphertext box.");
}

// Holds only where the box's text was replaced as a step that undo can take back; the caller says
// it after such a press. The same goes for cyphertextUndo.
QString FindingWords::plaintextUndo() {
    //~ page plaintextUndo
    return tr("Ctrl+Z in the plaintext box brings back what it held.");
}

QString FindingWords::cyphertextUndo() {
    //~ page cyphertextUndo
    return tr("Ctrl+Z in the cyphertext box brings back what it held.");
}

// Speaks of what the box held before the press, not of the plaintext that has taken its place.
QString FindingWords::cyphertextInPlaintextBox() {
    //~ page cyphertextInPlaintextBox
    return tr("What the plaintext box held looks like a cyphertext: perhaps it was pasted into "
              "the wrong box.");
}

QString FindingWords::capsLockOn() {
    //~ page capsLockOn
    return tr("Caps Lock is on: a key typed in capitals is another key.");
}

QString FindingWords::encrypted(std::size_t symbols) {
    //~ page encrypted
    return tr("Encrypted, %Ln character(s)", nullptr, asCount(symbols));
}

QString FindingWords::decrypted(std::size_t characters) {
    //~ page decrypted
    return tr("Decrypted, %Ln character(s)", nullptr, asCount(characters));
}

QString FindingWords::keyShown() {
    //~ page keyShown
    return tr("Key shown");
}

QString FindingWords::keyHidden() {
    //~ page keyHidden
    return tr("Key hidden");
}

namespace {

// A scan of one character alone, for the words a notice has for its kind.
textRules::TextScan oneCharacter(char32_t character) {
    // Filled in as a real scan would be, with one group, one character and every count 1, so that
    // kindList words it just as it does in the full notices.
    textRules::TextScan scan;
    scan.leftOut = 1;
    scan.groups.push_back({textRules::kindOf(character), 1, {{character, 1}}});
    return scan;
}

} // namespace

// Line breaks are asked for here because the character may be one: left out of a list of one, it
// would leave nothing after the colon.
QString FindingWords::firstLeftOut(char32_t character) {
    //~ page firstLeftOut
    return tr("First character left out: %1").arg(kindList(oneCharacter(character), true));
}

// Passes true where foreign passes false, so that the list cannot come out empty whatever the
// character is.
QString FindingWords::firstForeign(char32_t character) {
    //~ page firstForeign
    return tr("First character that no cyphertext holds: %1")
        .arg(kindList(oneCharacter(character), true));
}

QString FindingWords::firstMended(MendKind kind) {
    //~ page firstMended
    return tr("First place mended: %1").arg(mendWords(kind, 1));
}

// before must be the scan of the text as it was before the replacement, since the replaced
// characters are no longer in the text after it. count is of replacements and the pairs are of
// characters: "è" three times and "ç" once make 4 replaced and two pairs.
QString FindingWords::replaced(const textRules::TextScan& before, std::size_t count,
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
            // A character with no plain form was not replaced, so it is neither named nor counted
            // among the rest.
            if (!form)
                continue;
            // The limit is on the pairs of all kinds together. The cast is there because a
            // QStringList's size is signed and the limit is not.
            if (pairs.size() >= static_cast<qsizetype>(screenNaming.most)) {
                ++more;
                // Goes on through the scan instead of stopping, so that "and %Ln more" gets the
                // full number of characters that have a form but no room.
                continue;
            }
            // The form is a view of UTF-8 bytes, which need not end in a NUL, so its length is
            // passed along.
            pairs << bracketed(
                shown(left.character),
                QString::fromUtf8(form->data(), static_cast<qsizetype>(form->size())));
        }
    if (more > 0)
        pairs << andMore(more);
    //~ page replaced
    return tr("%Ln character(s) replaced by plain forms: %1.", nullptr, asCount(count))
        .arg(series(pairs));
}
