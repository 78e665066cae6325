#pragma once

#include "services/ads/dormant/ad_network_stub.h"

namespace mollarks {

// A network that only reports that it cannot load.
class rewarded_ads_stub_b : public ad_network_stub {
public:
    using ad_network_stub::ad_network_stub;

    void load() const;

private:
    void on_started() override;
};

} // namespace mollarks
