#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// A lesson of the tutorial, which stays until the player confirms it.
class tutorial_message_controller : public window_controller {
public:
    using window_controller::window_controller;

    routine show_and_wait();
    void hide() const { self().set_active(false); }

private:
    const engine::button m_ok_button = child("m_ok_button");
};

} // namespace mollarks
