#pragma once

#include "windows/info/dormant/user_controller.h"

namespace mollarks {

class tab_button_controller;

// The list of milestones, with a second tab for the group goals that pay crystals.
class energy_levels_controller : public user_controller {
public:
    using user_controller::user_controller;

private:
    void fill() override;

    const engine::ref<tab_button_controller> m_levels_tab = child("m_levels_tab");
    const engine::ref<tab_button_controller> m_rewards_tab = child("m_rewards_tab");
    const engine::prefab m_reward_item_template = child("m_reward_item_template");
};

} // namespace mollarks
