/*
 * Measures the screen and the scene's nodes as boxes in screen, viewport and world space. A node's
 * box is taken in screen pixels first, and the other two spaces are reached by converting its
 * corners.
 */
#include "common/helpers/dormant/bounds.h"

#include "engine/scenes.h"
#include "engine/screen.h"

namespace helpers {
namespace {

using engine::vector2;

// Two corners are enough because both conversions only scale each axis, without turning the box.
math::bbox2d converted(const math::bbox2d& box, vector2 (*convert)(vector2))
{
    return {convert(box.min), convert(box.max)};
}

} // namespace

vector2 screen_to_viewport_2d(vector2 point)
{
    const vector2 screen = engine::screen::size();
    return {point.x / screen.x, point.y / screen.y};
}

vector2 screen_to_world_2d(vector2 point)
{
    // At a root scale of 2, pixel 100 lies at world 50. There is no offset, so the two origins
    // coincide.
    return point * (1 / engine::scenes::root().scale());
}

vector2 screen_world_bound_min()
{
    return screen_to_world_2d({});
}

vector2 screen_world_bound_max()
{
    return screen_to_world_2d(engine::screen::size());
}

math::bbox2d screen_world_bounds()
{
    return {screen_world_bound_min(), screen_world_bound_max()};
}

math::bbox2d rect_transform_screen_bound(const engine::node& rect)
{
    // The engine gives a corner and a size, the box wants two corners: x 10 and width 30 end at
    // 40.
    const engine::rect area = rect.screen_rect();
    return {area.x, area.y, area.x + area.width, area.y + area.height};
}

math::bbox2d rect_transform_viewport_bound(const engine::node& rect)
{
    return converted(rect_transform_screen_bound(rect), screen_to_viewport_2d);
}

math::bbox2d rect_transform_world_bound(const engine::node& rect)
{
    return converted(rect_transform_screen_bound(rect), screen_to_world_2d);
}

math::bbox2d get_rect_transform_world_bound(const engine::node& rect)
{
    return rect_transform_world_bound(rect);
}

} // namespace helpers
