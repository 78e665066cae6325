/*
 * Shows the first group goal not yet reached and marks which disasters have got to its level.
 * fill() sets the texts at once and leaves the marks to add_marks(), a coroutine kept in m_filling
 * so that the next fill() can stop it.
 */
#include "windows/achievements/group_milestone.h"

#include "core/game.h"
#include "windows/achievements/group_milestone_item.h"
#include "windows/achievements/milestone_progress.h"
#include "windows/achievements/milestones_list_controller.h"

#include <fmt/core.h>

namespace mollarks {

ENGINE_COMPONENT(group_milestone);
ENGINE_COMPONENT(group_milestone_item);

void group_milestone::fill()
{
    m_subscriptions.cancel();
    // Stopped before the list is emptied, or the old run could go on adding marks for the previous
    // goal.
    m_filling.stop();
    m_items.delete_objects_and_clear();

    const logic::all_levels_reward* goal = milestone_progress::get_group_milestone();
    self().set_active(goal != nullptr);
    if (!goal)
        return;

    const int reached = milestone_progress::get_number_of_goals_reached();
    // The lambda keeps the count from this fill(), so the list opens with the same number as the
    // label.
    bind_with_click(m_button,
                    [reached] { milestones_list_controller::open(milestones_list_controller::group_goals, reached); });
    m_goal_desc.set_text(milestone_progress::get_current_group_milestone_description(*goal));
    m_unlocked.set_text(fmt::format("{}/{}", reached, game::logic().m_all_levels_reward.size()));
    m_filling = execute(add_marks(goal->m_level));
}

// One per frame: each has a picture to draw.
routine group_milestone::add_marks(int goal_level)
{
    for (std::size_t index = 0; index < game::logic().disaster_records().size(); ++index) {
        co_await next_frame();
        const engine::ref<group_milestone_item> mark = m_disaster_template.clone();
        mark->show(game::logic().m_disasters[index].icon, game::world().disasters[index].level >= goal_level);
        m_items.add(mark);
    }
}

} // namespace mollarks
