#pragma once

#include "engine/ui.h"

namespace mollarks {

// A row of the milestones tab: one disaster on its way to its next milestone.
class disaster_milestone_item : public engine::component {
public:
    using component::component;

    void show(int disaster_index) const;

    const engine::button m_button = child("m_button");

private:
    const engine::image m_disaster_icon = child("m_disaster_icon");
    const engine::image m_progress_image = child("m_progress_image");
    const engine::label m_level = child("m_level");
    const engine::label m_current_unlocks = child("m_current_unlocks");
    const engine::label m_description = child("m_description");
};

} // namespace mollarks
