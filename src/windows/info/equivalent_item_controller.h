#pragma once

#include "engine/ui.h"

namespace mollarks {

class number_line_ui_controller;

// One rung of the ladder of equivalents. It stays locked until the player has once held the amount of the rung before.
class equivalent_item_controller : public engine::component {
public:
    using component::component;

private:
    void on_enabled() override;
    void on_update() override { refresh(); }
    void refresh() const;

    const double m_atoms_value = self().number("m_atoms_value");
    const double m_previous_atoms_value = self().number("m_previous_atoms_value");
    const engine::ref<number_line_ui_controller> m_atoms2 = child("m_atoms2");
    const engine::image m_progress = child("m_progress");
    const engine::node m_lock = child("m_lock");
};

} // namespace mollarks
