#pragma once

#include "common/helpers.h"
#include "framework/popups/base_controller.h"

namespace mollarks {

// The current group goal, with a mark for each disaster. It is hidden while every goal is reached.
class group_milestone : public base_controller {
public:
    using base_controller::base_controller;

    void fill();

private:
    routine add_marks(int goal_level);

    const engine::prefab m_disaster_template = child("m_disaster_template");
    const engine::label m_goal_desc = child("m_goal_desc");
    const engine::label m_unlocked = child("m_unlocked");
    const engine::button m_button = child("m_button");
    helpers::game_object_list m_items;
    coroutine m_filling;
};

} // namespace mollarks
