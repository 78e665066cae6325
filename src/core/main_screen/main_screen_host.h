/*
 * Implements simulation_host, so that simulation code can query and drive the screen without
 * including any of its headers. The const methods only report state, the void ones pass on an
 * event or set something off, and the routines are to be awaited. The class has no data members,
 * so one instance is as good as another.
 */
#pragma once

#include "core/simulation/simulation_host.h"

namespace mollarks {

// Ties the simulation to the main screen, its windows and the services.
class main_screen_host final : public simulation_host {
public:
    bool has_focus() const override;
    bool is_main_screen_only() const override;
    bool is_busy_with_ad_or_purchase() const override;
    bool blocks_free_reward_renewal() const override;
    bool blocks_special_offer_renewal() const override;

    void log_event(const std::string& name) override;
    void on_achievement(const std::string& name) override;
    void complete_basic_achievement(const std::string& name) override;
    void attribute_world_unlock(int world_index) override;
    void on_loading_progress() override;
    void on_ticked() override;

    routine show_reward(std::int64_t mind_crystals, std::int64_t power_crystals) override;
    void show_level_notice(const std::string& message) override;
    routine show_game_over() override;
    routine show_offline_earnings() override;
    routine show_connection_popup() override;
};

} // namespace mollarks
