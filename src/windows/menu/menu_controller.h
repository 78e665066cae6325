/*
 * Declares the menu, which callers open with show() and close with hide(), or swap for the dark
 * energy window. The bind functions are steps of show() and divide the rows by what they open. The
 * buttons are looked up by name while the object is constructed, so a new row needs both a button
 * here and a binding in one of those steps.
 */
#pragma once

#include "framework/popups/window_controller.h"

#include <array>

namespace mollarks {

// A way to each of the game's windows. Choosing one closes the menu.
class menu_controller : public window_controller {
public:
    using window_controller::window_controller;

    routine show();
    // Hands the closing routine to the caller, who may wait for it or just start it.
    routine hide() { return close(); }
    routine hide_and_show_dark_energy();

private:
    void on_created() override;
    void bind_sliding_windows();
    void bind_popups();
    void bind_developer_rows();
    // `open` makes the routine that shows the window; it isn't called until the button is pressed.
    void bind_choice(const engine::button& button, std::function<routine()> open);

    const engine::button m_managers_button = child("m_managers_button");
    const engine::button m_upgrades_button = child("m_upgrades_button");
    const engine::button m_time_button = child("m_time_button");
    const engine::button m_worlds_button = child("m_worlds_button");
    const engine::button m_shop_button = child("m_shop_button");
    const engine::button m_energy_levels_button = child("m_energy_levels_button");
    const engine::button m_disasters_button = child("m_disasters_button");
    const engine::button m_energy_button = child("m_energy_button");
    const engine::button m_equivalent_button = child("m_equivalent_button");
    const engine::button m_about_music_button = child("m_about_music_button");
    const engine::button m_settings_button = child("m_settings_button");
    const engine::button m_test_button = child("m_test_button");
    const engine::button m_boost_button = child("m_boost_button");
    const engine::button m_log_button = child("m_log_button");
    // A button's place is the number of the world it enters, so m_world_button_2 must stay third.
    const std::array<engine::button, 3> m_world_buttons{child("m_world_button_0"), child("m_world_button_1"),
                                                        child("m_world_button_2")};
};

} // namespace mollarks
