#pragma once

#include "core/main_screen/sliding_window.h"

namespace mollarks {

class milestones_tab;
class statistics_tab;
class tab_button_controller;

// The sliding window with the level milestones and the statistics of the current world.
class achievements_controller : public sliding_window {
public:
    using sliding_window::sliding_window;

    routine show() override;
    routine hide() override;

private:
    const engine::ref<milestones_tab> m_milestones = child("m_milestones");
    const engine::ref<statistics_tab> m_statistics = child("m_statistics");
    const engine::ref<tab_button_controller> m_tab_button_levels = child("m_tab_button_levels");
    const engine::ref<tab_button_controller> m_tab_button_statistics = child("m_tab_button_statistics");
};

} // namespace mollarks
