#pragma once
// The cipher as the window sees it: keys a deck from a key text, draws the keystream from it
// and turns a plaintext into a cyphertext and back. Texts are byte strings; the bytes 32..122
// (space to 'z') are the alphabet and every other byte is dropped, so each byte of a
// multi-byte UTF-8 character, being above 127, is dropped with it.

#include "clsVeldramo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class clsCoder {
public:
    clsCoder() = default;
    // The keyed deck is wiped with the coder (and at every newCoding, with the deck it
    // replaces); a coder is not copied, so no copy of it outlives the wipe.
    ~clsCoder() = default;
    clsCoder(const clsCoder&) = delete;
    clsCoder& operator=(const clsCoder&) = delete;

    // Replaces the deck with a fresh one keyed by key.
    void newCoding(std::string_view key);
    // Both continue the keystream of the current deck, one value per alphabet character.
    std::string encrypt(std::string_view plaintext);
    std::string decrypt(std::string_view cyphertext);
    // The next count keystream values (1..91) into values, as encrypt and decrypt draw them, for
    // a reader that weighs several alignments of one keystream against a text.
    void drawKeystream(std::uint8_t* values, std::size_t count);

private:
    std::int16_t nextKeyValue();
    // Gathers the alphabet values of text's characters into values (as wide as text), and
    // returns how many there are.
    static std::size_t keptValues(std::string_view text, std::string& values);
    // Turns text's alphabet values into the symbols of their encryption or decryption, drawing
    // one keystream value for each, many at a time. A deck that the keystream kernel cannot
    // take (one changed from outside) is stepped by the moves one value at a time instead.
    void applyKeystream(std::string& text, bool encrypting);
    void drawStepByStep(std::uint8_t* values, std::size_t count);
    void keyStep(std::int16_t value);
    // The alphabet value 1..91 of a character, or -1 when it is outside the alphabet.
    static std::int16_t charToValue(char character);
    static char valueToChar(std::int16_t value);

    // The current deck; a coder used before any newCoding starts from the fresh order, as if
    // keyed with an empty key.
    clsVeldramo& deck();

    std::optional<clsVeldramo> cipherDeck;
};
