#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// A `Sheet` that a bottom button opens. Its `hide` starts with `disasters_controller::on_sliding_window_self_closed`.
class sliding_window : public window_controller {
public:
    using window_controller::window_controller;

    virtual routine show() = 0;
    virtual routine hide() = 0;
};

} // namespace mollarks
