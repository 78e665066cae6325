/*
 * Declares a row that keeps itself current by calling `update` when it is enabled and on its
 * updates.
 */
#pragma once

#include "engine/ui.h"

namespace mollarks {

// The row that sells the three tiers of the world's power-crystal upgrade.
class power_crystals_upgrade_item_controller : public engine::component {
public:
    using component::component;

    // Static, as it works on the game's state and touches no row.
    static void buy();

    // Public so that the owner can bind `buy` to it; the class does not do so itself.
    const engine::button m_use_pc_button = child("m_use_pc_button");

private:
    void on_enabled() override { update(); }
    void on_update() override { update(); }
    void update() const;

    const engine::label m_pc_price = child("m_pc_price");
    const engine::label m_current_multiplier = child("m_current_multiplier");
    const engine::label m_next_upgrade_info = child("m_next_upgrade_info");
    const engine::label m_next_upgrade_info_2 = child("m_next_upgrade_info_2");
    const engine::image m_progress = child("m_progress");
};

} // namespace mollarks
