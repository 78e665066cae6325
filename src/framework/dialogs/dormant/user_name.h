/*
 * Declares a window that hands the name from its text field to a callback.
 */
#pragma once

#include "engine/text_field.h"
#include "framework/popups/window_controller.h"

namespace mollarks {

// Asks the player for a name.
class user_name : public window_controller {
public:
    using window_controller::window_controller;

    // Calls on_result once, after the OK tap, with default_name if the field is empty.
    routine show_and_wait(std::string default_name, std::function<void(std::string)> on_result);

private:
    const engine::text_field m_input = child("m_input");
    const engine::button m_ok_button = child("m_ok_button");
};

} // namespace mollarks
