#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// Celebrates a rung of the ladder of equivalents.
class equivalent_congrats : public window_controller {
public:
    using window_controller::window_controller;

    routine show_and_wait(std::string text, std::string sprite);

private:
    const engine::label m_text = child("m_text");
    const engine::image m_icon = child("m_icon");
    const engine::button m_ok_button = child("m_ok_button");
};

} // namespace mollarks
