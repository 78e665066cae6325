/*
 * Shows the world's next power-crystal tier and sells it. `update` redraws the row from the game's
 * state, so `buy` only has to change that state and the next update shows the result.
 */
#include "windows/upgrades/power_crystals_upgrade_item_controller.h"

#include "common/localization/localization.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "framework/popups/popups2.h"
#include "framework/sound/sounder2.h"
#include "framework/text/sprite_in_text.h"
#include "services/analytics/analytics.h"

namespace mollarks {

ENGINE_COMPONENT(power_crystals_upgrade_item_controller);

void power_crystals_upgrade_item_controller::update() const
{
    const logic& simulation = game::logic();
    // Empty once no tier is left to buy; the row then swaps the next multiplier for the closing
    // text and hides its button.
    const auto price = simulation.get_next_power_crystals_upgrade_price();
    const double next_multiplier = simulation.get_next_power_crystals_upgrade_multiplier(false);

    m_progress.set_fill(static_cast<double>(game::world().power_crystal_upgrades) / logic::last_power_tier);
    m_current_multiplier.set_text(fmt::format("x{}", simulation.get_power_crystals_upgrade_multiplier(false)));
    m_next_upgrade_info.set_text(price ? localization::format("UPGRADES_NEXT_X", next_multiplier) : "");
    m_next_upgrade_info_2.set_text(price ? "" : localization::localize("UPGRADES_CRYSTALS_MAX"));
    m_pc_price.set_text(price ? sprite_in_text::crypto_coin + std::to_string(*price) : "");
    m_use_pc_button.set_active(price.has_value());
    // Only a flag on the button: `buy` checks the balance itself and answers a shortfall with a
    // message.
    m_use_pc_button.set_flag("affordable", price && game::common().power_crystals >= *price);
}

void power_crystals_upgrade_item_controller::buy()
{
    // Read before the tier goes up, since afterwards the same call would look one tier further.
    const auto price = game::logic().get_next_power_crystals_upgrade_price();
    if (!price)
        return;
    if (game::common().power_crystals < *price) {
        execute(show_message(localization::localize("NOT_ENOUGH_PC")));
        return;
    }

    sounder2::instance->play_upgrade_button_click();
    // Raised before it is logged, so the first purchase is reported as `power_crystal_upgrades_1`.
    const std::int64_t tier = ++game::world().power_crystal_upgrades;
    analytics::log_event(fmt::format("power_crystal_upgrades_{}", tier));
    game::common().power_crystals -= *price;
    game::save();
}

} // namespace mollarks
