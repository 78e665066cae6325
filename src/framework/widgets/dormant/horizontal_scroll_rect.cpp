/*
 * Lays out pages in a row and scrolls them by moving the content sideways, to the left for higher
 * pages. Dragging records an offset that on_update() applies, and releasing starts a snap to the
 * closest page.
 */
#include "framework/widgets/dormant/horizontal_scroll_rect.h"

#include "common/math.h"
#include "engine/clock.h"
#include "framework/log/debug.h"

#include <algorithm>
#include <cmath>

namespace mollarks {

ENGINE_COMPONENT(horizontal_scroll_rect_content);
ENGINE_COMPONENT(horizontal_scroll_rect);

// Call this before refresh(), which sizes the pages by the stored rectangle.
void horizontal_scroll_rect_content::setup_initial_rect()
{
    m_initial_rect = {self().position().x, self().position().y, self().size().x, self().size().y};
}

void horizontal_scroll_rect_content::refresh() const
{
    const std::vector<engine::node> pages = self().children();
    debug::log(static_cast<double>(pages.size()));

    float left = 0;
    for (const engine::node& page : pages) {
        page.set_size({m_initial_rect.width, m_initial_rect.height});
        page.set_position({left, 0});
        // Pages advance by whole units: at a width of 320.5 they start at 0, 320 and 641 minus 1,
        // that is 640.
        left += std::trunc(m_initial_rect.width);
    }
    self().set_size({std::max(left, m_initial_rect.width), m_initial_rect.height});
}

void horizontal_scroll_rect::lerp_between_pages(int from, int to, float alpha) const
{
    place(math::lerp(position_of(from), position_of(to), alpha));
}

int horizontal_scroll_rect::closest_page() const
{
    // With 3 pages in 960 units a page is 320 wide, so a content position of -500 gives 1.56,
    // hence page 2.
    const float page_width = -position_of(1);
    if (page_width <= 0 || m_content.position().x > 0)
        return 0;
    return std::min(static_cast<int>(std::nearbyint(-m_content.position().x / page_width)), page_count() - 1);
}

void horizontal_scroll_rect::on_pointer_drag(const engine::pointer_event& event)
{
    if (!std::exchange(m_draging, true)) {
        m_start_position = event.position;
        m_start_content_position = m_content.position();
        m_snap = false;
    }
    // Pointer positions are in screen pixels, the content's in the item's own units.
    const float units_per_pixel = self().size().x / self().screen_rect().width;
    m_delta = (event.position - m_start_position) * units_per_pixel;
}

void horizontal_scroll_rect::on_pointer_up(const engine::pointer_event&)
{
    if (std::exchange(m_draging, false)) {
        m_delta = {};
        m_snap = true;
        m_lerp = 0;
    }
}

void horizontal_scroll_rect::on_update()
{
    if (m_draging)
        place(m_start_content_position.x + m_delta.x);
    if (m_snap) {
        // Each frame blends from the current position, not from the point of release, so the
        // motion eases in over about a second.
        place(math::lerp(m_content.position().x, position_of(closest_page()), m_lerp));
        m_lerp += engine::clock::delta_time();
        m_snap = m_lerp < 1;
    }
}

int horizontal_scroll_rect::page_count() const
{
    // At least 1, as position_of() divides by it.
    return std::max(1, static_cast<int>(m_content.children().size()));
}

float horizontal_scroll_rect::position_of(int page) const
{
    return -m_content.size().x * static_cast<float>(page) / static_cast<float>(page_count());
}

void horizontal_scroll_rect::place(float x) const
{
    m_content.set_position({x, m_content.position().y});
}

} // namespace mollarks
