#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// The details of one disaster: who it is, its level and its own multipliers.
class antihero_controller : public window_controller {
public:
    using window_controller::window_controller;

    routine show(int index);
    routine hide() { return close(); }

private:
    void show_figures(int index) const;

    const engine::label m_title = child("m_title");
    const engine::label m_desc = child("m_desc");
    const engine::label m_level = child("m_level");
    const engine::label m_speed = child("m_speed");
    const engine::label m_profit = child("m_profit");
    const engine::image m_hero_sprite = child("m_hero_sprite");
};

} // namespace mollarks
