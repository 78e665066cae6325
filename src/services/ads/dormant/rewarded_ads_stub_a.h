#pragma once

#include "platform/deployment.h"
#include "services/ads/dormant/ad_network_stub.h"

namespace mollarks {

// A network with ad units of its own. It counts the time without ads while the facade is configured to use it.
class rewarded_ads_stub_a : public ad_network_stub {
public:
    using ad_network_stub::ad_network_stub;

    const std::string& get_rewarded_ad_id() const { return rewarded_ad_id; }
    void load() const;

    const std::string rewarded_ad_id = platform::deployment("ads_network_a_rewarded_unit_id");
    const std::string test_rewarded_ad_id = platform::deployment("ads_network_a_test_rewarded_unit_id");
    bool m_rewarded_shown = false;
    float m_time_without_ads = 0;

private:
    void on_update() override;
};

} // namespace mollarks
