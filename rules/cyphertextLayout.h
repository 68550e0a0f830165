#pragma once
// A cyphertext laid out in lines that survive mail and chat. Mail programs wrap long lines at a
// space and drop it, trim the spaces at the ends of lines and mark lines that start with '>' or
// "From " as quotes; chats trim each line and run a line that starts with '/' as a command;
// Markdown makes headings, lists and rules of lines that start with '#', '-', '*', '+', '=' or a
// number and '.'. Any of these loses a symbol and puts the keystream out of step for the rest, so
// the lines are short and start with none of these, nor start or end with a space. Every
// decrypter drops the line breaks, so the laid-out text decrypts as the bare symbols do, and a
// cyphertext laid out in any other lines decrypts as before.

#include <cstddef>
#include <string>
#include <string_view>

namespace textRules {

// 64 symbols at most: below a 72-column wrap even after two levels of reply quoting ("> > ").
inline constexpr std::size_t layoutLineLength = 64;

// The symbols unchanged and in order, with "\n" between lines; no line break after the last.
// Only a space at the very start or end of the whole text is left where no layout can shelter
// it; the mender restores a leading one.
std::string layOutCyphertext(std::string_view symbols);

// How many symbols the layout puts in the line that starts at `start` of `symbols`, when more
// than a line's worth is left from there.
std::size_t laidOutLineAt(std::string_view symbols, std::size_t start);

// Whether a line may start with text as the layout starts its lines (a sealed body's first line
// follows the seal's first line, so it needs the same).
bool startsLineWell(std::string_view text);

} // namespace textRules
