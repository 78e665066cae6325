/*
 * Offers a speed boost for a single disaster in return for an ad. The caller names the disaster
 * and waits until the popup has closed, while the view is read afresh from the world on each
 * update. The reward stores the boost at once, then applies it again after the clock has been
 * synced.
 */
#include "windows/boosts/disaster_boost_controller.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "core/simulation/saturating.h"
#include "framework/popups/popups2.h"
#include "services/analytics/analytics.h"
#include "windows/boosts/timed_boost.h"

#include <fmt/core.h>

namespace mollarks {

ENGINE_COMPONENT(disaster_boost_controller);

namespace {

// {0} is the disaster's name and {1} the length of the boost.
constexpr std::string_view message0 = R"(Watch ad to activate speed boost for disaster <color="#FFAA00FF">{0}</color>)"
                                      R"( for <color="#00AAFFFF">{1}</color>!)";
constexpr std::string_view message1 = R"(Boost for <color="#FFAA00FF">{0}</color> is working!)";

} // namespace

routine disaster_boost_controller::show_and_wait(int disaster_index)
{
    if (is_open())
        co_return;

    // Must be set before show, which already calls update and bind_buttons; both work on this
    // index.
    m_disaster_index = disaster_index;
    co_await show();
    // show ends as soon as the popup is open, so the closing has to be awaited separately.
    co_await until([this] { return !self().is_active(); });
}

routine disaster_boost_controller::add_boost(int disaster_index, std::int64_t duration_in_sec)
{
    // Copies its values, as it runs twice: now, so the boost is not lost during the sync, and
    // again once the clock is right.
    const auto start_boost = [=] { game::logic().on_disaster_boosted(disaster_index, duration_in_sec); };
    start_boost();
    co_await catch_up_with_clock(start_boost);
    co_await show_message(time_added_message);
}

void disaster_boost_controller::update() const
{
    const auto& disaster = game::world().disasters.at(m_disaster_index);
    const bool boosted = game::logic().is_disaster_boosted(m_disaster_index);
    // Negative once the boost is over. With an end at 1000, a clock of 940 leaves 60 seconds,
    // while 1001 gives -1, which means no timer text and an empty bar.
    const std::int64_t remaining = saturating::subtract(disaster.boost_end_time, game::now());
    const std::string name = logic::disaster_name(m_disaster_index);
    const std::string length = helpers::seconds_to_formated_time(disaster.boost_duration, 2, true);

    m_show_ad_button.set_interactable(can_watch_ad());
    m_show_ad_object.set_active(!boosted);
    m_progress_bar_object.set_active(boosted);
    m_timer.set_text(remaining < 0 ? "" : helpers::seconds_to_formated_time(remaining, 3, true));
    m_progress_current.set_fill(share(remaining, disaster.boost_duration));
    m_multiplier.set_text(fmt::format("x{}", disaster.boost_multiplier));
    m_desc.set_text(boosted ? fmt::format(message1, name) : fmt::format(message0, name, length));
}

void disaster_boost_controller::bind_buttons()
{
    bind_with_click(m_show_ad_button, [this] {
        // Read at the click, so the player gets the length that was on offer before the ad.
        const std::int64_t duration = game::world().disasters.at(m_disaster_index).boost_duration;
        // Pauses the group that also holds the close button, so neither button answers during the
        // ad. The index is copied because the popup may be gone when the reward comes.
        watch_ad(m_subscriptions, [index = m_disaster_index, duration] {
            analytics::log_event("ad_disaster_boost_rewarded");
            execute(add_boost(index, duration));
        });
    });
}

} // namespace mollarks
