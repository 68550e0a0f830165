#pragma once
// Many keystream values in one call, drawn from a clsVeldramo's deck far faster than one
// nextKeyValue step at a time, and exactly the same values. The deck is read at the start of a
// call and written back at its end, so that afterwards it holds the order the step-by-step
// moves would have left; the step-by-step moves stay the reference that the kernel is checked
// against.
//
// Inside a call the 91 cards that are not jokers are kept in their order and the jokers as two
// positions: the joker moves never change the order of the other cards, so a step is one table
// lookup for where the jokers go and where the triple cut falls, and the count cut, which is a
// rotation, is not carried out but read as an offset.
//
// Three ways of running the same steps: plain C++ for every processor, and two that use the
// vector instructions of newer x86 processors. The fastest one this processor has is chosen
// once, when first needed.

#include "clsVeldramo.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace keystreamKernel {

enum class Path {
    scalar,     // plain C++, any processor
    avx2,       // the same steps with 32-byte copies (x86 with AVX2)
    avx512vbmi, // the 91 cards in two 64-byte registers, permuted in place (x86 with AVX-512 VBMI)
};

// Whether this processor (and this build) can run path.
bool available(Path path);
// The fastest available path; the one draw uses.
Path chosenPath();
// The path's name as the benchmarks and the README give it: "scalar", "AVX2", "AVX-512 VBMI".
std::string_view pathName(Path path);

// Draws count keystream values (1..91, jokers skipped, as nextKeyValue skips them) from the
// deck of moves into values, and leaves the deck as count keystream steps leave it. Returns
// false, drawing nothing and leaving the deck as it is, when the deck does not hold the values
// 1..93 once each (an order installed from outside through giveDeck()); the step-by-step moves
// then decide what such a deck gives.
bool draw(clsVeldramo& moves, std::uint8_t* values, std::size_t count);
// The same on a given path; false also when the path is not available.
bool draw(clsVeldramo& moves, std::uint8_t* values, std::size_t count, Path path);

// Someone who wants to hear how a long draw goes, for a progress line: told after every block
// of values, with the number of values drawn in it. One per thread; null for none.
using ProgressReport = void (*)(void* context, std::size_t drawn);
struct ProgressListener {
    ProgressReport report = nullptr;
    void* context = nullptr;
};
// Sets the listener of this thread and returns the one it replaces.
ProgressListener listen(ProgressListener listener);

} // namespace keystreamKernel
