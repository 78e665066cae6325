/*
 * Sets the opacity of two panels from the scroll position of their lists on every update.
 */
#include "framework/widgets/dormant/panel_fades.h"

#include "common/math.h"

namespace mollarks {

namespace {

// Scroll positions, where 1 is the top of the list.
constexpr float near_the_top = 0.9f;
constexpr float fully_faded = 0.8f;

} // namespace

ENGINE_COMPONENT(bottom_panel_fade_controller);
ENGINE_COMPONENT(top_panel_fade_controller);

void bottom_panel_fade_controller::on_update()
{
    constexpr float darkest = 0.5f;
    // The edges run downwards: position 0.85 is halfway from 0.9 to 0.8, giving an alpha of 0.25.
    const float scrolled = math::linstep(near_the_top, fully_faded, m_scroll_rect.vertical_normalized_position());
    m_fade_image.set_alpha(math::lerp(0.0f, darkest, scrolled));
}

void top_panel_fade_controller::on_update()
{
    m_fade_canvas.set_alpha(math::linstep(1, fully_faded, m_scroll_rect.vertical_normalized_position()));
}

} // namespace mollarks
