#pragma once

#include "engine/routine.h"

#include <cstdint>

namespace mollarks {

bool has_coins(std::int64_t price);
void open_coin_shop();

// Has the price confirmed but takes nothing. With too few coins the coin shop opens instead.
routine ask_for_coins(std::int64_t price, std::function<void()> on_agreed);

// Asks as above, takes the price and runs `deliver`, which credits and saves before its first wait: a kill can then
// never part the coins from what they bought.
routine buy_with_coins(std::int64_t price, std::function<routine()> deliver);

} // namespace mollarks
