#pragma once

#include "common/helpers.h"

#include <algorithm>
#include <random>

namespace math {

// Shuffles draw from a generator of their own, so they leave the game's draws as they are.
inline std::mt19937& shuffle_generator()
{
    static std::mt19937 s_rng(static_cast<std::uint16_t>(helpers::local_time().time_since_epoch().count()));
    return s_rng;
}

void shuffle(std::ranges::random_access_range auto& list)
{
    std::ranges::shuffle(list, shuffle_generator());
}

} // namespace math
