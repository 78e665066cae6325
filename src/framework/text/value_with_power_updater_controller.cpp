/*
 * Shows an amount as a number and a power of ten in two labels. The live_text base drives
 * refresh(), which takes the amount from value() and splits it once for both.
 */
#include "common/helpers.h"
#include "core/game.h"
#include "framework/text/live_text.h"

namespace mollarks {
namespace {

// Keeps the `PowerNumber` that it sits on at "energy", "dark_energy" or "atoms", as its `m_type` says.
class value_with_power_updater_controller : public live_text {
public:
    using live_text::live_text;

private:
    void refresh() const override
    {
        const helpers::number_and_power parts = helpers::get_number_and_power_of_10(value());
        m_value.set_text(parts.number_str_with_10);
        m_power.set_text(parts.power_str);
    }

    // Returns the stored amount unrounded, or 0 when `m_type` is none of the three names.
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

ENGINE_COMPONENT(value_with_power_updater_controller);

} // namespace
} // namespace mollarks
