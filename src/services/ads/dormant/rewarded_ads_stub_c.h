#pragma once

#include "engine/ref.h"
#include "services/ads/dormant/ad_network_stub.h"

namespace mollarks {

// A network whose one adapter stays across scene loads.
class rewarded_ads_stub_c : public ad_network_stub {
public:
    using ad_network_stub::ad_network_stub;

    static inline engine::ref<rewarded_ads_stub_c> instance;

    // Passes a line of the network's log on to the log window.
    static void HandleLog(std::string_view text);

private:
    void on_created() override;
    void on_started() override;
};

} // namespace mollarks
