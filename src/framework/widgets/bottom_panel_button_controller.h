#pragma once

#include "engine/ui.h"

namespace mollarks {

// A button of the bottom bar, whose icon rises while its window is open.
class bottom_panel_button_controller : public engine::component {
public:
    using component::component;

    void select(bool state) const;
    void available(bool state) const;

    const engine::button m_button = child("m_button");

private:
    static constexpr float m_y_shift = 30;

    const engine::node m_icon = child("m_icon");
    const engine::node m_icon_background = child("m_icon_background");
    const engine::node m_selection_highlight = child("m_selection_highlight");
    const engine::node m_blocked = child("m_blocked");
};

} // namespace mollarks
