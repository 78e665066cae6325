#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// Shows a message until the next tap.
class common_congrats : public window_controller {
public:
    using window_controller::window_controller;

    routine show_and_wait(std::string text);

private:
    const engine::label m_message = child("m_message");
};

} // namespace mollarks
