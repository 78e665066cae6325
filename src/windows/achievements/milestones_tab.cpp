/*
 * Fills the tab with the overall progress, the current group goal and a row for each disaster
 * below its maximum level. The totals are set at once, while add_rows() clones the rows over the
 * following frames, and m_filling holds that coroutine so that the next fill() can stop it before
 * deleting the old rows.
 */
#include "windows/achievements/milestones_tab.h"

#include "core/game.h"
#include "windows/achievements/disaster_milestone_item.h"
#include "windows/achievements/group_milestone.h"
#include "windows/achievements/milestone_progress.h"
#include "windows/achievements/milestones_list_controller.h"

#include <fmt/core.h>

namespace mollarks {

ENGINE_COMPONENT(milestones_tab);

void milestones_tab::fill()
{
    m_subscriptions.cancel();
    m_group_milestone->fill();

    m_filling.stop();
    m_items.delete_objects_and_clear();
    m_filling = execute(add_rows());
    engine::scroll_list::around(m_item_template).scroll_to_top();

    const int reached = milestone_progress::reached();
    const int total = milestone_progress::total();
    m_current_progress.set_text(fmt::format("{}/{}", reached, total));
    // The cast avoids integer division, which would leave the bar empty until everything is
    // reached.
    m_total_progress.set_fill(static_cast<double>(reached) / total);
    m_all_reached.set_active(reached == total);
}

// One per frame, while the window slides in.
routine milestones_tab::add_rows()
{
    for (int index = 0; index < std::ssize(game::logic().disaster_records()); ++index) {
        co_await next_frame();
        if (!game::logic().is_maximum_energy_level(index, game::world().disasters[index].level))
            add_row(index);
    }
}

void milestones_tab::add_row(int disaster_index)
{
    const engine::ref<disaster_milestone_item> row = m_item_template.clone();
    row->show(disaster_index);
    // The count is taken at the tap, so it includes milestones reached since the row was made.
    bind_with_click(row->m_button, [disaster_index] {
        milestones_list_controller::open(disaster_index, milestone_progress::reached_by_disaster(disaster_index));
    });
    m_items.add(row);
}

} // namespace mollarks
