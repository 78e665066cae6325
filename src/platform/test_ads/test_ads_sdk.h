#pragma once

#include "engine/routine.h"
#include "platform/services/ads_sdk.h"

#include <optional>

namespace platform {

// The ads SDK of a game without an ad network: it always has one ad, our own `test_ad`, which earns nothing.
class test_ads_sdk final : public ads_sdk, public engine::tracked {
public:
    // How ads end. Only `manual` shows anything; tools choose the others.
    enum class behaviour { manual, none, reward, close, late_reward, fail };

    void set_behaviour(behaviour chosen);
    const settings& started_with() const { return m_settings; }

    void start(const settings& chosen, std::function<void()> on_ready) override;
    void set_listener(rewarded_ad_listener& listener) override { m_listener = &listener; }
    void load_rewarded_ad(const std::string& ad_unit_id) override;
    bool is_rewarded_ad_ready(const std::string& ad_unit_id) const override;
    void show_rewarded_ad(const std::string& ad_unit_id) override;
    void show_mediation_debugger() override;

private:
    routine load();
    routine show(std::optional<ad_info> ad, behaviour ending);
    routine play_on_screen(ad_info ad);

    settings m_settings;
    rewarded_ad_listener* m_listener = nullptr;
    behaviour m_behaviour = behaviour::manual;
    std::string m_requested_unit;
    std::optional<ad_info> m_loaded;
    int m_shown_count = 0;
};

} // namespace platform
