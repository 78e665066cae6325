/*
 * Sells the profit boost for an ad or for coins. Both ways end in add_period, which leaves saving
 * and the message to timed_boost, while update redraws the popup from the current record.
 */
#include "windows/boosts/profit_boost_controller_old.h"

#include "core/game.h"
#include "core/simulation/logic.h"
#include "framework/text/sprite_in_text.h"
#include "services/analytics/analytics.h"
#include "windows/boosters/coin_purchase.h"

namespace mollarks {

ENGINE_COMPONENT(profit_boost_controller_old);

namespace {

// The label, the affordable flag and the payment all use this constant, so the price shown is the
// price charged.
constexpr std::int64_t coin_price = 10;

void add_period(bool used_ads)
{
    // The period is passed as 0, unlike in the ad-fed popup, which works out its own. The flag
    // tells the simulation how the boost was paid for.
    profit_boost.extend([used_ads] { game::logic().on_profit_boosted(used_ads, 0); });
}

} // namespace

void profit_boost_controller_old::update() const
{
    show_state(profit_boost, game::logic().is_profit_boost_available(), "Watch an ad for x2 mollarks boost for ");
    m_timer_holder.set_active(profit_boost.is_running());
    m_desc2.set_text("All mollarks are performing x2 better!");
    m_crystals_value.set_text(sprite_in_text::coin + std::to_string(coin_price));
    m_use_crystals_button.set_flag("affordable", has_coins(coin_price));
}

void profit_boost_controller_old::bind_buttons()
{
    bind_with_click(m_use_crystals_button,
                    [this] { pay_with_coins(coin_price, [] { add_period(/*used_ads=*/false); }); });
    bind_ad_button([] {
        analytics::log_event("ad_profit_boost_rewarded");
        add_period(/*used_ads=*/true);
    });
}

} // namespace mollarks
