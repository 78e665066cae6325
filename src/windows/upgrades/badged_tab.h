#pragma once

#include "common/reactive/subscriptions.h"
#include "engine/ref.h"

namespace mollarks {

class tab_button_controller;

// A tab whose badge goes out while the player looks at its page.
struct badged_tab {
    void subscribe(subscriptions& group) const;
    void select() const;
    void visit_if_selected() const;

    engine::ref<tab_button_controller> button;
    std::string badge;
};

} // namespace mollarks
