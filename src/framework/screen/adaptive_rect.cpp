/*
 * Converts the safe area from screen pixels to the parent's units and fits the item to it.
 * Creation uses the engine's area; the start and each update use the application's, so the item
 * follows later changes.
 */
#include "framework/screen/adaptive_rect.h"

#include "core/application.h"
#include "engine/log.h"
#include "engine/screen.h"

#include <fmt/core.h>

namespace mollarks {

ENGINE_COMPONENT(adaptive_rect);

void adaptive_rect::on_created()
{
    log_and_apply(engine::screen::safe_area());
}

void adaptive_rect::on_started()
{
    log_and_apply(application::instance().m_screen_safe_area);
}

void adaptive_rect::on_update()
{
    ApplySafeArea(application::instance().m_screen_safe_area);
}

void adaptive_rect::log_and_apply(engine::rect area) const
{
    engine::log::info(fmt::format("safe area: x {} y {} width {} height {}", area.x, area.y, area.width, area.height));
    ApplySafeArea(area);
}

void adaptive_rect::ApplySafeArea(engine::rect area) const
{
    const engine::vector2 pixels = engine::screen::size();
    const engine::vector2 units = self().parent().size();
    engine::vector2 position = self().position();
    engine::vector2 size = self().size();
    if (m_adaptive_width) {
        // With 1000 pixels across and a parent 500 units wide, an inset of 100 pixels becomes 100
        // / 1000 * 500 = 50 units. An axis that is switched off keeps its position and size.
        position.x = area.x / pixels.x * units.x;
        size.x = area.width / pixels.x * units.x;
    }
    if (m_adaptive_height) {
        position.y = area.y / pixels.y * units.y;
        size.y = area.height / pixels.y * units.y;
    }
    self().set_position(position);
    self().set_size(size);
}

} // namespace mollarks
