/*
 * Declares the converter for power crystals: a count to create, starting at 1, with the controls
 * around it and a routine for the reward. The controls are const handles looked up by name while
 * the object is built, so each string must match a child in the template.
 */
#pragma once

#include "windows/converters/crystal_converter.h"

namespace mollarks {

class number_line_ui_controller;

// The energy concentrator: turns energy into power crystals, each dearer than the one before.
class crypto_coins_tab : public crystal_converter {
public:
    using crystal_converter::crystal_converter;

    void fill(subscriptions& group) override;

private:
    void choose(int count);
    void create();
    routine reward_impl(int power_crystals);

    const engine::ref<number_line_ui_controller> m_energy_required_for_power_crystals =
        child("m_energy_required_for_power_crystals");
    const engine::label m_power_crystals_to_create = child("m_power_crystals_to_create");
    const engine::button m_increase_button = child("m_increase_button");
    const engine::button m_decrease_button = child("m_decrease_button");
    const engine::button m_create_power_crystals_button = child("m_create_power_crystals_button");
    int m_power_crystals_to_create_value = 1;
};

} // namespace mollarks
