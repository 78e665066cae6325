#pragma once

#include "engine/text_field.h"
#include "framework/popups/window_controller.h"

namespace mollarks {

// Asks the developer for a number.
class cheats_input_field_controller : public window_controller {
public:
    using window_controller::window_controller;

    // Closing the prompt answers with an empty text.
    routine show_and_wait(std::string title, std::function<void(const std::string&)> on_result);

private:
    const engine::label m_title = child("m_title");
    const engine::text_field m_input_field = child("m_input_field");
    const engine::button m_done = child("m_done");
};

} // namespace mollarks
