/*
 * Fills one row from a disaster's level in the current world and the milestones on either side of
 * it. The values are read once per show(), so a later change of level needs another call.
 */
#include "windows/achievements/disaster_milestone_item.h"

#include "common/math.h"
#include "core/game.h"
#include "windows/achievements/milestone_progress.h"

#include <fmt/core.h>

namespace mollarks {

ENGINE_COMPONENT(disaster_milestone_item);

void disaster_milestone_item::show(int disaster_index) const
{
    const logic& simulation = game::logic();
    const int level = game::world().disasters.at(disaster_index).level;
    const int previous = simulation.get_prev(disaster_index, level);
    const logic::level_t& next = simulation.get_next_level(disaster_index, level);

    m_disaster_icon.set_sprite(simulation.m_disasters[disaster_index].icon);
    m_description.set_text(milestone_progress::get_current_disaster_milestone_description(next));
    // Progress counts from the previous milestone, not from zero: at level 30 between 25 and 50
    // the bar stands at 5/25, or 0.2, while the label reads 30/50.
    m_progress_image.set_fill(
        math::linstep(static_cast<float>(previous), static_cast<float>(next.m_level), static_cast<float>(level)));
    m_level.set_text(fmt::format("{}/{}", level, next.m_level));
    m_current_unlocks.set_text(fmt::format("{}/{}", milestone_progress::reached_by_disaster(disaster_index),
                                           simulation.m_levels[disaster_index].size()));
}

} // namespace mollarks
