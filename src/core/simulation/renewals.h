#pragma once

#include "core/save/world_save_data.h"

#include <span>

// What comes round by the trusted clock. The tick asks each of these once per frame.
namespace mollarks::renewals {

void refill_allowances();
void roll_disaster_boosts(std::span<world_save_data::disaster_desc> records);
void roll_free_rewards();
void start_special_offer();
void start_first_time_offer();

} // namespace mollarks::renewals
