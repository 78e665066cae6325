#pragma once

#include "common/dormant/boxes.h"
#include "engine/node.h"

// Points and boxes in the three spaces: the screen counts window pixels, the viewport runs from 0 to 1, and the world
// is the flat scene in its own units.
namespace helpers {

engine::vector2 screen_to_viewport_2d(engine::vector2 point);
engine::vector2 screen_to_world_2d(engine::vector2 point);

engine::vector2 screen_world_bound_min();
engine::vector2 screen_world_bound_max();
math::bbox2d screen_world_bounds();

math::bbox2d rect_transform_screen_bound(const engine::node& rect);
math::bbox2d rect_transform_viewport_bound(const engine::node& rect);
math::bbox2d rect_transform_world_bound(const engine::node& rect);
math::bbox2d get_rect_transform_world_bound(const engine::node& rect);

} // namespace helpers
