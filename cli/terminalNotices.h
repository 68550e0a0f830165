#pragma once
// The command line's words for what the text rules found, one line each for standard error: the
// shared words (FindingWords) in sentences of the terminal's own, "note: ..." and "warning: ...",
// since a terminal is spoken to differently from a window; and its help's and its refusals'
// words, in the same translation context.

#include "findingWords.h"

#include <QCoreApplication>
#include <QString>

class TerminalNotices {
    Q_DECLARE_TR_FUNCTIONS(TerminalNotices)

public:
    static QString keyRefused(const textRules::KeyCheck& key);
    // Empty when the key keys the deck.
    static QString keyWeakOnDecrypt(const textRules::KeyCheck& key);
    // How many key characters the cipher does not use, never which; empty when none.
    static QString keyUnused(const textRules::KeyCheck& key);
    static QString keyFileOpen(const QString& path, unsigned permissions);
    // Empty unless a guesser would find the key within the rules' bound.
    static QString guessable(const textRules::KeyStrength& strength);
    // Empty when the plaintext lost nothing.
    static QString leftOut(const textRules::TextScan& plaintext);
    // Empty when the cyphertext held nothing but symbols and line breaks; readable when the
    // plaintext reads as the message all the same.
    static QString foreign(const textRules::TextScan& cyphertext, bool readable);
    // How many characters --replace wrote in plain forms; empty when none.
    static QString replaced(std::size_t count);
    // That --replace would keep some of what was left out.
    static QString replaceHint();
    // Empty when nothing was mended.
    static QString mended(const std::vector<textRules::Mend>& mends);
    // A plaintext that reads as random symbols.
    static QString wrongKey(bool exact);
    // Where the plaintext does not read as text, with the line of the cyphertext from which to
    // ask for it again (`lineOf` gives the box's line of a place in it); empty when nowhere.
    static QString unreadable(const std::vector<textRules::MarkedPlace>& places,
                              std::size_t fromLine);
    // Where the plaintext may be wrong; empty when nowhere.
    static QString uncertain(const std::vector<textRules::MarkedPlace>& places);
    // An input with no symbol in it.
    static QString nothingToEncrypt();
    static QString nothingToDecrypt();
    // What a seal says of a decrypted message, by how the plaintext reads; empty for none.
    static QString seal(textRules::SealState seal, textRules::Reading reading);
    // The --seal option's description, and the help's word on the status a seal may give.
    static QString sealOption();
    static QString sealStatus();
};
