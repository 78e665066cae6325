#pragma once

#include "engine/ui.h"

namespace mollarks {

// Marks whether one disaster has reached the current group goal.
class group_milestone_item : public engine::component {
public:
    using component::component;

    void show(std::string_view icon, bool reached) const
    {
        m_disaster_icon.set_sprite(icon);
        m_reached.set_active(reached);
        m_not_reached.set_active(!reached);
    }

private:
    const engine::node m_not_reached = child("m_not_reached");
    const engine::node m_reached = child("m_reached");
    const engine::image m_disaster_icon = child("m_disaster_icon");
};

} // namespace mollarks
