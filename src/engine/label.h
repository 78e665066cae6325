#pragma once

#include "engine/node.h"

namespace engine {

// A `Label`. Its text may hold a leading <sprite> tag and <color> tags; everything else is shown as it stands.
class label : public node {
public:
    label(node item = {}) : node(std::move(item)) {}

    std::string text() const;
    void set_text(std::string_view text) const;
    void set_color(color value) const { set_colour("color", value); }
};

} // namespace engine
