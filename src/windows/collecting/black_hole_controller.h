#pragma once

#include "framework/popups/dismissible_window.h"

namespace mollarks {

class number_line_ui_controller;

// Pays out the energy that the black hole has gathered: once, or multiplied after an ad.
class black_hole_controller : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

    static double get_energy_x1();
    static double get_energy_with_ad();

    // Empties the black hole at once, then celebrates.
    static routine add_energy(bool use_ad);

private:
    void prepare() override;
    void on_update() override { update(); }
    void update() const;
    void take_x1();
    void take_with_ad();

    const engine::button m_get_x1_button = child("m_get_x1_button");
    const engine::button m_show_ad_button = child("m_show_ad_button");
    const engine::label m_ad_button_text = child("m_ad_button_text");
    const engine::ref<number_line_ui_controller> m_energy_x1_2 = child("m_energy_x1_2");
    const engine::ref<number_line_ui_controller> m_energy_ad_2 = child("m_energy_ad_2");
};

} // namespace mollarks
