/*
 * Boxes stored as two corners, in floats and on a grid, whose sizes are worked out from the
 * corners on request, so a changed corner leaves nothing stale.
 */
#pragma once

#include "engine/geometry.h"

#include <algorithm>

namespace math {

// A box between two corners.
struct bbox2d {
    engine::vector2 min;
    engine::vector2 max;

    bbox2d(engine::vector2 min, engine::vector2 max) : min(min), max(max) {}
    bbox2d(float min_x, float min_y, float max_x, float max_y) : bbox2d({min_x, min_y}, {max_x, max_y}) {}

    engine::vector2 center() const { return get_rect().center(); }
    float size_x() const { return max.x - min.x; }
    float size_y() const { return max.y - min.y; }
    engine::rect get_rect() const { return {min.x, min.y, size_x(), size_y()}; }

    // Moves the corners outward just far enough to take in the point; extending (0, 0, 2, 2) by
    // (3, 1) gives (0, 0, 3, 2).
    void extend(engine::vector2 point)
    {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
};

struct int2 {
    int x = 0;
    int y = 0;
};

// A box between two corners of a grid.
struct rect2d {
    int min_x = 0;
    int min_y = 0;
    int max_x = 0;
    int max_y = 0;

    // The far corner is not counted: min_x 2 and max_x 5 give 3.
    int width() const { return max_x - min_x; }
    int height() const { return max_y - min_y; }
    int2 size() const { return {width(), height()}; }
};

} // namespace math
