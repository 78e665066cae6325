#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// Thanks the player for a purchase until they tap.
class thanks_for_purchasing : public window_controller {
public:
    using window_controller::window_controller;

    routine show_and_wait(std::function<void()> on_ready);
};

} // namespace mollarks
