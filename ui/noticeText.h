#pragma once
// The window's words for what the text rules found at a press. The rules give kinds, counts
// and places; here they become sentences in the user's language.

#include "keyCheck.h"
#include "keyReuse.h"
#include "keyStrength.h"
#include "mending.h"
#include "seal.h"
#include "textScan.h"

#include <QCoreApplication>
#include <QString>

#include <string_view>

class NoticeText {
    Q_DECLARE_TR_FUNCTIONS(NoticeText)

public:
    // Why Encrypt made no cyphertext: the key keys nothing.
    static QString keyRefused(const textRules::KeyCheck& key);
    // A key that Decrypt used though it keys nothing, or empty when the key keys the deck.
    static QString keyEmptyOnDecrypt(const textRules::KeyCheck& key);
    // How many of the key's characters the cipher does not use (never which), or empty.
    static QString keyUnused(const textRules::KeyCheck& key);
    // What Encrypt left out of the plaintext, or empty when it left out nothing.
    static QString leftOut(const textRules::TextScan& plaintext);
    // What a cyphertext held that no cyphertext holds, or empty when it held nothing but its
    // symbols and line breaks; readable when the plaintext reads as the message all the same.
    static QString foreign(const textRules::TextScan& cyphertext, bool readable);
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
    // What Decrypt mended, kind by kind, and how to have the decryption unmended.
    static QString mended(const std::vector<textRules::Mend>& mends);
    // Where the plaintext does not read as text, and from which line of the cyphertext to ask
    // for it again; empty when nowhere.
    static QString unreadable(std::size_t stretches, std::size_t fromLine);
    // Where a lost or added character's place is not certain; empty when nowhere.
    static QString uncertain(std::size_t places);
    // A decryption that reads as noise, which no mending helped.
    static QString noise();
    // That the key already encrypted another message in this run, and what to do; or empty.
    static QString keyReused(textRules::KeyReuse reuse);
    // What a seal says of a decrypted message, by how the plaintext reads; empty for none.
    static QString seal(textRules::SealState seal, textRules::Reading reading);
    // That sealing gives every message a keystream of its own, the cure for a key used again.
    static QString sealCure();
    // How soon a guesser finds the key, when that is soon; or empty for a strong key.
    static QString keyGuessable(const textRules::KeyStrength& strength);
    // A time in words, rounded as people say it: "in about 3 hours".
    static QString guessTime(double seconds);
    // How the notice leads to the highlighted characters it speaks of.
    static QString leadHint(const QString& shortcut);
    // One kind of mend with its count: "2 changed characters, shown as �".
    static QString mendWords(textRules::MendKind kind, int count);

    // What a screen reader hears after a press that found nothing to tell.
    static QString encrypted(std::size_t symbols);
    static QString decrypted(std::size_t characters);
    // What it hears at Ctrl+H.
    static QString keyShown();
    static QString keyHidden();
    // How much the masked key box holds, never what: "19 characters", or "empty".
    static QString keyLength(std::size_t characters);
    // What it hears where F8 leads: the character, its kind, and why it is highlighted.
    static QString firstLeftOut(char32_t character);
    static QString firstForeign(char32_t character);
    static QString firstMended(textRules::MendKind kind);
    // Which characters a replacement by plain forms changed, from the scan of the text before
    // it: "3 characters replaced by plain forms: è (e), é (e), ô (o)."; empty for none.
    // language: the writer's, whose spelling the plain forms followed.
    static QString replaced(const textRules::TextScan& before, std::size_t count,
                            std::string_view language);

    // Each kind left out with its count and its characters: "2 line breaks; 3 letters with
    // accents (é, è, ê)". Line breaks are left out of the list when withLineBreaks is false.
    static QString kindList(const textRules::TextScan& text, bool withLineBreaks);
};
