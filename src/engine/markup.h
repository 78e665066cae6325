#pragma once

#include <string>
#include <string_view>

namespace engine {

// A game text taken apart for a label.
struct markup {
    // Plain unless `styled`; then everything but its colour tags is escaped.
    std::string text;
    bool styled = false;
    std::string sprite;
    std::string sprite_color;

    static markup parse(std::string_view source);
};

} // namespace engine
