/*
 * Works out a disaster's first price and keeps the marks of an absence: `lost_focus_time` is 0
 * while none is open, and only then does either mark move.
 */
#include "core/save/world_save_data.h"

namespace mollarks {
namespace {

constexpr double small_discount_factor = 0.9;

double cheaper_manager_factor(int world_index)
{
    switch (world_index) {
    case 0: return 0.00001;
    case 1: return 0.75;
    default: return 1;
    }
}

} // namespace

double world_save_data::disaster_desc::get_initial_cost(int world_index) const
{
    // The discounts multiply: in world 1, with both, 200 becomes 200 * 0.75 * 0.9 = 135.
    return initial_cost * (has_cheaper_manager ? cheaper_manager_factor(world_index) : 1) *
           (has_small_cheaper_manager ? small_discount_factor : 1);
}

void world_save_data::begin_absence(std::int64_t now)
{
    if (lost_focus_time == 0)
        lost_focus_time = now;
}

void world_save_data::mark_played_until(std::int64_t now)
{
    if (lost_focus_time == 0)
        played_until = now;
}

void world_save_data::resume_after_crash()
{
    if (played_until != 0)
        begin_absence(played_until);
}

} // namespace mollarks
