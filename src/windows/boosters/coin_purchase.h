#pragma once

#include "engine/routine.h"

#include <cstdint>

namespace mollarks {

bool has_coins(std::int64_t price);

// Asks the player, takes the price and runs `deliver`, which credits and saves before its first wait: a kill can then
// never part the coins from what they bought. With too few coins the coin shop opens instead.
routine buy_with_coins(std::int64_t price, std::function<routine()> deliver);

} // namespace mollarks
