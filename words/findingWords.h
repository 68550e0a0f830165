#pragma once
// What the text rules found, in the user's language, in one translation context for every
// face: kinds and their lists, counts, guess times, mends, and the sentences that the window
// and the page say alike. A face frames these for its medium and adds only its own.
//
// The page has no Qt: web/assemble.py makes its word table from this context's translations,
// each message under the name its "//~ page" comment gives it, which is how webPage.js asks
// for it; a kind's or a mend's words go by the name the page's findings give the kind
// (web/findings.cpp). "//~ page -" marks what the page never says: it opens no files.

#include "keyCheck.h"
#include "keyReuse.h"
#include "keyStrength.h"
#include "mending.h"
#include "seal.h"
#include "textFile.h"
#include "textScan.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

class FindingWords {
    Q_DECLARE_TR_FUNCTIONS(FindingWords)

public:
    // How a list names the characters of one kind.
    struct Naming {
        // How many distinct characters it names before it gives the rest as a count.
        std::size_t most;
        // On a screen no-break spaces keep a list on one line, and an isolate keeps its own
        // direction inside the sentence (Cyrillic letters in an Arabic notice read left to
        // right); a terminal, which may show neither, gets plain spaces.
        bool onScreen;
    };
    static constexpr Naming screenNaming{24, true};
    // A terminal line is narrower than a notice.
    static constexpr Naming terminalNaming{12, false};

    // A count as a plural form takes it, at most the largest int.
    static int asCount(std::size_t count);
    // A character as a notice shows it: itself where it can be seen, its code where it cannot
    // (a no-break space, a control character, which could even move a terminal's cursor).
    static QString shown(char32_t character);

    // One kind with its count: "3 accented or special letters".
    static QString kind(textRules::CharacterKind kind, int count);
    // Each kind found with its count and its characters: "2 line breaks; 3 accented or special
    // letters (é è ê)". Line breaks are left out of the list when withLineBreaks is false.
    static QString kindList(const textRules::TextScan& text, bool withLineBreaks,
                            Naming naming = screenNaming);
    // The parts of a list of kinds or of mends, one after the other: "a; b".
    static QString joined(const QStringList& parts);
    // Items of one series: "è (e), é (e)"; "12 to 40, 70".
    static QString series(const QStringList& items);
    // "and 3 more", for what a list does not name.
    static QString andMore(std::size_t count);
    // A thing with what it is named by or replaced with in brackets: "è (e)".
    static QString bracketed(const QString& thing, const QString& inside);

    // A time in words, rounded as people say it: "in about 3 hours".
    static QString guessTime(double seconds);
    // One kind of mend with its count, a mend each: "2 changed characters, shown as �".
    static QString mendWords(textRules::MendKind kind, int count);
    // Every kind of mend with its count, in the order of MendKind.
    static QString mendList(const std::vector<textRules::Mend>& mends);
    // Why a file is not taken as text, for a face's sentence about it: "it holds NUL
    // characters, so it is no text file (or ...)".
    static QString fileRefusal(textRules::FileRefusal refusal);

    // The window's and the page's sentences.
    // Why Encrypt made no cyphertext: the key keys nothing.
    static QString keyRefused(const textRules::KeyCheck& key);
    // A key that Decrypt used though it keys nothing, or empty when the key keys the deck.
    static QString keyEmptyOnDecrypt(const textRules::KeyCheck& key);
    // How many of the key's characters the cipher does not use (never which), or empty.
    static QString keyUnused(const textRules::KeyCheck& key);
    // That the key already encrypted another message in this run, and what to do; or empty.
    static QString keyReused(textRules::KeyReuse reuse);
    // That sealing gives every message a keystream of its own, the cure for a key used again.
    static QString sealCure();
    // How soon a guesser finds the key, when that is soon; or empty for a strong key.
    static QString keyGuessable(const textRules::KeyStrength& strength);
    // What Encrypt left out of the plaintext, or empty when it left out nothing.
    static QString leftOut(const textRules::TextScan& plaintext);
    // What a cyphertext held that no cyphertext holds, or empty when it held nothing but its
    // symbols and line breaks; readable when the plaintext reads as the message all the same.
    static QString foreign(const textRules::TextScan& cyphertext, bool readable);
    // What Decrypt mended, kind by kind, and how to have the decryption unmended.
    static QString mended(const std::vector<textRules::Mend>& mends);
    // Where the plaintext does not read as text, and from which line of the cyphertext to ask
    // for it again; empty when nowhere.
    static QString unreadable(std::size_t stretches, std::size_t fromLine);
    // Where a lost or added character's place is not certain; empty when nowhere.
    static QString uncertain(std::size_t places);
    // A decryption that reads as noise, which no mending helped.
    static QString noise();
    // What a seal says of a decrypted message, by how the plaintext reads; empty for none.
    static QString seal(textRules::SealState seal, textRules::Reading reading);
    // A press whose box held nothing to convert, so that the other box was emptied.
    static QString nothingToEncrypt();
    static QString nothingToDecrypt();
    // That undo brings back what a press replaced in the plaintext or the cyphertext box.
    static QString plaintextUndo();
    static QString cyphertextUndo();
    // That what the plaintext box held looks like a cyphertext in the wrong box.
    static QString cyphertextInPlaintextBox();
    // A decryption that reads as noise while Caps Lock is on.
    static QString capsLockOn();
    // What a screen reader hears after a press that found nothing to tell.
    static QString encrypted(std::size_t symbols);
    static QString decrypted(std::size_t characters);
    // What it hears when the key is shown or masked.
    static QString keyShown();
    static QString keyHidden();
    // What it hears where the notice leads: the character, its kind, and why it is there.
    static QString firstLeftOut(char32_t character);
    static QString firstForeign(char32_t character);
    static QString firstMended(textRules::MendKind kind);
    // Which characters a replacement by plain forms changed, from the scan of the text before
    // it: "3 characters replaced by plain forms: è (e), é (e), ô (o)."; empty for none.
    // language: the writer's, whose spelling the plain forms followed.
    static QString replaced(const textRules::TextScan& before, std::size_t count,
                            std::string_view language);
};
