/*
 * Declares a popup for the rank, which can also be had without opening it.
 */
#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// The popup that shows the player's rank.
class main_character_controller : public window_controller {
public:
    using window_controller::window_controller;

    static int get_rank();

    // Ends once the popup is open, and at once if it already was.
    routine show();
    routine hide() { return close(); }

private:
    const engine::button m_settings_button = child("m_settings_button");
    const engine::label m_desc = child("m_desc");
    const engine::label m_rank = child("m_rank");
};

} // namespace mollarks
