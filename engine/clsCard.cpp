#include "clsCard.h"

#include <type_traits>

// The moves build new orders in plain arrays of cards and copy them whole, which stays cheap
// only while a card is a small value that copies like the integer it holds.
static_assert(sizeof(clsCard) == sizeof(std::int16_t));
static_assert(std::is_trivially_copyable_v<clsCard>);
