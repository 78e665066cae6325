#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// Holds the game until the network is back. The player cannot close it.
class wait_internet_connection : public window_controller {
public:
    using window_controller::window_controller;

    routine show_and_wait_connection();
};

} // namespace mollarks
