/*
 * Declares a list row that learns its world through fill, after construction, and whose buttons,
 * but not its prices, are redrawn on update.
 */
#pragma once

#include "framework/popups/base_controller.h"

namespace mollarks {

// One world of the list: its picture, and the button that unlocks it or goes there.
class worlds_item_controller : public base_controller {
public:
    using base_controller::base_controller;

    void fill(int world_index, subscriptions& group);

private:
    // Lets the buttons follow changes that happen after fill.
    void on_update() override { show_buttons(); }

    void show_prices() const;
    void show_buttons() const;
    void open(subscriptions& group) const;
    void unlock(std::string_view refusal_key) const;

    const engine::label m_title = child("m_title");
    const engine::image m_image = child("m_image");
    const engine::label m_energy_price = child("m_energy_price");
    const engine::label m_power_crystals_price = child("m_power_crystals_price");
    const engine::button m_open_button = child("m_open_button");
    const engine::button m_buy_with_energy_button = child("m_buy_with_energy_button");
    const engine::button m_buy_with_power_crystals_button = child("m_buy_with_power_crystals_button");
    // 0 is also the index of a real world, so the value alone does not tell an unfilled row from
    // the first world.
    int m_world_index = 0;
};

} // namespace mollarks
