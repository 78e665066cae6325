/*
 * Four components that keep labels in step with the game's state. Three derive from live_text,
 * which calls their refresh() on enabling and then each time its timer is due, so nothing has to
 * tell them of a change. Each refresh() reads the records afresh and picks the value by `m_type`,
 * which is read once, at construction. The fourth chooses a layout when it is created and does not
 * look at the setting again.
 */
#include "common/helpers.h"
#include "common/numbers/decimal_text.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "framework/text/live_text.h"
#include "framework/text/number_line_ui_controller.h"
#include "framework/text/number_with_name_ui_controller.h"
#include "framework/text/sprite_in_text.h"

#include <fmt/core.h>

#include <cmath>

// Only templates use these components. Each names the value that it follows in its `m_type` property.
namespace mollarks {
namespace {

// Keeps the `NumberLine` or `NumberWithName` that it sits on at "energy", "mutagen" or "atoms".
class big_number_ui_updater_controller : public live_text {
public:
    using live_text::live_text;

private:
    // Energy and mutagen come with a sprite tag, atoms without one. Any other `m_type` shows 0
    // rather than keeping the old text.
    void refresh() const override
    {
        // Mutagen is not stored as such: the amount shown is dark_energy times the simulation's
        // multiplier, so a change to either shows up at the next refresh. Atoms are rounded down,
        // so 7.9 shows as 7.
        if (m_type == "energy")
            show(game::world().energy, sprite_in_text::energy);
        else if (m_type == "mutagen")
            show(game::world().dark_energy * logic::s_dark_energy_mult, sprite_in_text::mutagen);
        else
            show(m_type == "atoms" ? std::floor(game::world().atoms) : 0, {});
    }

    // Hands the amount to whichever view sits on the same item. The number line wins if both are
    // there, and with neither the call does nothing.
    void show(double number, const std::string& icon) const
    {
        // With `m_add_icon` off the view gets an empty icon, which it can put in front of the
        // number without a check.
        const std::string shown_icon = m_add_icon ? icon : "";
        if (const auto* line = m_number_line_ui_controller.get())
            line->set_big_number(number, shown_icon);
        else if (const auto* named = m_number_with_name_ui_controller.get())
            named->set_big_number(number, shown_icon);
    }

    // Both references point at this same item, and either may be empty, hence the tests of get()
    // in show().
    const engine::ref<number_line_ui_controller> m_number_line_ui_controller = self();
    const engine::ref<number_with_name_ui_controller> m_number_with_name_ui_controller = self();
    const std::string m_type = self().string("m_type");
    const bool m_add_icon = self().flag("m_add_icon");
};

// Keeps the `PowerNumber` that it sits on at "energy", "dark_energy" or "atoms".
class value_with_power_updater_controller : public live_text {
public:
    using live_text::live_text;

private:
    // The amount is split once, so the number and its power come from the same reading.
    void refresh() const override
    {
        const helpers::number_and_power parts = helpers::get_number_and_power_of_10(value());
        m_value.set_text(parts.number_str_with_10);
        m_power.set_text(parts.power_str);
    }

    // Gives the raw amount: atoms keep their fraction here, and dark_energy is not multiplied as
    // it is for "mutagen" above. An unknown `m_type` gives 0.
    double value() const
    {
        if (m_type == "energy")
            return game::world().energy;
        if (m_type == "dark_energy")
            return game::world().dark_energy;
        return m_type == "atoms" ? game::world().atoms : 0;
    }

    const engine::label m_value = child("m_value");
    const engine::label m_power = child("m_power");
    const std::string m_type = self().string("m_type");
};

// Keeps the `Label` that it sits on at "coins", "crypto_coins", "super_serum" or "permanent_multiplier".
class global_value_text_controller : public live_text {
public:
    using live_text::live_text;

private:
    // Unlike the two classes above, this one leaves the label untouched when `m_type` matches no
    // name.
    void refresh() const override
    {
        // A multiplier of 0 is shown as 1, while any other value goes to decimal_text unchanged.
        const double multiplier = game::world().permanent_multipliers;
        if (m_type == "coins")
            m_text.set_text(sprite_in_text::coin + std::to_string(game::common().crystals));
        else if (m_type == "crypto_coins")
            m_text.set_text(sprite_in_text::crypto_coin + std::to_string(game::common().power_crystals));
        else if (m_type == "super_serum")
            m_text.set_text(sprite_in_text::super_serum + std::to_string(game::common().reality_crystals));
        else if (m_type == "permanent_multiplier")
            m_text.set_text(sprite_in_text::multiplier + decimal_text(multiplier == 0 ? 1 : multiplier, 0));
    }

    const engine::label m_text = self();
    const std::string m_type = self().string("m_type");
};

// Shows one of its two layouts, by the number format in force.
class number_format_visibility : public engine::component {
public:
    using component::component;

private:
    void on_created() override
    {
        // The two flags are opposites, so exactly one layout is switched on.
        child("m_new_format_object").set_active(game::config().use_new_numbers_format);
        child("m_old_format_object").set_active(!game::config().use_new_numbers_format);
    }
};

ENGINE_COMPONENT(big_number_ui_updater_controller);
ENGINE_COMPONENT(value_with_power_updater_controller);
ENGINE_COMPONENT(global_value_text_controller);
ENGINE_COMPONENT(number_format_visibility);

} // namespace
} // namespace mollarks
