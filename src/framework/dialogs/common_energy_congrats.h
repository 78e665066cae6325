#pragma once

#include "framework/popups/window_controller.h"
#include "framework/text/number_line_ui_controller.h"

namespace mollarks {

// Shows the energy and dark energy that the player was given, until the next tap.
class common_energy_congrats : public window_controller {
public:
    using window_controller::window_controller;

    routine show_and_wait(double energy, double dark_energy);
    routine hide() { return disappear(); }

private:
    const engine::ref<number_line_ui_controller> m_energy2 = child("m_energy2");
    const engine::ref<number_line_ui_controller> m_dark_energy2 = child("m_dark_energy2");
};

} // namespace mollarks
