#pragma once

#include "engine/node.h"

#include <optional>

// Paths such as "disaster_item_controller[2]/m_run_button": each name is an item's name or its component's class.
namespace playtest::item_paths {

struct entry {
    std::string path;
    engine::node item;
};

// Empty when nothing shown matches.
engine::node find(std::string_view path);

// Every shown item that has a name or a component, in scene order, with a path that finds it.
std::vector<entry> all_shown();

// Of a label or a field; for a widget, of the first label in it that is not empty.
std::optional<std::string> text_of(const engine::node& item);

bool is_button(const engine::node& item);

} // namespace playtest::item_paths
