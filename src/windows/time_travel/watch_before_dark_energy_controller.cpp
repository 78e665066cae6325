/*
 * Offers an ad for a bonus and passes the answer to on_result. show ends when the popup has
 * appeared, not when the player has answered, so a caller must wait for the callback.
 */
#include "windows/time_travel/watch_before_dark_energy_controller.h"

#include "common/localization/localization.h"
#include "core/game.h"
#include "services/ads/ads.h"

namespace mollarks {

ENGINE_COMPONENT(watch_before_dark_energy_controller);

routine watch_before_dark_energy_controller::show(double energy, std::function<void(bool)> on_result)
{
    m_available_ads.set_text(localization::format("AVAILABLE_FOR_TODAY_X", game::common().reset_ads_available));
    show_amount(energy);

    // Reports first, then starts the closing as a separate routine, since a click handler cannot
    // wait for it.
    const auto answer = [this, on_result](bool watch) {
        on_result(watch);
        execute(close());
    };
    m_subscriptions.cancel();
    bind_with_click(m_close_button, [answer] { answer(false); });
    bind_with_click(m_skip_button, [answer] { answer(false); });
    bind_with_click(m_watch_button, [answer] { answer(true); });
    co_await appear();
}

void watch_before_dark_energy_controller::on_update()
{
    // Checked at each update, as ads can come and go while the popup is open.
    m_watch_button.set_interactable(ads::instance().ads_available());
}

} // namespace mollarks
