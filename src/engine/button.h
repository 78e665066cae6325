#pragma once

#include "engine/node.h"
#include "engine/signal.h"

namespace engine {

// A standard button: any `PointerArea`. One that is not interactable swallows its taps.
class button : public node {
public:
    button(node item = {}) : node(std::move(item)) {}

    bool interactable() const { return flag("interactable"); }
    void set_interactable(bool value) const { set_flag("interactable", value); }

    link click_link(std::function<void()> action) const;
};

} // namespace engine
