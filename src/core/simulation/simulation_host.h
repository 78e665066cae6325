#pragma once

#include "engine/routine.h"

#include <cstdint>
#include <string>

namespace mollarks {

// Everything that the simulation asks, reports or shows. Used as it is, it is the silent host of a game without a
// window: always in focus, never busy, showing nothing.
class simulation_host : public engine::tracked {
public:
    virtual ~simulation_host() = default;

    virtual bool has_focus() const { return true; }
    virtual bool is_main_screen_only() const { return true; }
    virtual bool blocks_free_reward_renewal() const { return false; }
    virtual bool blocks_special_offer_renewal() const { return false; }

    // A rewarded ad is showing or was watched a moment ago, or a store purchase is running.
    virtual bool is_busy_with_ad_or_purchase() const { return false; }

    virtual void log_event(const std::string& /*name*/) {}
    virtual void on_achievement(const std::string& /*name*/) {}

    // The name is also the deployment setting that holds the games service's identifier of the achievement.
    virtual void complete_basic_achievement(const std::string& /*name*/) {}
    virtual void attribute_world_unlock(int /*world_index*/) {}
    virtual void on_loading_progress() {}
    virtual void on_ticked() {}

    virtual void show_level_notice(const std::string& /*message*/) {}
    virtual routine show_reward(std::int64_t /*mind_crystals*/, std::int64_t /*power_crystals*/) { co_return; }
    virtual routine show_game_over() { co_return; }
    virtual routine show_offline_earnings() { co_return; }
    virtual routine show_connection_popup() { co_return; }
};

} // namespace mollarks
