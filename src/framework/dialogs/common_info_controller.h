#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// Explains something under a title, and stays until it is closed.
class common_info_controller : public window_controller {
public:
    using window_controller::window_controller;

    routine show(std::string title, std::string text);
    routine hide() { return close(); }

private:
    const engine::label m_title = child("m_title");
    const engine::label m_text = child("m_text");
};

} // namespace mollarks
