/*
 * Adds the goals that pay crystals to the inherited list of milestones, then sets up the two tabs.
 * Both kinds of row go into the shared m_items, which the base's show empties before it calls fill
 * again.
 */
#include "windows/info/dormant/energy_levels_controller.h"

#include "core/game.h"
#include "framework/widgets/tab_button_controller.h"
#include "windows/info/dormant/energy_level_reward_item_controller.h"

namespace mollarks {

ENGINE_COMPONENT(energy_levels_controller);

void energy_levels_controller::fill()
{
    user_controller::fill();
    for (const logic::all_levels_reward& goal : game::logic().m_all_levels_reward) {
        // A goal that pays neither currency gets no row.
        if (goal.m_mind_crystals == 0 && goal.m_power_crystals == 0)
            continue;
        const engine::ref<energy_level_reward_item_controller> row = m_reward_item_template.clone();
        row->fill(goal);
        m_items.add(row);
    }
    engine::scroll_list::around(m_reward_item_template).scroll_to_top();

    m_levels_tab->subscribe(m_subscriptions);
    m_rewards_tab->subscribe(m_subscriptions);
    // Comes after both tabs have subscribed, and makes each showing begin on the milestones.
    m_levels_tab->select();
}

} // namespace mollarks
