#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// Shows what the player has just received, one kind after another. It credits nothing.
class reward_receive_controller : public window_controller {
public:
    struct collection {
        bool has_any_reward() const { return *this != collection{}; }
        bool operator==(const collection&) const = default;

        std::int32_t mind_crystals = 0;
        std::int32_t quick_time_warps = 0;
        std::int32_t time_warps_1d = 0;
        std::int32_t time_warps_7d = 0;
        std::int32_t time_warps_14d = 0;
        std::int32_t permanent_multipler = 0;
        std::int32_t power_crystals = 0;
        std::int32_t reality_crystals = 0;
    };

    using window_controller::window_controller;

    // Ends when the player has dismissed every kind. Callers take turns.
    routine show_and_wait(collection in_collection);

private:
    void present_next(collection& rewards) const;
    void present(const engine::node& icon, const std::string& name) const;
    void present_time_warp(int days, const std::string& name) const;

    const engine::node m_crystals = child("m_crystals");
    const engine::node m_warp = child("m_warp");
    const engine::node m_multiplier = child("m_multiplier");
    const engine::node m_power_crystals = child("m_power_crystals");
    const engine::node m_reality_crystals = child("m_reality_crystals");
    const engine::node m_time_warps_days = child("m_time_warps_days");
    const engine::label m_time_warps_days_lable = child("m_time_warps_days_lable");
    const engine::label m_name = child("m_name");
    const engine::button m_ok = child("m_ok");
    bool m_busy = false;
};

// Shows the main screen's reward popup and waits. Without a game scene it does nothing.
routine show_rewards(reward_receive_controller::collection rewards);

} // namespace mollarks
