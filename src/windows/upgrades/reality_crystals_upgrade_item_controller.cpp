/*
 * Sells one disaster's reality-crystal upgrade: `show` picks the disaster, `update` keeps the
 * price and its affordable flag current, and `buy` takes the payment and removes the row.
 */
#include "windows/upgrades/reality_crystals_upgrade_item_controller.h"

#include "common/localization/localization.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "framework/popups/popups2.h"
#include "framework/sound/sounder2.h"
#include "framework/text/sprite_in_text.h"
#include "services/analytics/analytics.h"

namespace mollarks {

ENGINE_COMPONENT(reality_crystals_upgrade_item_controller);

void reality_crystals_upgrade_item_controller::show(int disaster_index)
{
    // `buy` takes the disaster from here, so `show` has to come first; the index starts at 0 and
    // would otherwise mean the first disaster.
    m_disaster_index = disaster_index;
    m_icon.set_sprite(game::logic().m_disasters[disaster_index].icon);
    m_locked_description.set_text(
        localization::format("UPGRADES_USE_RC", logic::disaster_name(disaster_index), logic::reality_crystal_factor));
    update();
}

void reality_crystals_upgrade_item_controller::update() const
{
    const std::int64_t price = game::config().crystal_upgrade_0_price;
    m_rc_price.set_text(sprite_in_text::super_serum + std::to_string(price));
    m_use_rc_button.set_flag("affordable", game::common().reality_crystals >= price);
}

void reality_crystals_upgrade_item_controller::buy() const
{
    const std::int64_t price = game::config().crystal_upgrade_0_price;
    if (game::common().reality_crystals < price) {
        execute(show_message(localization::localize("NOT_ENOUGH_RC")));
        return;
    }

    sounder2::instance->play_upgrade_button_click();
    // A reference into the world's record, so setting it below is the purchase itself. A count
    // above zero returns before any payment, which keeps the upgrade from being charged twice.
    std::int64_t& count = game::world().disasters[m_disaster_index].crystal_upgrades_count;
    if (count > 0)
        return;
    count = 1;
    analytics::log_event(fmt::format("crystal_upgrades_{}", count));
    game::common().reality_crystals -= price;
    // Comes after both the count and the balance have changed, so that the save holds the two
    // together.
    game::save();
    self().destroy();
}

} // namespace mollarks
