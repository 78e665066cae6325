#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// Covers the screen from the tap on an ad button until the ad has ended.
class ad_opening_message_controller : public window_controller {
public:
    using window_controller::window_controller;

    routine show();
    routine hide();
};

} // namespace mollarks
