#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// One loaded or shown ad.
struct ad_info {
    std::string network_name;
    std::string format;
    std::string network_placement;
    std::string placement;
    std::string ad_unit_id;
    std::string creative_id;
    double revenue = 0; // US dollars
};

// What becomes of rewarded ads. Every show ends in "hidden" or "failed to display"; the reward may come before or
// after "hidden". All calls arrive on the main thread.
class rewarded_ad_listener {
public:
    virtual void OnRewardedAdLoadedEvent(const ad_info& ad) = 0;
    virtual void OnRewardedAdLoadFailedEvent(const std::string& error) = 0;
    virtual void OnRewardedAdDisplayedEvent(const ad_info& ad) = 0;
    virtual void OnRewardedAdClickedEvent(const ad_info& ad) = 0;
    virtual void OnRewardedAdRevenuePaidEvent(const ad_info& ad) = 0;
    virtual void OnRewardedAdHiddenEvent(const ad_info& ad) = 0;
    virtual void OnRewardedAdFailedToDisplayEvent(const std::string& error) = 0;
    virtual void OnRewardedAdReceivedRewardEvent(const ad_info& ad) = 0;

protected:
    ~rewarded_ad_listener() = default;
};

// An ads mediation service, which loads and shows rewarded videos.
class ads_sdk {
public:
    struct settings {
        std::string sdk_key;
        std::vector<std::string> data_processing_options;
        bool has_user_consent = false;
        bool do_not_sell = true;
    };

    virtual ~ads_sdk() = default;

    virtual void start(const settings& chosen, std::function<void()> on_ready) = 0;

    // The listener must outlive the SDK's last call.
    virtual void set_listener(rewarded_ad_listener& listener) = 0;

    virtual void load_rewarded_ad(const std::string& ad_unit_id) = 0;
    virtual bool is_rewarded_ad_ready(const std::string& ad_unit_id) const = 0;
    virtual void show_rewarded_ad(const std::string& ad_unit_id) = 0;

    // The service's own screen for developers.
    virtual void show_mediation_debugger() = 0;
};

} // namespace platform
