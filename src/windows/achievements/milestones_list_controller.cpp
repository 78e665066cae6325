/*
 * Lists the milestones of one disaster, or all group goals, as tiles in rows. show_and_wait()
 * first stores the entries and the number reached, then opens the window; prepare() starts fill(),
 * which reads both over several frames and has push() build the tiles. The entries before
 * m_num_reached count as reached and the one at that index starts selected, so m_entries must be
 * in the order of reaching.
 */
#include "windows/achievements/milestones_list_controller.h"

#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "windows/achievements/milestone_progress.h"
#include "windows/achievements/milestones_list_group.h"

#include <fmt/core.h>

namespace mollarks {

namespace {

constexpr const char* m_group_milestone_sprite = "art/icons/trophy";

std::string title_of(int disaster_index)
{
    // group_goals is no valid index, so it must be caught before disaster_name().
    if (disaster_index == milestones_list_controller::group_goals)
        return "All mollarks Level Milestones";
    return logic::disaster_name(disaster_index) + "'s XP Milestones";
}

} // namespace

ENGINE_COMPONENT(milestones_list_controller);
ENGINE_COMPONENT(milestones_list_group);

void milestones_list_controller::open(int disaster_index, int num_reached)
{
    execute(disasters_controller::instance->m_milestones_list_controller->show_and_wait(disaster_index, num_reached));
}

routine milestones_list_controller::show_and_wait(int disaster_index, int num_reached)
{
    // A second call while open must not replace the entries that fill() may still be reading.
    if (is_open())
        co_return;

    clear();
    m_entries = disaster_index == group_goals ? list_group_goals() : list_milestones(disaster_index);
    m_num_reached = num_reached;
    m_title.set_text(title_of(disaster_index));
    m_unlocked.set_text(fmt::format("{}/{}", num_reached, m_entries.size()));
    // With 3 reached, entry 3 is the next to reach and its text is shown; when all are reached
    // there is no such entry.
    m_message.set_text(num_reached < std::ssize(m_entries) ? m_entries[num_reached].description
                                                           : "Select items to show details");
    engine::scroll_list::around(m_milestones_list_group_template).scroll_to_top();

    co_await dismissible_window::show_and_wait();

    // It may have been opened again while it faded.
    if (!is_open())
        clear();
}

std::vector<milestones_list_controller::entry> milestones_list_controller::list_milestones(int disaster_index)
{
    std::vector<entry> entries;
    for (const logic::level_t& milestone : game::logic().m_levels.at(disaster_index)) {
        entries.push_back({.icon = game::logic().m_disasters[disaster_index].icon,
                           .level = milestone.m_level,
                           .description = milestone_progress::get_current_disaster_milestone_description(milestone)});
    }
    return entries;
}

std::vector<milestones_list_controller::entry> milestones_list_controller::list_group_goals()
{
    std::vector<entry> entries;
    for (const logic::all_levels_reward& goal : game::logic().m_all_levels_reward) {
        const bool due = milestone_progress::is_reward_due(goal);
        // The crystal marks disappear once the goal is no longer due.
        entries.push_back({.icon = m_group_milestone_sprite,
                           .level = goal.m_level,
                           .description = milestone_progress::get_current_group_milestone_description(goal),
                           .show_mind_crystal = due && goal.m_mind_crystals > 0,
                           .show_power_crystal = due && goal.m_power_crystals > 0});
    }
    return entries;
}

// A row per frame, once the window has its size: painting scaled tiles would make the opening stutter.
routine milestones_list_controller::fill()
{
    co_await next_frame();
    co_await until([this] { return m_window.scale() == 1; });
    for (int index = 0; index < std::ssize(m_entries); ++index) {
        // With 9 entries it waits before 0, 4 and 8, just where push() starts a new row.
        if (index % milestones_list_group::max_items_in_row == 0)
            co_await next_frame();
        push(m_entries[index], index < m_num_reached, index == m_num_reached);
    }
}

void milestones_list_controller::push(const entry& added, bool reached, bool selected)
{
    if (!m_current_group || m_current_group->is_full()) {
        m_current_group = m_milestones_list_group_template.clone();
        m_rows.add(m_current_group);
    }

    const engine::ref<milestones_list_item> item = m_items.emplace_back(m_current_group->add_item());
    item->show(added, reached);
    item->select(selected);
    // The description is copied, as m_entries is replaced at the next opening.
    bind_with_click(item->m_button, [this, item, description = added.description] {
        m_message.set_text(description);
        deselect_all();
        item->select(true);
    });
}

void milestones_list_controller::deselect_all() const
{
    for (const auto& item : m_items)
        item->select(false);
}

void milestones_list_controller::clear()
{
    // The coroutine is stopped first, as it would push tiles into the lists being emptied. The
    // current row is dropped too, or the next push() could add to a deleted row.
    m_filling.stop();
    m_current_group = {};
    m_items.clear();
    m_rows.delete_objects_and_clear();
}

} // namespace mollarks
