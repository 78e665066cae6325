/*
 * Logs a warning when asked to load, and adds up frame time only while the facade's configuration
 * selects this adapter, which by default it does not.
 */
#include "services/ads/dormant/rewarded_ads_stub_a.h"

#include "engine/clock.h"
#include "framework/log/debug.h"
#include "services/ads/ads.h"

namespace mollarks {

ENGINE_COMPONENT(rewarded_ads_stub_a);

void rewarded_ads_stub_a::load() const
{
    debug::warning("rewarded_ads_stub_a has no network to load an ad from");
}

void rewarded_ads_stub_a::on_update()
{
    if (ads::instance().m_configuration.rewarded_ads_stub_a)
        m_time_without_ads += engine::clock::delta_time();
}

} // namespace mollarks
