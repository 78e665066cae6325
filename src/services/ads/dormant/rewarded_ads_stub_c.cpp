/*
 * Keeps one adapter alive across scenes and passes log lines on.
 */
#include "services/ads/dormant/rewarded_ads_stub_c.h"

#include "framework/log/debug.h"
#include "services/analytics/analytics.h"

namespace mollarks {

ENGINE_COMPONENT(rewarded_ads_stub_c);

void rewarded_ads_stub_c::HandleLog(std::string_view text)
{
    debug::add_log(text);
}

void rewarded_ads_stub_c::on_created()
{
    // A second adapter destroys itself here, leaving the reference to the first untouched.
    if (instance)
        return self().destroy();
    self().keep_across_scenes();
    instance = self();
}

void rewarded_ads_stub_c::on_started()
{
    // Only queued here; the dispatcher sends it once analytics is initialized.
    analytics::log_event("ironsource_start_initialize");
}

} // namespace mollarks
