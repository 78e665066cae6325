#pragma once

#include "services/ads/dormant/ad_network_stub.h"

namespace mollarks {

// A network with one fixed placement. It counts the time without ads.
class video_ads_stub : public ad_network_stub {
public:
    using ad_network_stub::ad_network_stub;

    static constexpr std::string_view placement_id = "rewardedVideo";

    bool m_rewarded_shown = false;
    float m_time_without_ads = 0;

private:
    void on_update() override;
};

} // namespace mollarks
