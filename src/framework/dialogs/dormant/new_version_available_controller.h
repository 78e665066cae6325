#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// Offers the game's store page when there is a newer version.
class new_version_available_controller : public window_controller {
public:
    using window_controller::window_controller;

    routine show_and_wait();

private:
    const engine::button m_update_button = child("m_update_button");
};

} // namespace mollarks
