#pragma once

#include "core/simulation/logic.h"
#include "engine/ui.h"

namespace mollarks {

// A group goal that pays crystals, dimmed once it is paid.
class energy_level_reward_item_controller : public engine::component {
public:
    using component::component;

    void fill(const logic::all_levels_reward& goal) const;

private:
    const engine::image m_icon = child("m_icon");
    const engine::label m_text = child("m_text");
};

} // namespace mollarks
