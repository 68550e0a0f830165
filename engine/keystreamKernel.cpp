#include "keystreamKernel.h"

#include "secureWipe.h"

#include <array>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__)) &&     \
    !defined(__EMSCRIPTEN__)
#define VELDRAMO_VECTOR_PATHS 1
#include <immintrin.h>
#else
#define VELDRAMO_VECTOR_PATHS 0
#endif

namespace keystreamKernel {

namespace {

// The cards that are not jokers: the alphabet's values 1..91.
constexpr int plainCards = alphabetSize;
// The count cut turns the 92 cards above the bottom one; of them, 90 are no jokers.
constexpr int turned = plainCards - 1;

// Where the joker moves of one step take the jokers, and where the triple cut then falls, for
// every pair of joker positions (0 the top, 92 the bottom; the same for every key), at
// jokerAAt * tableStride + jokerBAt.
constexpr int tableStride = 128;
constexpr int strideShift = 7;
static_assert(tableStride == 1 << strideShift && tableStride >= deckSize);

struct JokerMoves {
    // The plain cards above the upper joker after the moves.
    std::uint8_t above = 0;
    // The plain cards between the jokers (bits 0..6), and whether joker A is the upper one
    // (bit 7).
    std::uint8_t betweenAndOrder = 0;
};

// One joker moved down one place, wrapping from the bottom to just below the top card, as
// clsVeldramo moves it; other is where the other joker lies. Used only to build the table, once:
// out of line, to keep the program small.
[[gnu::noinline]] constexpr void moveDown(int& moved, int& other) {
    if (moved < deckSize - 1) {
        ++moved;
        // The card that rose may be the other joker.
        if (other == moved)
            other = moved - 1;
        return;
    }
    moved = 1;
    if (other >= 1 && other < deckSize - 1)
        ++other;
}

constexpr JokerMoves tableEntry(int jokerAAt, int jokerBAt) {
    moveDown(jokerAAt, jokerBAt);
    moveDown(jokerBAt, jokerAAt);
    moveDown(jokerBAt, jokerAAt);
    const bool jokerAUpper = jokerAAt < jokerBAt;
    const int upper = jokerAUpper ? jokerAAt : jokerBAt;
    const int lower = jokerAUpper ? jokerBAt : jokerAAt;
    return JokerMoves{static_cast<std::uint8_t>(upper),
                      static_cast<std::uint8_t>((lower - upper - 1) | (jokerAUpper ? 128 : 0))};
}

using JokerTable = std::array<JokerMoves, deckSize * tableStride>;

// Built when first needed rather than carried in the program: the web page's size is mostly its
// WebAssembly, and the table would add a fifth to it. (Not constexpr, so that the compiler does
// not build it into the program after all.)
[[gnu::noinline]] JokerTable buildJokerTable() {
    JokerTable built{};
    for (int jokerAAt = 0; jokerAAt < deckSize; ++jokerAAt)
        for (int jokerBAt = 0; jokerBAt < deckSize; ++jokerBAt)
            if (jokerAAt != jokerBAt)
                built[static_cast<std::size_t>(jokerAAt * tableStride + jokerBAt)] =
                    tableEntry(jokerAAt, jokerBAt);
    return built;
}

const JokerTable& jokerTable() {
    static const JokerTable table = buildJokerTable();
    return table;
}

// The fresh order has joker A one above the bottom and B at the bottom; the joker moves take B
// to the second place, on top of the one plain card above it.
static_assert(tableEntry(91, 92).above == 1 && tableEntry(91, 92).betweenAndOrder == 90);

// One step's triple cut and count cut, seen from the plain cards. The plain cards in order, N,
// fall into X (the `above` cards above the upper joker), Y (the `between` cards between the
// jokers) and Z (the `below` ones below the lower joker). The triple cut gives Z Y X; the count
// cut, by the last card of X (the one the triple cut puts at the bottom), turns all but that
// bottom card: the new order is Z Y X without its last card, read from `rotation` on round
// about, and then that last card.
struct Cut {
    int above = 0;
    int between = 0;
    int below = plainCards;
    int rotation = 0;
    // The count card's value, 0 for no count.
    int count = 0;
    // Derived from the above, for reading through the cut: Z and Y together, and what is added
    // to a place in Y and in Z to find it in N.
    int belowAndBetween = plainCards;
    int fromY = 0;
    int fromZ = 0;
};

// One of two values, chosen by a comparison without a branch. Which way a branch in a step
// would go depends on the key, so a processor would guess it wrong half the time; compilers
// make a branch of many such selects all the same, so on x86 the conditional move is written
// out.
[[gnu::always_inline]] inline int chooseIfLess(int left, int right, int ifLess, int otherwise) {
#if defined(__x86_64__) || defined(__i386__)
    __asm__("cmp %[right], %[left]\n\tcmovl %[ifLess], %[chosen]"
            : [chosen] "+r"(otherwise)
            : [left] "r"(left), [right] "ri"(right), [ifLess] "rm"(ifLess)
            : "cc");
    return otherwise;
#else
    return left < right ? ifLess : otherwise;
#endif
}

[[gnu::always_inline]] inline int chooseIfEqual(int left, int right, int ifEqual, int otherwise) {
#if defined(__x86_64__) || defined(__i386__)
    __asm__("cmp %[right], %[left]\n\tcmove %[ifEqual], %[chosen]"
            : [chosen] "+r"(otherwise)
            : [left] "r"(left), [right] "ri"(right), [ifEqual] "rm"(ifEqual)
            : "cc");
    return otherwise;
#else
    return left == right ? ifEqual : otherwise;
#endif
}

// Where the jokers lie, as the kernel keeps them between steps, and where in the table of
// joker moves that puts the next step.
struct Jokers {
    int jokerAAt = 0;
    int jokerBAt = 0;
    int tableAt = 0;
};

[[gnu::always_inline]] inline int tablePlace(int jokerAAt, int jokerBAt) {
    return (jokerAAt << strideShift) + jokerBAt;
}

// The scalar part of a step, the same on every path: from where the jokers lie, where they go,
// how the cards are cut, and the count card, read from the order before the previous step
// through that step's cut (so that the count does not wait for the cards to be moved).
// earlier is the order before the previous step, previousCut that step's cut.
template <class CountCard>
[[gnu::always_inline]] inline Cut nextCut(const JokerMoves* table, Jokers& jokers,
                                          CountCard countCardAt) {
    const JokerMoves& moves = table[jokers.tableAt];
    Cut cut;
    cut.above = moves.above;
    cut.between = moves.betweenAndOrder & 127;
    const int jokerAUpper = moves.betweenAndOrder >> 7;
    cut.belowAndBetween = plainCards - cut.above;
    cut.below = cut.belowAndBetween - cut.between;
    cut.fromY = cut.above - cut.below;
    cut.fromZ = cut.above + cut.between;
    // The count card is the last of X; with no card above the upper joker, the triple cut puts
    // the lower joker at the bottom, which counts no cut.
    const int countCard = countCardAt(cut.above - 1);
    const int count = chooseIfEqual(cut.above, 0, 0, countCard);
    // After the triple cut the upper joker lies after Z, the lower one after Z and Y; the count
    // cut turns the 92 places above the bottom by count.
    const int upperAt = cut.below;
    const int lowerAt = cut.belowAndBetween + 1;
    const int upperTurned = upperAt - count;
    const int lowerTurned = lowerAt - count;
    const int upperAfter = chooseIfLess(upperTurned, 0, upperTurned + deckSize - 1, upperTurned);
    const int lowerAfter = chooseIfLess(lowerTurned, 0, lowerTurned + deckSize - 1, lowerTurned);
    // The next step's place in the table, both ways round, chosen by which joker is which.
    jokers.tableAt = chooseIfEqual(jokerAUpper, 1, tablePlace(upperAfter, lowerAfter),
                                   tablePlace(lowerAfter, upperAfter));
    jokers.jokerAAt = jokers.tableAt >> strideShift;
    jokers.jokerBAt = jokers.tableAt & (tableStride - 1);
    // Of the count places turned, those that were jokers do not count among the plain cards; a
    // turn by all 90 is none.
    const int rotation =
        count - static_cast<int>(count > upperAt) - static_cast<int>(count > lowerAt);
    cut.rotation = chooseIfEqual(rotation, turned, 0, rotation);
    cut.count = count;
    return cut;
}

// The output card of the deck after a step: the top card counts (both jokers 92) and the card
// below that many cards is read. now(place) reads the plain cards of that deck. A joker comes
// out as 92.
template <class PlainCards>
[[gnu::always_inline]] inline int outputCard(const Jokers& jokers, PlainCards now) {
    int top = now(0);
    top = chooseIfEqual(jokers.jokerAAt, 0, jokerA, top);
    top = chooseIfEqual(jokers.jokerBAt, 0, jokerA, top);
    // The place among the plain cards: no more than 91 (a joker read there is not used).
    const int place =
        top - static_cast<int>(jokers.jokerAAt < top) - static_cast<int>(jokers.jokerBAt < top);
    int card = now(place);
    card = chooseIfEqual(top, jokers.jokerAAt, jokerA, card);
    card = chooseIfEqual(top, jokers.jokerBAt, jokerA, card);
    return card;
}

// The deck as the kernel holds it, taken from and given back to a clsDeck.
struct Deck {
    Jokers jokers;
    std::array<std::uint8_t, plainCards> cards{};
};

// Takes the deck if it holds the values 1..93 once each. Values that are all different hold at
// most 91 that are no jokers, so the plain cards never run past their 91 places.
[[gnu::noinline]] bool load(const clsDeck& deck, Deck& into) {
    std::array<bool, deckSize + 1> seen{};
    std::size_t plain = 0;
    for (std::int16_t position = 1; position <= deckSize; ++position) {
        const std::int16_t value = deck.getCard(position).getDeckVal();
        if (value < 1 || value > deckSize || seen[static_cast<std::size_t>(value)])
            return false;
        seen[static_cast<std::size_t>(value)] = true;
        if (value == jokerA)
            into.jokers.jokerAAt = position - 1;
        else if (value == jokerB)
            into.jokers.jokerBAt = position - 1;
        else
            into.cards[plain++] = static_cast<std::uint8_t>(value);
    }
    into.jokers.tableAt = tablePlace(into.jokers.jokerAAt, into.jokers.jokerBAt);
    return true;
}

// Gives the order back to the deck's own cards, a value at a time.
[[gnu::noinline]] void store(const Deck& from, clsDeck& deck) {
    std::size_t plain = 0;
    for (std::int16_t position = 1; position <= deckSize; ++position) {
        const int at = position - 1;
        const std::int16_t value = at == from.jokers.jokerAAt   ? jokerA
                                   : at == from.jokers.jokerBAt ? jokerB
                                                                : from.cards[plain++];
        deck.setCard(position, clsCard(value));
    }
}

// The plain cards of two steps, each in a buffer of its own: a step reads the order of the
// previous one and writes its own into the other buffer.
//
// The copying paths write the new order as Z Y X, then the same again (but for X's last card)
// after the first 90, so that the order turned by any rotation lies in one run: from `rotation`
// on, with the last card, which does not turn, written after it. Each of the six runs is copied
// as a fixed 96 bytes, enough for any run, in the order of where they go, so that each run
// overwrites what the one before wrote past its end. A buffer holds the furthest a copy
// reaches, from the furthest place a run starts.
constexpr std::size_t copyLength = 96;
constexpr std::size_t bufferLength = 288;
static_assert(turned + plainCards + copyLength <= bufferLength);
static_assert(copyLength >= plainCards);

// A step with no card above the upper joker reads the count card from one place before the
// order (and does not use it): a buffer is preceded by a spare line.
constexpr std::size_t spareLine = 64;

// A run is copied as one fixed-size copy, which the compiler does in 16-byte registers; on the
// AVX2 path in three blocks of 32 bytes, one register each, all loaded before any is stored
// (the compiler would do the 96 bytes in 16-byte pieces there too).
using Block = unsigned char __attribute__((vector_size(32)));
static_assert(copyLength == 3 * sizeof(Block));

#if !VELDRAMO_VECTOR_PATHS
// Where there are no 16-byte registers (WebAssembly) a copy is twelve 8-byte moves: out of line,
// the six copies of a step keep the web page's code small.
[[gnu::noinline]] void copyOutOfLine(std::uint8_t* to, const std::uint8_t* from) {
    std::memcpy(to, from, copyLength);
}
#endif

template <bool inBlocks>
[[gnu::always_inline]] inline void copyRun(std::uint8_t* to, const std::uint8_t* from) {
    if constexpr (inBlocks) {
        Block first;
        Block second;
        Block third;
        std::memcpy(&first, from, sizeof first);
        std::memcpy(&second, from + sizeof first, sizeof second);
        std::memcpy(&third, from + 2 * sizeof first, sizeof third);
        std::memcpy(to, &first, sizeof first);
        std::memcpy(to + sizeof first, &second, sizeof second);
        std::memcpy(to + 2 * sizeof first, &third, sizeof third);
    } else {
#if VELDRAMO_VECTOR_PATHS
        std::memcpy(to, from, copyLength);
#else
        copyOutOfLine(to, from);
#endif
    }
}

// Draws count values on the copying paths; the vector instructions a path may use come from
// the function it is inlined into.
template <bool inBlocks>
[[gnu::always_inline]] inline void drawByCopies(Deck& deck, std::uint8_t* values,
                                                std::size_t count) {
    alignas(64) std::uint8_t buffers[spareLine + 2 * bufferLength] = {};
    std::uint8_t* const buffer[2] = {buffers + spareLine, buffers + spareLine + bufferLength};
    int current = 0;
    std::memcpy(buffer[current], deck.cards.data(), plainCards);
    const std::uint8_t* now = buffer[current];
    Jokers jokers = deck.jokers;
    const JokerMoves* const table = jokerTable().data();
    std::size_t drawn = 0;
    while (drawn < count) {
        const Cut cut = nextCut(table, jokers, [now](int at) { return static_cast<int>(now[at]); });
        std::uint8_t* const next = buffer[current ^ 1];
        const int belowAndBetween = cut.below + cut.between;
        // Z Y X, then Z Y X again from place 90 on.
        copyRun<inBlocks>(next, now + cut.above + cut.between);
        copyRun<inBlocks>(next + cut.below, now + cut.above);
        copyRun<inBlocks>(next + belowAndBetween, now);
        copyRun<inBlocks>(next + turned, now + cut.above + cut.between);
        copyRun<inBlocks>(next + turned + cut.below, now + cut.above);
        copyRun<inBlocks>(next + turned + belowAndBetween, now);
        // The last card stays at the bottom, after the turned 90: the count card, or with no
        // count the last of Z Y, which is the last of Y unless Y is empty.
        const int lastOfY = now[chooseIfEqual(cut.between, 0, turned, cut.between - 1)];
        next[cut.rotation + turned] =
            static_cast<std::uint8_t>(chooseIfEqual(cut.above, 0, lastOfY, cut.count));
        const std::uint8_t* const after = next + cut.rotation;
        const int value =
            outputCard(jokers, [after](int place) { return static_cast<int>(after[place]); });
        values[drawn] = static_cast<std::uint8_t>(value);
        drawn += value <= plainCards ? 1 : 0;
        current ^= 1;
        now = next + cut.rotation;
    }
    deck.jokers = jokers;
    std::memcpy(deck.cards.data(), now, plainCards);
    secureWipe(buffers, sizeof buffers);
}

void drawScalar(Deck& deck, std::uint8_t* values, std::size_t count) {
    drawByCopies<false>(deck, values, count);
}

#if VELDRAMO_VECTOR_PATHS

[[gnu::target("avx2")]] void drawAvx2(Deck& deck, std::uint8_t* values, std::size_t count) {
    drawByCopies<true>(deck, values, count);
    // The registers held the keyed deck as well.
    _mm256_zeroall();
}

// Which place of the order before the cut holds the card that lies at place `at` (0..91) after
// it.
[[gnu::always_inline]] inline int sourcePlace(const Cut& cut, int at) {
    int turnedAt = at + cut.rotation;
    turnedAt = chooseIfLess(turnedAt, turned, turnedAt, turnedAt - turned);
    // The last card's place 90 does not turn.
    turnedAt = chooseIfEqual(at, turned, turned, turnedAt);
    int source = turnedAt - cut.belowAndBetween;
    source = chooseIfLess(turnedAt, cut.belowAndBetween, turnedAt + cut.fromY, source);
    source = chooseIfLess(turnedAt, cut.below, turnedAt + cut.fromZ, source);
    return source;
}

#define VELDRAMO_VBMI_TARGET gnu::target("avx512f,avx512bw,avx512vbmi")

// The plain cards in two 64-byte registers, 0..63 and 64..90 (the rest is never read); a step
// computes for every place the place it comes from and permutes both registers at once.
struct Halves {
    __m512i low;
    __m512i high;
};

// For every rotation, where each place of the new order lies in Z Y X: places 0..89 turned by
// the rotation, the last card's place 90 not (and the unused places after it as they are). Built
// when first needed, like the table of joker moves.
struct alignas(64) TurnedRow {
    std::uint8_t places[128];
};
using TurnedPlaces = std::array<TurnedRow, turned>;

[[gnu::noinline]] TurnedPlaces buildTurnedPlaces() {
    TurnedPlaces built{};
    for (int rotation = 0; rotation < turned; ++rotation)
        for (int place = 0; place < 128; ++place)
            built[static_cast<std::size_t>(rotation)].places[place] =
                static_cast<std::uint8_t>(place < turned ? (place + rotation) % turned : place);
    return built;
}

const TurnedPlaces& turnedPlaces() {
    static const TurnedPlaces table = buildTurnedPlaces();
    return table;
}

// The places in the order before the cut that the turned places come from.
[[VELDRAMO_VBMI_TARGET, gnu::always_inline]] inline __m512i sourcePlaces(__m512i turnedAt,
                                                                         const Cut& cut) {
    const __mmask64 fromZ =
        _mm512_cmplt_epu8_mask(turnedAt, _mm512_set1_epi8(static_cast<char>(cut.below)));
    const __mmask64 fromY =
        _mm512_cmplt_epu8_mask(turnedAt, _mm512_set1_epi8(static_cast<char>(cut.belowAndBetween)));
    __m512i source =
        _mm512_sub_epi8(turnedAt, _mm512_set1_epi8(static_cast<char>(cut.belowAndBetween)));
    source = _mm512_mask_add_epi8(source, fromY, turnedAt,
                                  _mm512_set1_epi8(static_cast<char>(cut.fromY)));
    source = _mm512_mask_add_epi8(source, fromZ, turnedAt,
                                  _mm512_set1_epi8(static_cast<char>(cut.fromZ)));
    return source;
}

[[VELDRAMO_VBMI_TARGET]] void drawAvx512Vbmi(Deck& deck, std::uint8_t* values, std::size_t count) {
    alignas(64) std::uint8_t buffers[spareLine + 2 * 128] = {};
    std::uint8_t* const orders[2] = {buffers + spareLine, buffers + spareLine + 128};
    std::memcpy(orders[0], deck.cards.data(), plainCards);
    Halves now{_mm512_load_si512(orders[0]), _mm512_load_si512(orders[0] + 64)};
    const std::uint8_t* const turnedTable = turnedPlaces()[0].places;
    int written = 0;
    const std::uint8_t* earlier = orders[0];
    Cut previousCut;
    Jokers jokers = deck.jokers;
    const JokerMoves* const table = jokerTable().data();
    std::size_t drawn = 0;
    while (drawn < count) {
        // The count card is read from the order before the previous step, through that step's
        // cut, rather than from the previous step's own order, which the permutes would have
        // to finish and store first.
        const Cut cut = nextCut(table, jokers, [earlier, &previousCut](int at) {
            return static_cast<int>(earlier[sourcePlace(previousCut, at)]);
        });
        const std::uint8_t* before = orders[written];
        const std::uint8_t* const turnedAt =
            turnedTable + static_cast<std::size_t>(cut.rotation) * 128;
        const __m512i lowSource = sourcePlaces(_mm512_load_si512(turnedAt), cut);
        const __m512i highSource = sourcePlaces(_mm512_load_si512(turnedAt + 64), cut);
        now = Halves{_mm512_permutex2var_epi8(now.low, lowSource, now.high),
                     _mm512_permutex2var_epi8(now.low, highSource, now.high)};
        written ^= 1;
        _mm512_store_si512(orders[written], now.low);
        _mm512_store_si512(orders[written] + 64, now.high);
        const std::uint8_t* const after = orders[written];
        const int value =
            outputCard(jokers, [after](int place) { return static_cast<int>(after[place]); });
        values[drawn] = static_cast<std::uint8_t>(value);
        drawn += value <= plainCards ? 1 : 0;
        earlier = before;
        previousCut = cut;
    }
    deck.jokers = jokers;
    std::memcpy(deck.cards.data(), orders[written], plainCards);
    secureWipe(buffers, sizeof buffers);
    _mm256_zeroall();
}

#endif

using DrawFunction = void (*)(Deck&, std::uint8_t*, std::size_t);

DrawFunction drawFunction(Path path) {
    switch (path) {
    case Path::scalar:
        return drawScalar;
#if VELDRAMO_VECTOR_PATHS
    case Path::avx2:
        return drawAvx2;
    case Path::avx512vbmi:
        return drawAvx512Vbmi;
#else
    case Path::avx2:
    case Path::avx512vbmi:
        break;
#endif
    }
    return nullptr;
}

Path fastestPath() {
    for (const Path path : {Path::avx512vbmi, Path::avx2})
        if (available(path))
            return path;
    return Path::scalar;
}

// Chosen once; a function-local static, so that a draw made while other statics are being
// built still finds it set.
DrawFunction chosenFunction() {
    static const DrawFunction chosen = drawFunction(fastestPath());
    return chosen;
}

thread_local ProgressListener progressListener;

// A long draw is made in blocks, after each of which the listener hears of it.
constexpr std::size_t progressBlock = std::size_t{1} << 16;

bool drawWith(DrawFunction function, clsVeldramo& moves, std::uint8_t* values, std::size_t count) {
    if (function == nullptr)
        return false;
    Deck deck;
    if (!load(moves.giveDeck(), deck)) {
        secureWipe(&deck, sizeof deck);
        return false;
    }
    for (std::size_t done = 0; done < count;) {
        const std::size_t block = count - done < progressBlock ? count - done : progressBlock;
        function(deck, values + done, block);
        done += block;
        if (progressListener.report != nullptr)
            progressListener.report(progressListener.context, block);
    }
    store(deck, moves.giveDeck());
    secureWipe(&deck, sizeof deck);
    return true;
}

} // namespace

bool available(Path path) {
    switch (path) {
    case Path::scalar:
        return true;
#if VELDRAMO_VECTOR_PATHS
    case Path::avx2:
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2");
    case Path::avx512vbmi:
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vbmi");
#else
    case Path::avx2:
    case Path::avx512vbmi:
        return false;
#endif
    }
    return false;
}

Path chosenPath() {
    return fastestPath();
}

std::string_view pathName(Path path) {
    switch (path) {
    case Path::scalar:
        return "scalar";
    case Path::avx2:
        return "AVX2";
    case Path::avx512vbmi:
        return "AVX-512 VBMI";
    }
    return "";
}

bool draw(clsVeldramo& moves, std::uint8_t* values, std::size_t count) {
    return drawWith(chosenFunction(), moves, values, count);
}

bool draw(clsVeldramo& moves, std::uint8_t* values, std::size_t count, Path path) {
    return available(path) && drawWith(drawFunction(path), moves, values, count);
}

ProgressListener listen(ProgressListener listener) {
    const ProgressListener replaced = progressListener;
    progressListener = listener;
    return replaced;
}

} // namespace keystreamKernel
