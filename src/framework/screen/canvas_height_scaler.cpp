/*
 * Derives the canvas growth from the screen's aspect: 1080 by 2400 pixels gives 2.222 / 1.778 =
 * 1.25.
 */
#include "framework/screen/canvas_height_scaler.h"

#include <algorithm>

namespace mollarks {

ENGINE_COMPONENT(canvas_height_scaler);

float canvas_height_scaler::growth()
{
    const engine::vector2 pixels = engine::screen::size();
    return std::max(1.0f, pixels.y / std::max(1.0f, pixels.x) / target_aspect);
}

} // namespace mollarks
