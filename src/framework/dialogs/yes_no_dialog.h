#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// Asks a question and reports the answer before it closes.
class yes_no_dialog : public window_controller {
public:
    using window_controller::window_controller;

    enum class result_type { none, yes, no };

    routine show_and_wait(std::string message, std::function<void(result_type)> on_result);

private:
    const engine::label m_message = child("m_message");
    const engine::button m_yes_button = child("m_yes_button");
    const engine::button m_no_button = child("m_no_button");
};

} // namespace mollarks
