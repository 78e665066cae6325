/*
 * Runs a boost popup that sells for coins and is free once a waiting time has passed. What differs
 * between boosts comes from get_terms: pointers to the fields of the save record and the config,
 * the action and the texts. Both buttons extend the same boost, but only the free one sets a new
 * waiting time.
 */
#include "windows/boosts/dormant/boost_for_crystals_popup.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/simulation/saturating.h"
#include "services/analytics/analytics.h"

namespace mollarks {

void boost_for_crystals_popup::update() const
{
    const terms& deal = get_terms();
    const bool running = deal.boost.is_running();
    const std::int64_t wait = saturating::subtract(game::common().*deal.free_time, game::now());
    // Free only after the stored second has passed: with a stored time of 500, a clock of 500
    // still waits and 501 is free.
    const bool is_free = wait < 0;

    m_free_boost_button.set_interactable(is_free && is_on_offer());
    m_free_remaining.set_text(is_free ? "Free" : "Free in " + helpers::seconds_to_formated_time(wait, 2, true));
    m_use_crystals_button.set_interactable(is_on_offer());
    m_crystals_price.set_text(std::to_string(game::config().*deal.price));
    m_timer_holder.set_active(running);
    m_timer.set_text(deal.boost.timer_text());
    m_desc.set_text((running ? "Use Mind Crystals to extend your time by " : deal.offer) + deal.boost.period_text());
    m_desc2.set_text(running ? deal.effect : deal.promise);
}

void boost_for_crystals_popup::bind_buttons()
{
    const terms& deal = get_terms();
    bind_with_click(m_free_boost_button, [this, &deal] {
        // A wait of 4 hours gives 14400 seconds. Saturating steps keep a huge setting from
        // wrapping into the past, which would make the boost free at once.
        const std::int64_t wait = saturating::multiply(game::config().*deal.free_wait_hours, seconds_per_hour);
        game::common().*deal.free_time = saturating::add(game::now(), wait);
        deal.boost.extend(deal.boost_action);
        analytics::log_event(deal.free_event);
        update();
    });
    bind_with_click(m_use_crystals_button, [this, &deal] {
        // Captures the terms but not the popup, which may have closed before the coins are taken.
        pay_with_coins(game::config().*deal.price, [&deal] {
            deal.boost.extend(deal.boost_action);
            analytics::log_event(deal.event);
        });
    });
}

} // namespace mollarks
