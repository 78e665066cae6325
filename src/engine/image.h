#pragma once

#include "engine/node.h"

namespace engine {

// A `Picture` or a `Plate`, or a widget with the same properties.
class image : public node {
public:
    image(node item = {}) : node(std::move(item)) {}

    // A picture's resource path, without extension.
    void set_sprite(std::string_view path) const { set_string("source", path); }
    void set_fill(double amount) const { set_number("fill", amount > 0 ? (amount < 1 ? amount : 1) : 0); }
    color get_color() const { return colour("color"); }
    void set_color(color value) const { set_colour("color", value); }
};

} // namespace engine
