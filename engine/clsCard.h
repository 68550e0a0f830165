#pragma once
// One card of the deck: nothing but its value. 1..91 stand for the characters space to 'z',
// 92 is joker A and 93 joker B; a card that was never set holds 0.

#include <cstdint>

class clsCard {
public:
    clsCard() = default;
    explicit clsCard(std::int16_t value) : cardValue(value) {}

    void setCard(std::int16_t value) { cardValue = value; }
    std::int16_t getDeckVal() const { return cardValue; }

private:
    std::int16_t cardValue = 0;
};
