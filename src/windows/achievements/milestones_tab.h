#pragma once

#include "common/helpers.h"
#include "framework/popups/base_controller.h"

namespace mollarks {

class group_milestone;

// The current group goal, and the next milestone of every disaster that still has one.
class milestones_tab : public base_controller {
public:
    using base_controller::base_controller;

    void fill();

private:
    routine add_rows();
    void add_row(int disaster_index);

    const engine::ref<group_milestone> m_group_milestone = child("m_group_milestone");
    const engine::label m_current_progress = child("m_current_progress");
    const engine::image m_total_progress = child("m_total_progress");
    const engine::node m_all_reached = child("m_all_reached");
    const engine::prefab m_item_template = child("m_item_template");
    helpers::game_object_list m_items;
    coroutine m_filling;
};

} // namespace mollarks
