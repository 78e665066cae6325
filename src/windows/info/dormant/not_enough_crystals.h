#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// Says that the purse is too light, until the next tap.
class not_enough_crystals : public window_controller {
public:
    using window_controller::window_controller;

    routine show_and_wait() { return show_until_tapped(); }
};

} // namespace mollarks
