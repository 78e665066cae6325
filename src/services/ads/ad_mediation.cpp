/*
 * Runs the rewarded-ad cycle of loading, showing and loading again. After initialize has started
 * the SDK, on_sdk_ready sets the listener and requests the first ad; from then on the SDK's events
 * drive the cycle. An ad that was hidden or failed to display is followed by a new load, and a
 * failed load by a delayed retry. The events also fill the fields and streams that ad_showing
 * reads.
 */
#include "services/ads/ad_mediation.h"

#include "common/routines/coroutines.h"
#include "core/game.h"
#include "core/simulation/internet_connection.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"
#include "services/ads/ad_networks.h"
#include "services/ads/ad_revenue.h"
#include "services/analytics/mmp.h"
#include "services/consent/consent_dialog.h"

namespace mollarks {
namespace {

// Caps the retry delay at 64 seconds and keeps the shift that computes it small.
constexpr int most_retry_doublings = 6;

std::unique_ptr<ad_mediation> s_instance;

platform::ads_sdk& sdk()
{
    return *platform::services().ads;
}

// The SDK may be ready before the remote settings, which can switch attribution off, have been read.
routine start_attribution()
{
    co_await until([] { return game::config().is_initialized(); });
    mmp::initialize();
}

} // namespace

ad_mediation& ad_mediation::instance()
{
    if (!s_instance)
        s_instance = std::make_unique<ad_mediation>();
    return *s_instance;
}

void ad_mediation::set_instance(std::unique_ptr<ad_mediation> replacement)
{
    s_instance = std::move(replacement);
}

void ad_mediation::initialize()
{
    // Consent is read once, here, so the player's answer should be known before this call.
    sdk().start({.sdk_key = platform::deployment("ads_sdk_key"),
                 .data_processing_options = {},
                 .has_user_consent = consent_dialog::has_consent(),
                 .do_not_sell = true},
                [this] { on_sdk_ready(); });
    execute(update_per_second());
}

void ad_mediation::on_sdk_ready()
{
    // The listener comes before the first load, or that load's event could be missed.
    sdk().set_listener(*this);
    load_rewarded_ad_now();
    execute(start_attribution());
}

bool ad_mediation::is_reward_available() const
{
    // The cheat counts in developer builds only.
    const bool blocked = game::config().developer_build && game::system().cheats.blocked_ads;
    return !blocked && m_reward_available;
}

routine ad_mediation::update_per_second()
{
    for (;;) {
        update_avilability();
        co_await seconds(1);
    }
}

void ad_mediation::update_avilability()
{
    // A loaded ad is not offered while the connection is down. The stored value can be about a
    // second old, so show_rewarded asks the SDK again.
    m_reward_available = sdk().is_rewarded_ad_ready(m_ad_unit_id) && internet_connection::valid();
}

void ad_mediation::show_rewarded()
{
    debug::log("show_rewarded 1");
    if (!sdk().is_rewarded_ad_ready(m_ad_unit_id))
        return;

    debug::log("show_rewarded 2");
    // Set before the SDK call, so that a failure event arriving during the call can clear it
    // again. ad_showing reads the flag right after show_rewarded returns.
    m_ad_is_on = true;
    sdk().show_rewarded_ad(m_ad_unit_id);
    debug::log("show_rewarded 3");
    update_avilability();
}

std::string ad_mediation::get_network_name_alias(std::string_view name)
{
    // A name that the table does not know still gets a usable alias: "Some Network" becomes
    // "some_network".
    return ad_networks::known_alias(name).value_or(ad_networks::plain_alias(name));
}

void ad_mediation::load_rewarded_ad_now() const
{
    sdk().load_rewarded_ad(m_ad_unit_id);
}

void ad_mediation::initiate_delayed_ad_loading(float delay_seconds) const
{
    execute(load_ad_delayed_sec_impl(delay_seconds));
}

routine ad_mediation::load_ad_delayed_sec_impl(float delay_seconds) const
{
    co_await seconds(delay_seconds);
    load_rewarded_ad_now();
}

void ad_mediation::OnRewardedAdLoadedEvent(const platform::ad_info& ad)
{
    // These fields describe the latest loaded ad and are overwritten by the next load, so
    // ad_showing copies them before a show.
    m_loaded_ad_network = ad.network_name;
    m_loaded_ad_format = ad.format;
    m_loaded_ad_placement = ad.network_placement;
    m_loaded_ad_ad_unit = ad.ad_unit_id;
    m_loaded_ad_creative = ad.creative_id;
    debug::log("OnRewardedAdLoadedEvent");
    m_retry_attempt = 0;
}

void ad_mediation::OnRewardedAdLoadFailedEvent(const std::string& /*error*/)
{
    debug::log("OnRewardedAdLoadFailedEvent");
    ++m_retry_attempt;
    // The delay doubles with each failure in a row: 2 seconds after the first, 4 after the second,
    // 64 from the sixth on. A successful load resets the count.
    initiate_delayed_ad_loading(static_cast<float>(1 << std::min(most_retry_doublings, m_retry_attempt)));
}

void ad_mediation::OnRewardedAdDisplayedEvent(const platform::ad_info& /*ad*/)
{
    debug::log("OnRewardedAdDisplayedEvent");
    on_video_displayed.send();
}

void ad_mediation::OnRewardedAdClickedEvent(const platform::ad_info& /*ad*/)
{
    debug::log("OnRewardedAdClickedEvent");
}

void ad_mediation::OnRewardedAdRevenuePaidEvent(const platform::ad_info& ad)
{
    debug::log("OnRewardedAdRevenuePaidEvent");
    TrackAdRevenue(ad);
}

void ad_mediation::OnRewardedAdHiddenEvent(const platform::ad_info& /*ad*/)
{
    // Cleared before the signal goes out, so that subscribers already see the ad as ended.
    m_ad_is_on = false;
    debug::log("OnRewardedAdHiddenEvent");
    on_video_hidden.send();
    load_rewarded_ad_now();
}

void ad_mediation::OnRewardedAdFailedToDisplayEvent(const std::string& /*error*/)
{
    m_ad_is_on = false;
    debug::log("OnRewardedAdFailedToDisplayEvent");
    load_rewarded_ad_now();
    on_video_failed.send();
}

void ad_mediation::OnRewardedAdReceivedRewardEvent(const platform::ad_info& /*ad*/)
{
    debug::log("OnRewardedAdReceivedRewardEvent");
    on_video_do_reward.send();
}

} // namespace mollarks
