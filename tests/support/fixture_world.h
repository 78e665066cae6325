#pragma once

#include "core/game.h"
#include "core/simulation/logic.h"
#include "support/resource_folder.h"

#include <gmock/gmock.h>

#include <optional>

namespace support {

// Notes what the simulation reports and shows, one line each, and answers as the test says.
struct recording_host : mollarks::simulation_host {
    bool has_focus() const override { return focused; }
    bool is_main_screen_only() const override { return main_screen_only; }
    bool blocks_free_reward_renewal() const override { return popups_block_renewal; }
    bool blocks_special_offer_renewal() const override { return popups_block_renewal; }
    bool is_busy_with_ad_or_purchase() const override { return busy; }

    void log_event(const std::string& name) override { events.push_back(name); }
    void on_achievement(const std::string& name) override { events.push_back("achievement " + name); }

    void show_level_notice(const std::string& message) override { shown.push_back(message); }
    routine show_reward(std::int64_t mind_crystals, std::int64_t power_crystals) override;
    routine show_game_over() override { return show("game over"); }
    routine show_offline_earnings() override { return show("offline earnings"); }
    routine show_connection_popup() override { return show("no connection"); }
    routine show(std::string what);

    bool focused = true;
    bool main_screen_only = true;
    bool popups_block_renewal = false;
    bool busy = false;
    std::vector<std::string> events;
    std::vector<std::string> shown;
};

// A new game in a world of three disasters, with round numbers. The tables are in fixture_world.cpp.
class fixture_world : public testing::Test {
protected:
    static constexpr std::int64_t start_time = 1'700'006'400; // 2023-11-15 00:00 UTC, day 319 of its year

    fixture_world();

    // Makes a new simulation as the main screen does.
    void enter_world(int world_index = 0);

    static void set_time(std::int64_t unix_seconds);
    void tick(double frame_length = 0.25, int frames = 1);

    // As if bought, without paying or rewarding anything.
    void set_levels(const std::vector<int>& levels);
    static void hire(int i);

    static mollarks::common_save_data& common() { return mollarks::game::common(); }
    static mollarks::world_save_data& world() { return mollarks::game::world(); }
    static mollarks::config& config() { return mollarks::game::config(); }
    static mollarks::logic::disaster_desc& disaster(int i) { return world().disasters.at(i); }
    static mollarks::save_data stored_record();

    resource_folder m_resources;
    std::optional<mollarks::logic> m_logic;
    recording_host* m_host = nullptr;
};

} // namespace support
