/*
 * Declares the row's handles to its scene children, looked up by name while the object is built,
 * and the little state it keeps between frames. The strings have to match the names in the scene.
 * The buttons are public so that the main screen can bind them, while the drawing handles stay
 * private behind `update`. The remembered preset and effect times spare needless recolouring and
 * crowded effects.
 */
#pragma once

#include "core/main_screen/disaster_color_preset.h"
#include "core/save/world_save_data.h"
#include "engine/ui.h"

#include <optional>

namespace mollarks {

// Declarations are enough here, since the header names these types only in handles and references.
// Code that calls through them includes their headers itself.
class game_button;
class mollark_animated_controller;
class number_line_ui_controller;
class number_with_name_ui_controller;
struct world_config;

// The main screen's row of one disaster. It only shows; the main screen binds its buttons.
class disaster_item_controller : public engine::component {
public:
    using component::component;

    // Makes this the row of that disaster, with its pictures, its mollark and its villain.
    void set_index(int index, const world_config& assets);

    // With `check_animations` the mollark is also told to run or idle, in line with the disaster's
    // cycle.
    void update(bool check_animations);
    // Keeps the preset's address for comparison, so pass a long-lived object: another set built
    // later at the same address would be taken for the one already applied.
    void apply_color_preset(const disaster_color_preset& preset);
    // The two effects keep separate times, so a run effect does not hold back a new level effect
    // that follows at once.
    void show_run_effect() { show_effect(m_run_effect, m_run_second); }
    void show_new_level_effect() { show_effect(m_new_level_effect, m_level_second); }
    void on_buy(bool in_progress) const;
    // Nothing to do here or in `on_run`: the next `update` reads the new level and `in_progress`
    // from the record.
    void on_upgrade() const {}
    void on_run() const {}

    const engine::button m_info_button = child("m_info_button");
    const engine::button m_run_button = child("m_run_button");
    const engine::button m_notactive_buy_button = child("m_notactive_buy_button");
    const engine::button m_boost_button = child("m_boost_button");
    const engine::button m_upgrade_button = child("m_upgrade_button");
    // Enabled and disabled together with `m_upgrade_button`, but also hidden at the maximum level.
    const engine::ref<game_button> m_upgrade_button_new = child("m_upgrade_button_new");

private:
    using disaster_desc = world_save_data::disaster_desc;

    // What the row's button sells.
    struct offer {
        // Zero at the maximum level, and when the simulation names no levels for an active
        // disaster.
        int levels = 0;
        // With zero levels this is still a price to show: that of one level, or the record's cost
        // at the maximum.
        double price = 0;
        // False whenever `levels` is 0, whatever the energy, so zero levels cannot be bought.
        bool affordable = false;
        bool at_maximum = false;
    };

    void on_started() override;
    // Redraws in each frame, so a change to the record shows up without the row being told.
    void on_update() override { update(true); }

    const disaster_color_preset& current_preset(const disaster_desc& disaster) const;
    offer current_offer(const disaster_desc& disaster) const;
    void show_boost(const disaster_desc& disaster) const;
    void show_cycle(const disaster_desc& disaster) const;
    void show_ownership(const disaster_desc& disaster) const;
    void show_offer(const offer& sold) const;
    void show_price(const offer& sold) const;
    void show_production(const disaster_desc& disaster) const;
    void show_level(const disaster_desc& disaster) const;
    // Writes the time back through `last_shown`, but only when the effect is really shown.
    static void show_effect(const engine::prefab& effect, std::optional<double>& last_shown);

    const engine::node m_active_group = child("m_active_group");
    const engine::label m_name = child("m_name");
    const engine::image m_icon = child("m_icon");
    const engine::image m_background_panel = child("m_background_panel");
    const engine::image m_background_sprite = child("m_background_sprite");
    const engine::node m_run_highlight = child("m_run_highlight");
    const engine::node m_mollark_holder = child("m_mollark_holder");
    const engine::node m_food_holder = child("m_food_holder");
    const engine::prefab m_run_effect = child("m_run_effect");
    const engine::prefab m_new_level_effect = child("m_new_level_effect");

    const engine::image m_progress = child("m_progress");
    const engine::image m_progress_back = child("m_progress_back");
    const engine::node m_progress_animated = child("m_progress_animated");
    const engine::image m_progress_animated_image = child("m_progress_animated_image");
    const engine::label m_time = child("m_time");
    // Gets the same text as `m_time`; the two differ only in when they are visible.
    const engine::label m_time_up = child("m_time_up");
    const engine::label m_production = child("m_production");
    const engine::label m_production_power = child("m_production_power");
    const engine::label m_production_long2 = child("m_production_long2");
    const engine::node m_in_a_second = child("m_in_a_second");

    const engine::label m_level = child("m_level");
    const engine::image m_level_progress = child("m_level_progress");
    const engine::image m_level_progress_back = child("m_level_progress_back");

    const engine::node m_boost_holder = child("m_boost_holder");
    const engine::node m_boost_on = child("m_boost_on");
    const engine::node m_boost_off = child("m_boost_off");
    const engine::label m_boost_multiplier = child("m_boost_multiplier");

    const engine::label m_upgrade_multiplier = child("m_upgrade_multiplier");
    const engine::label m_upgrade_price = child("m_upgrade_price");
    const engine::label m_upgrade_price_power = child("m_upgrade_price_power");
    // Takes the whole price in the new number format, where the old one splits it between
    // `m_upgrade_price` and `m_upgrade_price_power`.
    const engine::ref<number_with_name_ui_controller> m_upgrade_price2 = child("m_upgrade_price2");
    const engine::node m_max_lable = child("m_max_lable");

    const engine::node m_notactive_group = child("m_notactive_group");
    const engine::label m_notactive_name = child("m_notactive_name");
    const engine::image m_notactive_icon = child("m_notactive_icon");
    const engine::image m_notactive_icon_desaturated = child("m_notactive_icon_desaturated");
    const engine::node m_locked_filter = child("m_locked_filter");
    const engine::ref<number_line_ui_controller> m_buy_price2 = child("m_buy_price2");

    // Used both for the world's records and for the simulation's disasters, so the two lists have
    // to keep the same order.
    int m_index = 0;
    engine::ref<mollark_animated_controller> m_mollark_animated_controller;
    // Only compared, never read through. Null until the first `update`, which therefore colours
    // the row.
    const disaster_color_preset* m_applied_preset = nullptr;
    // Game time of the last run effect; empty until there is one, so the first is not held back.
    std::optional<double> m_run_second;
    std::optional<double> m_level_second;
};

} // namespace mollarks
