#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mollarks {

constexpr int world_count = 3;

// The progress shared by all worlds. Times are Unix seconds of the trusted clock; days are days of the year.
struct common_save_data {
    // One slot of the separated daily rewards. It waits for the player while `day_rewarded` differs from `day`.
    struct free_reward {
        std::int64_t amount = 0;
        std::int64_t day = 0;
        std::int64_t type = 0; // as `free_reward_type`
        std::int64_t day_rewarded = 0;
    };

    // The operator's grants whose coins this record holds: those to `user_id` up to the mark `paid_through`. The marks
    // travel with the coins, into the cloud copy and back. A record from before they were kept here reads as `unknown`,
    // and the device's own mark then stands in.
    struct server_reward_mark {
        static constexpr std::int64_t unknown = -1;

        std::string user_id;
        std::int64_t paid_through = unknown;
    };

    // A record is paid by the few players who sign in on its devices. Past that many, the mark of the one paid longest
    // ago is dropped, and what still waits for that player is paid again.
    static constexpr std::size_t server_reward_marks_kept = 16;

    bool is_world_unlocked(int index) const;

    int world_index = 0;
    std::vector<float> purchases; // the price of each store product bought
    bool tutorial = true;         // still to be run
    int tutorial_step = 0;
    bool first_ever_manager_bought = false;
    std::int64_t first_open_time = 0;

    std::int64_t crystals = 0; // mind crystals, shown as "Golden Coins"
    std::int64_t quick_warps_available = 0;
    std::int64_t free_speed_boost_time = 0; // from when the next free boost may be taken
    std::int64_t free_profit_boost_time = 0;
    std::int64_t power_crystals = 0;   // "Energy Coins"
    std::int64_t reality_crystals = 0; // "Super Serum"

    std::int64_t free_reward_amount = 0;
    std::int64_t free_reward_end_time = 0;
    std::int64_t free_reward_type = 0; // 0 mind crystals, 1 quick warps, 2 power crystals
    std::int64_t time_warps_1d = 0;
    std::int64_t time_warps_7d = 0;
    std::int64_t time_warps_14d = 0;
    std::vector<free_reward> free_rewards;

    std::int64_t offer_end_time = 0;
    std::int64_t offer_available = 1;
    std::int64_t offer_initial_count = 1;
    std::int64_t offer_version = 1;

    // Ads left today, and the day of the last refill
    std::int64_t after_offline_ads_available = 4;
    std::int64_t after_offline_ads_day = 0;
    std::int64_t reset_ads_available = 4;
    std::int64_t reset_ads_day = 0;

    std::int64_t sessions_count = 0;
    std::int64_t ad_watched_count = 0;
    std::int64_t first_time_offer_end_time = 0; // 0: not started
    std::vector<int> unlocked_worlds;
    bool show_rate_app = true;
    std::int64_t num_time_travels = 0;

    // Achievements granted
    bool ach_googol_energy = false;
    bool ach_googol_dark_energy = false;
    bool ach_dicillion_energy = false;
    bool ach_dicillion_dark_energy = false;
    bool ach_all_unlocked_w0 = false;
    bool ach_unlocked_w1 = false;
    bool ach_unlocked_w2 = false;
    bool ach_finish = false;
    bool ach_travel_10 = false;
    bool ach_travel_100 = false;

    // Worlds that have reached game over at least once
    bool w0_fnsh = false;
    bool w1_fnsh = false;
    bool w2_fnsh = false;

    // The mark of the player paid last: the one mark that versions before `server_reward_marks` read and write. Kept
    // in step with that list, so that such a version pays as it always did.
    server_reward_mark server_reward;
    // Each player's mark, the last paid first.
    std::vector<server_reward_mark> server_reward_marks;
};

} // namespace mollarks
