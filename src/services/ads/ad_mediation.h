#pragma once

#include "common/reactive/stream.h"
#include "platform/deployment.h"
#include "platform/services/ads_sdk.h"

namespace mollarks {

// The game's one connection to the ads SDK. It keeps a rewarded ad loaded, shows it and reports its revenue.
class ad_mediation final : private platform::rewarded_ad_listener {
public:
    static ad_mediation& instance();
    // Only before `initialize`: a started adapter must live as long as the SDK.
    static void set_instance(std::unique_ptr<ad_mediation> replacement);

    void initialize();
    bool is_reward_available() const;

    // Refreshed once a second by itself.
    void update_avilability();

    // Without a ready ad this shows nothing, sends no signal and leaves `m_ad_is_on` false.
    void show_rewarded();

    void on_appplication_pause(bool /*paused*/) const {}

    // A network's short name in analytics events.
    static std::string get_network_name_alias(std::string_view name);

    bool m_ad_is_on = false;

    empty_stream on_video_displayed;
    empty_stream on_video_hidden;
    empty_stream on_video_do_reward;
    empty_stream on_video_failed;

    std::string m_loaded_ad_network;
    std::string m_loaded_ad_format;
    std::string m_loaded_ad_placement;
    std::string m_loaded_ad_ad_unit;
    std::string m_loaded_ad_creative;

private:
    void on_sdk_ready();
    routine update_per_second();
    void load_rewarded_ad_now() const;
    void initiate_delayed_ad_loading(float delay_seconds) const;
    routine load_ad_delayed_sec_impl(float delay_seconds) const;

    void OnRewardedAdLoadedEvent(const platform::ad_info& ad) override;
    void OnRewardedAdLoadFailedEvent(const std::string& error) override;
    void OnRewardedAdDisplayedEvent(const platform::ad_info& ad) override;
    void OnRewardedAdClickedEvent(const platform::ad_info& ad) override;
    void OnRewardedAdRevenuePaidEvent(const platform::ad_info& ad) override;
    void OnRewardedAdHiddenEvent(const platform::ad_info& ad) override;
    void OnRewardedAdFailedToDisplayEvent(const std::string& error) override;
    void OnRewardedAdReceivedRewardEvent(const platform::ad_info& ad) override;

    const std::string m_ad_unit_id = platform::deployment("ads_rewarded_unit_id");
    bool m_reward_available = false;
    int m_retry_attempt = 0;
};

} // namespace mollarks
