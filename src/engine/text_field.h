#pragma once

#include "engine/node.h"
#include "engine/signal.h"

namespace engine {

// A `TextField`.
class text_field : public node {
public:
    text_field(node item = {}) : node(std::move(item)) {}

    std::string text() const { return string("text"); }
    void set_text(std::string_view text) const { set_string("text", text); }
    void take_keyboard() const;

    // The player changed the text; the player pressed Enter.
    link change_link(std::function<void(const std::string&)> action) const;
    link submit_link(std::function<void()> action) const;
};

} // namespace engine
