/*
 * Writes one goal's row: an icon and a sentence for the currency it pays, and an alpha that tells
 * whether it is paid.
 */
#include "windows/info/dormant/energy_level_reward_item_controller.h"

#include "core/game.h"

#include <fmt/core.h>

namespace mollarks {

namespace {

constexpr float paid_alpha = 0.5f;

} // namespace

ENGINE_COMPONENT(energy_level_reward_item_controller);

void energy_level_reward_item_controller::fill(const logic::all_levels_reward& goal) const
{
    // Coins win if a goal has both amounts. A goal at level 100 with 3 coins reads "Reach XP 100
    // to get 3 Golden Coins".
    const bool pays_coins = goal.m_mind_crystals > 0;
    const int count = pays_coins ? goal.m_mind_crystals : goal.m_power_crystals;

    m_icon.set_sprite(self().string(pays_coins ? "m_coin_sprite" : "m_power_crystal_sprite"));
    m_text.set_text(fmt::format("Reach XP {} to get {}{}{}", goal.m_level, count,
                                pays_coins ? " Golden Coin" : " Bitcoin", count > 1 ? "s" : ""));
    // One highest level stands for all paid goals: at 100, the goals at 100 and below are dimmed.
    self().set_alpha(game::world().max_reward_level_reached >= goal.m_level ? paid_alpha : 1);
}

} // namespace mollarks
