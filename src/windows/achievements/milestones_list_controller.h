#pragma once

#include "common/helpers.h"
#include "framework/popups/dismissible_window.h"
#include "windows/achievements/milestones_list_item.h"

namespace mollarks {

class milestones_list_group;

// The popup that lists every milestone of one disaster, or every group goal, and describes the selected one.
class milestones_list_controller : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

    // In place of a disaster's index.
    static constexpr int group_goals = -1;

    // Starts `show_and_wait` on the game scene's popup.
    static void open(int disaster_index, int num_reached);

    routine show_and_wait(int disaster_index, int num_reached);

private:
    using entry = milestones_list_item::contents;

    static std::vector<entry> list_milestones(int disaster_index);
    static std::vector<entry> list_group_goals();

    void prepare() override { m_filling = execute(fill()); }
    routine fill();
    void push(const entry& added, bool reached, bool selected);
    void deselect_all() const;
    void clear();

    const engine::label m_title = child("m_title");
    const engine::label m_message = child("m_message");
    const engine::label m_unlocked = child("m_unlocked");
    const engine::prefab m_milestones_list_group_template = child("m_milestones_list_group_template");

    std::vector<entry> m_entries;
    int m_num_reached = 0;
    coroutine m_filling;
    engine::ref<milestones_list_group> m_current_group;
    helpers::game_object_list m_rows;
    std::vector<engine::ref<milestones_list_item>> m_items;
};

} // namespace mollarks
