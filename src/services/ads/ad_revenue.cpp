/*
 * Reports the revenue of one paid impression to up to four receivers. TrackAdRevenue is called
 * from ad_mediation's revenue event and checks a separate setting for each helper, so any mix of
 * them can run, or none. The helpers share no state and read everything from the ad's info.
 */
#include "services/ads/ad_revenue.h"

#include "core/game.h"
#include "core/save/iso_date.h"
#include "core/time/network_time.h"
#include "framework/context/context.h"
#include "platform/services/services.h"
#include "services/account/user_id.h"
#include "services/ads/ad_networks.h"
#include "services/analytics/analytics.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace mollarks {
namespace {

// Shared by the analytics impression and the attribution report, so that both state the same
// currency for the same revenue.
constexpr const char* currency = "USD";

std::string describe(const platform::ad_info& ad)
{
    return fmt::format(
        "ad unit: {}, format: {}, network: {}, network placement: {}, placement: {}, creative: {}, revenue: {}",
        ad.ad_unit_id, ad.format, ad.network_name, ad.network_placement, ad.placement, ad.creative_id, ad.revenue);
}

// Pushes one JSON entry with a readable text and a time under the player's own log path. The path
// uses the id that user_id stores, and the time comes from network_time, not from the device
// clock.
void log_to_database(const platform::ad_info& ad)
{
    const nlohmann::json ad_revenue_log{{"text", describe(ad)},
                                        {"time", iso_date::write(network_time::instance().get_time())}};
    platform::services().realtime->push("logs/" + context::current().m_user_id.m_value, ad_revenue_log.dump());
}

void log_network(const platform::ad_info& ad)
{
    // Only known networks are counted: "Vungle" gives the event "rewarded_by_vungle", while an
    // unknown name sends nothing. This differs from get_network_name_alias, which falls back to a
    // plain alias.
    if (const auto alias = ad_networks::known_alias(ad.network_name))
        analytics::log_event("rewarded_by_" + *alias);
}

void send_impression(const platform::ad_info& ad)
{
    analytics::send_directly("ad_impression", {{"ad_platform", "AppLovinMAX"},
                                               {"ad_source", ad.network_name},
                                               {"ad_unit_name", ad.ad_unit_id},
                                               {"ad_format", ad.format},
                                               {"currency", currency},
                                               {"value", ad.revenue}});
}

void attribute(const platform::ad_info& ad)
{
    platform::services().attribution->track_ad_revenue({.source = "applovin_max_sdk",
                                                        .revenue = ad.revenue,
                                                        .currency = currency,
                                                        .network = ad.network_name,
                                                        .unit = ad.ad_unit_id,
                                                        .placement = ad.placement});
}

} // namespace

void TrackAdRevenue(const platform::ad_info& ad)
{
    const config& settings = game::config();
    if (settings.send_ad_impression_to_database)
        log_to_database(ad);
    if (settings.send_ad_network_name_event)
        log_network(ad);
    if (settings.ad_impression_test2)
        send_impression(ad);
    // Attribution needs both settings; either one alone keeps the revenue from being sent there.
    if (settings.use_adjust && settings.send_ad_impression_to_adjust)
        attribute(ad);
}

} // namespace mollarks
