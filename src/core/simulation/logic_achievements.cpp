/*
 * Grants one-time achievements by comparing counters, balances and unlocks with fixed conditions.
 * The granted flags live in the save shared by the worlds, while energy and dark energy are read
 * from the world being played.
 */
#include "core/game.h"
#include "core/simulation/logic.h"

#include <algorithm>

namespace mollarks {
namespace {

constexpr double decillion = 1e33;
constexpr double googol = 1e100;

} // namespace

void logic::check_achievements()
{
    common_save_data& shared = game::common();
    const world_save_data& state = game::world();
    const auto grant = [this](bool& granted, bool earned, const char* name) {
        // A raised flag ends the call here, so repeated checks report an achievement and log its
        // event once per flag.
        if (granted || !earned)
            return;
        granted = true;
        m_host->complete_basic_achievement(name);
        m_host->log_event(name);
    };

    const auto records = disaster_records();
    // `all_of` is true for an empty range, so a world without records is ruled out first.
    const bool all_active = !records.empty() && std::ranges::all_of(records, &disaster_desc::active);

    grant(shared.ach_travel_10, shared.num_time_travels >= 10, "achievement_time_traveler");
    grant(shared.ach_travel_100, shared.num_time_travels >= 100, "achievement_mega_time_traveler");
    grant(shared.ach_dicillion_energy, state.energy >= decillion, "achievement_decillion_energy");
    grant(shared.ach_dicillion_dark_energy, state.dark_energy >= decillion, "achievement_decillion_dark_energy");
    grant(shared.ach_googol_energy, state.energy >= googol, "achievement_googol_energy");
    grant(shared.ach_googol_dark_energy, state.dark_energy >= googol, "achievement_dark_googol");
    // Needs the world index because `all_active` describes whichever world is current.
    grant(shared.ach_all_unlocked_w0, shared.world_index == 0 && all_active, "achievement_researcher");
    grant(shared.ach_unlocked_w1, is_world_unlocked(1), "achievement_mad_world");
    grant(shared.ach_unlocked_w2, is_world_unlocked(2), "achievement_gods_are_coming");
    grant(shared.ach_finish, shared.w0_fnsh && shared.w1_fnsh && shared.w2_fnsh, "achievement_its_only_beginning");
}

} // namespace mollarks
