/*
 * Finds the nodes of the counters and shortcuts by name when constructed and keeps the handles for
 * its whole life. The object holds no game values: its methods are const and only push what they
 * read elsewhere into those nodes. The owner calls apply_configuration once the configuration is
 * there, and refresh from then on.
 */
#pragma once

#include "engine/ui.h"

namespace mollarks {

// The counters, timers and shortcuts around the rows, which follow the save record in every frame.
class main_screen_indicators {
public:
    // The node is taken by value and moved into m_screen before the lookups below run.
    explicit main_screen_indicators(engine::node screen) : m_screen(std::move(screen)) {}

    // Once, for what only the configuration decides.
    void apply_configuration() const;
    // Reads the save record, the world and the simulation, so all of these must be loaded before
    // the first call.
    void refresh() const;

private:
    // The two faces of a profit-boost button.
    struct profit_boost_view {
        // Shown while no boost is running; the holder below replaces it during a boost, when there
        // is time to add to.
        engine::node first_time_holder;
        engine::node add_time_holder;
        // Emptied when no boost is running.
        engine::label timer;
    };

    // Used by the member initialisers below, so it may rely on nothing but m_screen.
    engine::node child(std::string_view name) const { return m_screen.child(name); }

    void show_free_rewards() const;
    void show_offers() const;
    void show_speed_boost() const;
    void show_profit_boost() const;
    void show_run_all() const;

    // Must remain the first data member: the others are initialised through child() or find_all()
    // on it, in order of declaration.
    const engine::node m_screen;
    const engine::node m_game_over_holder = child("m_game_over_holder");
    const engine::node m_indicators_holder = child("m_indicators_holder");
    const engine::node m_quick_time_warp_holder = child("m_quick_time_warp_holder");
    const engine::label m_warps_count = child("m_warps_count");
    const engine::label m_rank = child("m_rank");
    const engine::label m_upgrade_type_text = child("m_upgrade_type_text");

    // Every node of this name, in the order found. The position in this list is also the index
    // into the record's free_rewards.
    const std::vector<engine::node> m_free_reward_holders = m_screen.find_all("m_free_reward_holders");
    const engine::node m_free_reward_holder = child("m_free_reward_holder");
    const engine::label m_free_reward_timer = child("m_free_reward_timer");

    const engine::node m_special_offer_holder = child("m_special_offer_holder");
    const engine::label m_special_offer_timer = child("m_special_offer_timer");
    const engine::node m_first_time_buyer_special_offer_holder = child("m_first_time_buyer_special_offer_holder");
    const engine::label m_first_time_buyer_special_offer_timer = child("m_first_time_buyer_special_offer_timer");

    const engine::node m_speed_boost_holder = child("m_speed_boost_holder");
    const engine::node m_speed_boost_active_holder = child("m_speed_boost_active_holder");
    const engine::node m_speed_boost_not_active_holder = child("m_speed_boost_not_active_holder");
    const engine::node m_boost_timer_holder = child("m_boost_timer_holder");
    const engine::label m_boost_timer = child("m_boost_timer");

    const engine::node m_profit_boost_holder = child("m_profit_boost_holder");
    const profit_boost_view m_profit_boost{child("m_profit_boost_first_time_holder"),
                                           child("m_profit_boost_add_time_holder"), child("m_profit_boost_timer")};
    // Same faces as above, for the button that use_new_profit_boost selects. Aggregate
    // initialisation fills them in the order of the struct's members, so the three names must keep
    // that order.
    const profit_boost_view m_new_profit_boost{child("m_new_profit_boost_first_time_holder"),
                                               child("m_new_profit_boost_add_time_holder"),
                                               child("m_new_profit_boost_timer")};
    // This button and its progress image are updated at each refresh, whichever view is in use.
    const engine::button m_new_profit_boost_button = child("m_new_profit_boost_button");
    const engine::image m_new_profit_boost_progress = child("m_new_profit_boost_progress");

    const engine::node m_run_all_object = child("m_run_all_object");
    const engine::label m_run_all_count = child("m_run_all_count");
    const engine::image m_run_all_icon = child("m_run_all_icon");
};

} // namespace mollarks
