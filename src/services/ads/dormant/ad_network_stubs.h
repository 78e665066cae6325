#pragma once

#include "engine/ref.h"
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

// A network that only reports that it cannot load.
class rewarded_ads_stub_b : public ad_network_stub {
public:
    using ad_network_stub::ad_network_stub;

    void load() const;

private:
    void on_started() override;
};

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
