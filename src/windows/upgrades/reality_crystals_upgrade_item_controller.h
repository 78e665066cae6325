#pragma once

#include "engine/ui.h"

namespace mollarks {

// The row that sells one disaster's reality-crystal upgrade. It goes away once that is bought.
class reality_crystals_upgrade_item_controller : public engine::component {
public:
    using component::component;

    void show(int disaster_index);
    void buy() const;

    const engine::button m_use_rc_button = child("m_use_rc_button");

private:
    void on_update() override { update(); }
    void update() const;

    const engine::image m_icon = child("m_icon");
    const engine::label m_locked_description = child("m_locked_description");
    const engine::label m_rc_price = child("m_rc_price");
    int m_disaster_index = 0;
};

} // namespace mollarks
