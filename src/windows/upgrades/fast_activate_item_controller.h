#pragma once

#include "engine/ui.h"

namespace mollarks {

// The row that buys every affordable upgrade of its tab.
class fast_activate_item_controller : public engine::component {
public:
    using component::component;

    // It shows, with his face and name, once the fast-activation manager is hired.
    void update() const;

    const engine::button m_buy_button = child("m_buy_button");

private:
    const engine::label m_name = child("m_name");
    const engine::image m_icon = child("m_icon");
};

} // namespace mollarks
