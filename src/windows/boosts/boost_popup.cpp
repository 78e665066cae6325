/*
 * Opens and closes the boost popups and gives them their ways to pay. Opening binds the buttons
 * and then fills in the texts; after that the texts are renewed on each update. Rewards are plain
 * callbacks, kept apart from the popup because an ad or a prompt may outlast it.
 */
#include "windows/boosts/boost_popup.h"

#include "common/math.h"
#include "common/reactive/binders.h"
#include "core/main_screen/disasters_controller.h"
#include "core/time/network_time.h"
#include "framework/sound/sounder2.h"
#include "services/ads/ads.h"
#include "windows/boosters/coin_purchase.h"

namespace mollarks {

namespace {

// Turns a plain callback into the routine that buy_with_coins expects. It has no wait of its own,
// so the reward is complete when it returns.
routine at_once(std::function<void()> action)
{
    action();
    co_return;
}

} // namespace

routine boost_popup::show()
{
    if (is_open())
        co_return;

    const auto close_popup = [this] { execute(hide()); };
    bind_button(m_close_button, m_subscriptions, close_popup);
    bind_background(close_popup);
    bind_buttons();
    // Filled in before the popup appears, so it does not open with old texts.
    update();
    co_await appear();
}

routine boost_popup::hide()
{
    m_ad_subscriptions.cancel();
    co_await close();
}

void boost_popup::bind_button(const engine::button& button, subscriptions& group, std::function<void()> action) const
{
    button_extensions::on_click(button, group, [silent = is_silent(), action = std::move(action)] {
        if (!silent)
            sounder2::instance->play_button_click();
        action();
    });
}

void boost_popup::watch_ad(subscriptions& group, std::function<void()> reward)
{
    group.pause();
    // The group may be gone when the ad ends, so resuming is tied to its life. The reward is not.
    const auto resume = group.while_alive([&group] { group.start(); });
    ads::instance().watch_rewarded([resume, reward = std::move(reward)](bool paid) {
        resume();
        if (paid)
            reward();
    });
}

bool boost_popup::can_watch_ad()
{
    // A popup that was closed and opened again must not start a second ad while the first one's reward may still come.
    return ads::instance().ads_available() && !ads::instance().is_answer_pending();
}

void boost_popup::pay_with_coins(std::int64_t price, std::function<void()> reward)
{
    // The purchase below opens the coin shop in this case, and the popup makes way for it.
    if (!has_coins(price))
        execute(hide());
    execute(buy_with_coins(price, [reward = std::move(reward)] { return at_once(reward); }));
}

routine boost_popup::catch_up_with_clock(std::function<void()> make_up)
{
    // Taken before the wait, so that afterwards it tells whether this same screen still exists.
    const auto screen = disasters_controller::instance;
    co_await network_time::instance().sync_time(true);
    if (screen)
        make_up();
}

float boost_popup::share(std::int64_t part, std::int64_t whole)
{
    // 30 of 120 gives 0.25, a negative part gives 0, and a whole of 0 gives 0 without a division.
    return whole > 0 ? math::saturate(static_cast<float>(part) / static_cast<float>(whole)) : 0;
}

} // namespace mollarks
