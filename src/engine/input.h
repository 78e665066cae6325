#pragma once

#include "engine/node.h"
#include "engine/pointer_event.h"

namespace engine::input {

// A finger that is down in this frame, wherever it landed. A quick tap begins and ends in one frame.
struct touch {
    int pointer_id = 0;
    vector2 position;
    bool began = false;
    bool ended = false;
};

const std::vector<touch>& touches();

// For whatever appears because of a tap: until that tap is this many seconds old, another one in the same place is
// ignored, unless it lands on the same item.
void ignore_double_tap(double seconds);

// Every shown pointer area under the position, covered or not, topmost first.
std::vector<node> nodes_under(vector2 position);

// Hands a click to the node or, failing that, to the nearest pointer area above it.
void send_click(const node& target, const pointer_event& event);

} // namespace engine::input
