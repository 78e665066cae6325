#pragma once

#include "engine/geometry.h"

namespace engine::screen {

// The units that scenes are laid out in, on a 16:9 screen.
constexpr vector2 design_resolution{540, 960};

// In window pixels.
vector2 size();
rect safe_area();

// The scene is scaled so that the window is this many units high.
void set_reference_height(float units);

void set_target_frame_rate(int frames_per_second);

// Ends the program after this frame, reporting a pause first.
void quit();

} // namespace engine::screen
