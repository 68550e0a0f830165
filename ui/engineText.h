#pragma once
// A box's text as the engine takes it: only the characters space to 'z', as bytes, found in
// one pass that also notes what it left out, so a long text is read once.

#include <QList>
#include <QString>

#include <string>

struct EngineText {
    // The characters 32..122 in order; everything else is left out whole, never turned into
    // another character.
    std::string bytes;
    // Every character left out, counting a line break ("\n", "\r" or "\r\n") as one.
    qsizetype leftOut = 0;
    qsizetype lineBreaks = 0;
    qsizetype tabs = 0;
    // The first few distinct other characters left out, in the order met, and whether there
    // were more kinds than these.
    QList<char32_t> others;
    bool moreOthers = false;
    // Left out and no line break: characters that no cyphertext holds. firstForeign is the
    // place of the first of them in the text, counting characters from 1, line breaks included.
    qsizetype foreign = 0;
    qsizetype firstForeign = 0;
};

EngineText engineText(const QString& text);

// What an Encrypt left out of its plaintext, or an empty text when it left out nothing.
QString leftOutNotice(const EngineText& plaintext);
// What a Decrypt found in its cyphertext that no cyphertext holds, or an empty text when the
// cyphertext held nothing but its symbols and line breaks.
QString foreignNotice(const EngineText& cyphertext);
