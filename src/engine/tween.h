#pragma once

#include "engine/node.h"

// Changes over game time, easing out. A new tween of a property replaces the running one.
namespace engine::tween {

void fade(const node& target, float alpha, double seconds);
void scale(const node& target, float scale, double seconds);
void number(const node& target, const char* property, double value, double seconds);

// Turns for ever at an even pace, while the node is shown.
void spin(const node& target, double degrees_per_second);

void stop(const node& target);

} // namespace engine::tween
