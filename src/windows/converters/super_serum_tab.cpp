/*
 * Sells reality crystals for power crystals or coins. A press on an offer goes to
 * buy_reality_crystals, which starts the exchange or names the currency that is short. Both
 * currencies end in deliver, which credits the crystals, saves and logs before the animation and
 * the rewards play. Prices are written once on creation, affordability is refreshed on each
 * update, and the buttons are bound anew on each fill.
 */
#include "windows/converters/super_serum_tab.h"

#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/saturating.h"
#include "framework/text/sprite_in_text.h"
#include "services/analytics/analytics.h"
#include "windows/boosters/coin_purchase.h"
#include "windows/converters/converter_animations.h"
#include "windows/converters/converter_popups.h"
#include "windows/rewards/reward_receive_controller.h"

#include <fmt/core.h>

namespace mollarks {

ENGINE_COMPONENT(super_serum_tab);

bool super_serum_tab::offer::is_affordable() const
{
    // The coin price picks the currency: an offer at 20 coins never looks at power crystals, while
    // one at 90 power crystals can be bought with exactly 90.
    return mind_crystals > 0 ? has_coins(mind_crystals) : game::common().power_crystals >= power_crystals;
}

void super_serum_tab::on_created()
{
    for (const offer& shown : m_offers) {
        const engine::label amount = shown.button.child("m_amount");
        const engine::label price = shown.button.child("m_price");
        amount.set_text(sprite_in_text::super_serum + std::to_string(shown.reality_crystals));
        price.set_text(shown.mind_crystals > 0 ? sprite_in_text::coin + std::to_string(shown.mind_crystals)
                                               : sprite_in_text::crypto_coin + std::to_string(shown.power_crystals));
    }
}

void super_serum_tab::on_update()
{
    for (const offer& shown : m_offers)
        shown.button.set_flag("affordable", shown.is_affordable());
}

void super_serum_tab::fill(subscriptions& group)
{
    bind_with_click(m_get_more_mind_crystals_button, group, open_coin_shop);
    bind_with_click(m_get_more_power_crystals_button, group,
                    [] { execute(disasters_controller::instance->m_energy_concentrator_controller->show()); });

    // The handlers of an earlier fill go first, or they would stay beside the new ones. The
    // lambdas may hold `shown` by reference because it lives in the member array, not in the loop.
    m_buttons_subscriptions.cancel();
    for (const offer& shown : m_offers)
        bind_with_pause(shown.button, m_buttons_subscriptions, [this, &shown] { buy_reality_crystals(shown); });
    self().set_active(true);
}

void super_serum_tab::buy_reality_crystals(const offer& chosen)
{
    // Checked again at the press, since every offer keeps its handler whether or not its
    // "affordable" flag is set.
    if (chosen.is_affordable())
        execute(exchange(chosen));
    else if (chosen.mind_crystals > 0)
        not_enough_mind_crystals();
    else
        not_enough_power_crystals();
}

routine super_serum_tab::exchange(const offer& chosen)
{
    // Copied out so that the callback given to buy_with_coins carries a number, not a reference to
    // the offer.
    const int count = chosen.reality_crystals;
    if (chosen.mind_crystals > 0)
        return buy_with_coins(chosen.mind_crystals, [count] { return deliver(count); });

    // There is no check here: buy_reality_crystals has just made it. As exchange is an ordinary
    // function and not a coroutine, the price is taken during the call itself, before execute
    // receives the routine.
    game::common().power_crystals -= chosen.power_crystals;
    return deliver(count);
}

routine super_serum_tab::deliver(int reality_crystals)
{
    // Credit and save come before the first co_await, so the purchase is already stored when the
    // animation starts.
    saturating::increase(game::common().reality_crystals, reality_crystals);
    game::save();
    // The event name carries the amount but not the currency: both offers of ten log buy_rc_10.
    analytics::log_event(fmt::format("buy_rc_{}", reality_crystals));
    co_await reward_impl(reality_crystals);
}

routine super_serum_tab::reward_impl(int reality_crystals)
{
    co_await disasters_controller::instance->m_create_reality_crystals_animation->show_and_wait();
    co_await show_rewards({.reality_crystals = reality_crystals});
}

} // namespace mollarks
