/*
 * Adds up frame time on each update, whatever the configuration says.
 */
#include "services/ads/dormant/video_ads_stub.h"

#include "engine/clock.h"

namespace mollarks {

ENGINE_COMPONENT(video_ads_stub);

void video_ads_stub::on_update()
{
    m_time_without_ads += engine::clock::delta_time();
}

} // namespace mollarks
