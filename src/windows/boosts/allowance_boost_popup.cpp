/*
 * Shows a timed boost that is paid for with ads. A derived popup passes its boost and offer on
 * each update and its reward once, when the buttons are bound.
 */
#include "windows/boosts/allowance_boost_popup.h"

#include <fmt/core.h>

namespace mollarks {

void allowance_boost_popup::show_state(const timed_boost& boost, bool has_allowance, const char* offer) const
{
    const bool running = boost.is_running();
    m_show_ad_button.set_interactable(has_allowance && can_watch_ad());
    m_button_text.set_text(running ? "Watch More" : "Watch");
    m_desc.set_text((running ? "Watch an ad to extend you time by " : offer) + boost.period_text());
    m_num_remain_text.set_text(fmt::format("You have {} more ads that you can watch today", boost.ads_left()));
    m_timer.set_text(boost.timer_text());
}

void allowance_boost_popup::bind_ad_button(std::function<void()> reward)
{
    // The button has its own group, so the pause during an ad leaves the close button working.
    bind_button(m_show_ad_button, m_ad_subscriptions,
                [this, reward = std::move(reward)] { watch_ad(m_ad_subscriptions, reward); });
}

} // namespace mollarks
