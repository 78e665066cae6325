#pragma once

#include "engine/geometry.h"

namespace engine {

struct pointer_event {
    // Fingers count from 0 in the order in which they came down. The mouse is the first finger.
    int pointer_id = 0;
    // In window pixels.
    vector2 position;
    // The pointer has moved too far for a tap, or a scroll list has taken it.
    bool dragging = false;
};

} // namespace engine
