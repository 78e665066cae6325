/*
 * Fills and opens the details window of one disaster, chosen by its index. Texts, picture and
 * figures are all written before the window appears, and the multipliers are worked out once per
 * showing from the current level and upgrades. The index is used for both the simulation's
 * descriptions and the world's records, so it must be valid in both.
 */
#include "windows/disasters/antihero_controller.h"

#include "common/helpers.h"
#include "common/numbers/decimal_text.h"
#include "core/game.h"
#include "core/simulation/logic.h"

#include <fmt/core.h>

#include <cmath>

namespace mollarks {

namespace {

// Late multipliers are far beyond any integer type.
std::string whole_part(double multiplier)
{
    // The fraction is dropped, not rounded: a multiplier of 2.9 reads 2.
    return decimal_text(std::trunc(helpers::clamped(multiplier)), 0);
}

// Multiplies what the disaster's own levels have earned by what the goals over all levels give,
// for one type: 2 and 3 make 6.
double milestones_multiplier(int index, logic::multiplier_type type)
{
    return game::logic().get_accumulated_levels_multiplier(index, type) *
           game::logic().get_accumulated_all_levels_multiplier(type);
}

} // namespace

ENGINE_COMPONENT(antihero_controller);

routine antihero_controller::show(int index)
{
    // Handlers of an earlier showing are dropped before bind_close adds a new one.
    m_subscriptions.cancel();
    m_title.set_text(logic::disaster_name(index));
    m_desc.set_text(logic::disaster_description(index));
    m_hero_sprite.set_sprite(game::logic().m_disasters.at(index).preview_icon);
    show_figures(index);
    bind_close([this] { execute(hide()); });
    co_await appear();
    co_await next_frame();
}

void antihero_controller::show_figures(int index) const
{
    const logic& simulation = game::logic();
    const int level = game::world().disasters.at(index).level;
    const double speed = milestones_multiplier(index, logic::multiplier_type::speed);
    // Profit takes two factors that speed lacks, the accumulated upgrades and the crystal
    // upgrades. With milestones at 6, upgrades at 2 and crystals at 1.5, the window shows x18.
    const double profit = milestones_multiplier(index, logic::multiplier_type::profit) *
                          simulation.get_accumulated_upgrades_multiplier(index) *
                          simulation.get_crystals_upgrade_multiplier(index, /*use_decimal=*/true);

    m_level.set_text(fmt::format("XP: {}/{}", level, simulation.get_next(index, level)));
    m_speed.set_text("Personal Speed Multiplier: x" + whole_part(speed));
    m_profit.set_text("Personal Profit Multiplier: x" + whole_part(profit));
}

} // namespace mollarks
