/*
 * Reports an error when asked to load, and on start calls for the current context without using
 * the result.
 */
#include "services/ads/dormant/rewarded_ads_stub_b.h"

#include "framework/context/context.h"
#include "framework/log/debug.h"

namespace mollarks {

ENGINE_COMPONENT(rewarded_ads_stub_b);

void rewarded_ads_stub_b::load() const
{
    debug::error("rewarded_ads_stub_b has no network to load an ad from");
}

void rewarded_ads_stub_b::on_started()
{
    context::current();
}

} // namespace mollarks
