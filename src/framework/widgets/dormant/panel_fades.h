#pragma once

#include "engine/ui.h"

namespace mollarks {

// Darkens the bottom panel as its list is scrolled away from the top.
class bottom_panel_fade_controller : public engine::component {
public:
    using component::component;

private:
    void on_update() override;

    const engine::image m_fade_image = child("m_fade_image");
    const engine::scroll_list m_scroll_rect = child("m_scroll_rect");
};

// Fades the top panel in as its list is scrolled away from the top.
class top_panel_fade_controller : public engine::component {
public:
    using component::component;

private:
    void on_update() override;

    const engine::node m_fade_canvas = child("m_fade_canvas");
    const engine::scroll_list m_scroll_rect = child("m_scroll_rect");
};

} // namespace mollarks
