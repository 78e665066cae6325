/*
 * Shows the coach's card with plain advice, or with a progress bar towards an energy goal.
 */
#include "windows/tutorial/tutorial_coach.h"

#include "core/game.h"
#include "framework/text/sprite_in_text.h"

#include <fmt/core.h>

#include <cmath>

namespace mollarks {

ENGINE_COMPONENT(tutorial_coach);

void tutorial_coach::say(std::string_view advice) const
{
    m_advice.set_text(advice);
    m_goal.set_active(false);
    self().set_active(true);
}

void tutorial_coach::show_goal(std::string_view advice, double energy) const
{
    // Capped at the goal, so the bar stops at full. The goal must be above zero, as it is the
    // divisor below.
    const double collected = std::min(game::world().energy, energy);
    m_advice.set_text(advice);
    m_goal_progress.set_fill(collected / energy);
    // Floored because the format rounds: 60.7 of 61 would otherwise already read 61/61.
    m_goal_text.set_text(fmt::format("{}{:.0f}/{:.0f}", sprite_in_text::energy_white, std::floor(collected), energy));
    m_goal.set_active(true);
    self().set_active(true);
}

} // namespace mollarks
