#pragma once

#include <cstdint>
#include <vector>

namespace mollarks {

// The progress in one world. Times are Unix seconds of the trusted clock, 0 for none; days are days of the year.
struct world_save_data {
    // How many levels the buy button buys.
    enum class upgrade_type_t : std::uint32_t { x1, x10, x100, Next, Max, count };

    // The state of one disaster.
    struct disaster_desc {
        // The price of the first level after the managers' discounts.
        double get_initial_cost(int world_index) const;

        int level = 0;
        int index = 0; // in the world's disaster table
        int max_level_reached = 0;
        double production_in_sec = 0;
        double initial_cost = 0;
        double coefficient = 0; // price growth per level
        double timer = 0;       // seconds into the running cycle
        double duration = 0;    // seconds of a cycle before any speed-up
        double cost = 0;        // paid for the current level
        bool active = false;
        bool has_manager = false;
        bool has_cheaper_manager = false;
        bool has_small_cheaper_manager = false;
        bool in_progress = false;
        std::int64_t boost_end_time = 0;
        std::int64_t boost_duration = 0; // of the boost on offer; 0 asks for a new offer
        double boost_multiplier = 1.0;
        std::int64_t crystal_upgrades_count = 0;
    };

    std::vector<disaster_desc> disasters;
    double atoms = 0; // energy earned since the last time travel
    double lifetime_atoms = 0;
    double start_lifetime_energy = 0; // the part of `lifetime_atoms` already turned into dark energy
    double session_energy = 0;
    std::vector<int> actived_upgrades; // table indexes, in the order bought
    std::vector<int> actived_dark_upgrades;
    double pending_offline_energy = 0;
    double pending_offline_duration = 0;
    double energy = 0;
    double boost = 1.0;
    double dark_energy = 0; // shown as "Mutagen"
    double spent_dark_energy = 0;
    double permanent_multipliers = 0;

    // Each boost: its factor while it runs, its end, how many are left today and the day of the last refill
    double profit_multipliers = 0;
    std::int64_t profit_multipliers_end_time = 0;
    std::int64_t profit_multipliers_available = 8;
    std::int64_t profit_multipliers_day = 0;
    double speed_multipliers = 0;
    std::int64_t speed_multipliers_end_time = 0;
    std::int64_t speed_multipliers_available = 4;
    std::int64_t speed_multipliers_day = 0;

    std::int64_t max_reward_level_reached = 0; // the highest group milestone paid
    std::int64_t lost_focus_time = 0;          // the start of an absence that is not paid yet
    std::int64_t played_until = 0;             // the last store while the world played, without a pause after it
    upgrade_type_t upgrade_type = upgrade_type_t::x1;
    double maximum_atoms_achieved = 0;
    double black_hole_energy = 0;
    std::int64_t power_crystals_created = 0;
    bool fast_upgrade = false; // the fast-activation manager is hired
    bool is_game_over = false;
    std::int64_t num_game_overs = 0;
    std::int64_t power_crystal_upgrades = 0; // the tier reached, 0 to 3
    std::int64_t num_time_travels = 0;

    // An earlier absence that is not paid yet stands, or leaving twice would erase it.
    void begin_absence(std::int64_t now);
    // Each store of a world that plays marks how far its record holds the play.
    void mark_played_until(std::int64_t now);
    // A record stored while its world played, and never left, ended without a pause, as in a crash: the absence began
    // at its last store. Then the world is away, so only a later store that has paid the absence moves the mark.
    void resume_after_crash();
};

} // namespace mollarks
