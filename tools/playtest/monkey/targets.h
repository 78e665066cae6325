#pragma once

#include "engine/node.h"

namespace playtest::monkey {

// Something shown that takes presses: a button, a text field, a panel or a background.
struct target {
    // The names of the item and of its ancestors, for the journal.
    std::string description() const;

    engine::node item;
    engine::vector2 position; // where a tap reaches it
    bool is_button = false;   // and enabled
    bool is_field = false;
};

// Those that are not wholly covered, topmost first.
std::vector<target> targets_in_reach();

} // namespace playtest::monkey
