#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// The developer's view of the kept log lines. It is made for one showing and destroys itself afterwards.
class log_controller : public window_controller {
public:
    using window_controller::window_controller;

    routine show_and_wait();

private:
    routine add_lines();

    const engine::prefab m_item = child("m_item");
};

} // namespace mollarks
