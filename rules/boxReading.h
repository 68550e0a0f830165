#pragma once
// The box as the mender reads it: its symbols, and the sites where mail, chat or a word
// processor leave marks (line breaks, typographic characters, what a transport did to every
// line alike).

#include "keptBuffer.h"
#include "mending.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace textRules::mending {

enum class SiteKind { start, lineBreak, foreign, stripped };

// A place where mail, chat or a word processor leave marks, before the given symbol `at`.
struct Site {
    SiteKind kind;
    std::size_t at;
    TextPlace place;
    // The given symbols from `at` that stand for a typographic character.
    std::size_t replaced = 0;
    // Its other readings.
    std::span<const std::string_view> others;
    // The given symbols from `at` that look like reply quoting ('>' and spaces).
    std::size_t quote = 0;
    // For a stripped site (what the lines' structure showed a transport added): what leaving it
    // out is.
    MendKind stripped = MendKind::replyQuote;
    // For a line break of a laid-out text: no space can have been lost there, since a laid-out
    // line never ends or starts with one.
    bool laidOut = false;
};

// The buffers of the last box read in this thread, for the next.
extern thread_local KeptBuffer<std::string> keptGiven;
extern thread_local KeptBuffer<std::vector<Site>> keptSites;

// The box as the mender reads it. A given symbol is a symbol of the box, or one of the symbols
// that a typographic character most likely replaced. Where each stands in the box follows from
// the sites, since between two sites the given symbols take one unit each; one byte a symbol
// rather than a place keeps a long text's reading in the cache.
struct ReadCyphertext {
    ReadCyphertext() : given(keptGiven.take()), sites(keptSites.take()) {}
    ~ReadCyphertext() {
        keptGiven.giveBack(given);
        keptSites.giveBack(sites);
    }
    ReadCyphertext(ReadCyphertext&&) = default;
    ReadCyphertext& operator=(ReadCyphertext&&) = default;

    std::string given;
    std::vector<Site> sites;
    // Whether a typographic character stands for symbols, so that the given symbols are not the
    // symbols that the cipher takes.
    bool typographicSeen = false;
    // Whether a text of several lines has one that holds more symbols than a laid-out one, or
    // two lines that end where the layout would not have ended them: a paragraph reflowed
    // (joined with spaces and broken again), where a break may also have moved a space. A
    // laid-out text's lines often end a symbol or three after a space, and its own odd
    // stretches are no sign of a reflow; read as moved, they would be rewritten.
    bool reflowed = false;
};

// What a transport did to every line alike, read from the lines themselves: a prefix of '>',
// spaces and tabs that every line with symbols starts with (reply quoting, an indent), and spaces
// after every line but the last (flowed mail). A laid-out cyphertext has neither, since no line
// of it starts or ends with a space or starts with '>'.
struct Structure {
    std::u16string prefix;
    bool trailingSpaces = false;

    bool any() const { return !prefix.empty() || trailingSpaces; }
};

// The structure of the box's lines; none when fewer than two lines hold symbols.
Structure findStructure(std::u16string_view text);
Structure findStructure(std::string_view asciiText);

// The box read into given symbols and sites, with the structure's marks left out as sites
// of their own; with mending false, typographic characters are foreign like any other.
ReadCyphertext readCyphertext(std::u16string_view text, const Structure* structure = nullptr,
                              bool mending = true);
// The same for a box of ASCII held one byte a unit (asciiUnits), read alike.
ReadCyphertext readCyphertext(std::string_view asciiText, const Structure* structure = nullptr,
                              bool mending = true);

} // namespace textRules::mending
