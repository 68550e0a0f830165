#pragma once
// Helpers that read a deck's whole order and install one, for the engine's tests.

#include "clsDeck.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <vector>

namespace deckOrder {

using Order = std::vector<int>; // element 0 is the top card

inline Order of(const clsDeck& deck) {
    Order order;
    for (std::int16_t position = 1; position <= deckSize; ++position)
        order.push_back(deck.getCard(position).getDeckVal());
    return order;
}

inline void install(clsDeck& deck, const Order& order) {
    StackDeck stackDeck;
    for (std::size_t index = 0; index < stackDeck.size(); ++index)
        stackDeck[index].setCard(static_cast<std::int16_t>(order.at(index)));
    deck.newStackedDeck(stackDeck);
}

// The values first..last in order (none when last < first).
inline Order range(int first, int last) {
    Order values;
    for (int value = first; value <= last; ++value)
        values.push_back(value);
    return values;
}

// Pieces written one after the other: join({range(1, 3), {93}, range(4, 91)}).
inline Order join(std::initializer_list<Order> pieces) {
    Order joined;
    for (const Order& piece : pieces)
        joined.insert(joined.end(), piece.begin(), piece.end());
    return joined;
}

inline bool isPermutation(const Order& order) {
    Order sorted = order;
    std::sort(sorted.begin(), sorted.end());
    return sorted == range(1, deckSize);
}

} // namespace deckOrder
