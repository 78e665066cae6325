/*
 * Holds the icon and labels of one row. Only fill writes them, so a row keeps showing the state of
 * that moment until fill is called again.
 */
#pragma once

#include "engine/ui.h"

namespace mollarks {

// A disaster's next milestone.
class energy_level_item_controller : public engine::component {
public:
    using component::component;

    void fill(int index) const;

private:
    const engine::image m_icon = child("m_icon");
    const engine::label m_next_level = child("m_next_level");
    const engine::label m_boost_type = child("m_boost_type");
    const engine::label m_max_level = child("m_max_level");
    const engine::label m_multiplier = child("m_multiplier");
};

} // namespace mollarks
