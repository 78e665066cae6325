#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// Compares the energy gathered with a ladder of familiar things. The rows refresh themselves.
class equivalent_controller : public window_controller {
public:
    using window_controller::window_controller;

    routine show();
    routine hide() { return close(); }

private:
    const engine::scroll_list m_list = child("m_list");
};

} // namespace mollarks
