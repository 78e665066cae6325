/*
 * Gives four dormant ad adapters the little they do: log that loading is impossible, add up frame
 * time, pass log lines on, or keep a single instance.
 */
#include "services/ads/dormant/ad_network_stubs.h"

#include "engine/clock.h"
#include "framework/context/context.h"
#include "framework/log/debug.h"
#include "services/ads/ads.h"
#include "services/analytics/analytics.h"

namespace mollarks {

ENGINE_COMPONENT(rewarded_ads_stub_a);
ENGINE_COMPONENT(rewarded_ads_stub_b);
ENGINE_COMPONENT(rewarded_ads_stub_c);
ENGINE_COMPONENT(video_ads_stub);

void rewarded_ads_stub_a::load() const
{
    debug::warning("rewarded_ads_stub_a has no network to load an ad from");
}

void rewarded_ads_stub_a::on_update()
{
    // The flag is false by default and m_configuration is const, so the time stays at 0 unless
    // that default is changed.
    if (ads::instance().m_configuration.rewarded_ads_stub_a)
        m_time_without_ads += engine::clock::delta_time();
}

void rewarded_ads_stub_b::load() const
{
    debug::error("rewarded_ads_stub_b has no network to load an ad from");
}

void rewarded_ads_stub_b::on_started()
{
    context::current();
}

void rewarded_ads_stub_c::HandleLog(std::string_view text)
{
    debug::add_log(text);
}

void rewarded_ads_stub_c::on_created()
{
    // The first adapter keeps the place. A later one destroys itself and returns before it can
    // replace the reference.
    if (instance)
        return self().destroy();
    self().keep_across_scenes();
    instance = self();
}

void rewarded_ads_stub_c::on_started()
{
    analytics::log_event("ironsource_start_initialize");
}

void video_ads_stub::on_update()
{
    m_time_without_ads += engine::clock::delta_time();
}

} // namespace mollarks
