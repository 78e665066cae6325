/*
 * Works out what a time warp brings, keeps the counts of free warps and credits the energy. The
 * amount is passed in by the caller, so the credit and the congratulation show the same number.
 */
#include "windows/boosters/time_warp.h"

#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "framework/dialogs/common_energy_congrats.h"
#include "windows/boosters/time_warp_animation.h"

namespace mollarks::time_warp {

namespace {

// Null for a length without a counter, so for 3 days count_free gives 0 and use_free does nothing.
std::int64_t* free_warps(int days)
{
    switch (days) {
    case 1: return &game::common().time_warps_1d;
    case 7: return &game::common().time_warps_7d;
    case 14: return &game::common().time_warps_14d;
    default: return nullptr;
    }
}

} // namespace

double energy_of(std::chrono::duration<double> length)
{
    // The duration counts in seconds, so one day arrives here as 86400.
    return game::logic().has_any_villain() ? game::logic().get_energy_after_time(length.count(), 0, 0) : 0;
}

bool brings_nothing(std::chrono::duration<double> length)
{
    constexpr double negligible_energy = 0.00001;
    return energy_of(length) <= negligible_energy;
}

std::int64_t count_free(int days)
{
    const std::int64_t* count = free_warps(days);
    return count ? *count : 0;
}

// Takes one without looking at how many are left, so ask count_free first.
void use_free(int days)
{
    if (std::int64_t* count = free_warps(days))
        --*count;
}

routine reward_with_time_warp(double energy)
{
    game::logic().earn(energy);
    game::save();

    co_await disasters_controller::instance->m_time_warp_animation->show_and_wait();
    co_await disasters_controller::instance->m_common_energy_congrats->show_and_wait(energy, 0);
}

} // namespace mollarks::time_warp
