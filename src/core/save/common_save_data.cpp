/*
 * Searches unlocked_worlds; world 0 too counts only when it is listed.
 */
#include "core/save/common_save_data.h"

#include <algorithm>

namespace mollarks {

bool common_save_data::is_world_unlocked(int index) const
{
    return std::ranges::find(unlocked_worlds, index) != unlocked_worlds.end();
}

} // namespace mollarks
