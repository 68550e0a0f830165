#include "clsDeck.h"

#include "secureWipe.h"

#include <algorithm>

clsDeck::clsDeck() {
    newDeck();
}

clsDeck::~clsDeck() {
    secureWipe(cards.data(), sizeof cards);
}

void clsDeck::newDeck() {
    for (std::int16_t position = 1; position <= deckSize; ++position)
        cards[position - 1].setCard(position);
}

std::int16_t clsDeck::getCardLocation(const clsCard& card) const {
    const std::int16_t wanted = card.getDeckVal();
    // Every position is compared, without stopping at a match, and the highest matching one
    // is kept, so of a value held twice the higher position wins. With no early exit and a
    // running maximum the loop is one the compiler can vectorise.
    std::int16_t location = 0;
    for (std::int16_t position = 1; position <= deckSize; ++position)
        location = std::max(location, cards[position - 1].getDeckVal() == wanted
                                          ? position
                                          : static_cast<std::int16_t>(0));
    return location == 0 ? static_cast<std::int16_t>(-1) : location;
}
