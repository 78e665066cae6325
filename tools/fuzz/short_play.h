#pragma once

#include "core/save/save_data.h"

namespace fuzz {

// Enters the record's world, plays a little of everything without a window, and aborts unless the balances are still
// numbers and the record can be stored and loaded again.
void play_briefly(const mollarks::save_data& record);

} // namespace fuzz
