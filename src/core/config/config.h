#pragma once

#include "common/reactive/variable.h"
#include "core/config/config_source.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mollarks {

// Every tunable setting with its built-in default. The remote configuration overrides a setting under its own name.
// Links and tokens take their defaults from the deployment settings.
class config {
public:
    // The choices that a per-disaster boost is drawn from.
    struct disaster_boost_t {
        struct value {
            int multiplier = 2;
            int duration_s = 60;
            int probability = 50; // percent

            friend bool operator==(const value&, const value&) = default;
        };

        std::vector<value> values;
    };

    config();

    // Adds every remote key with its current value, for the remote configuration to fall back on.
    void add_defaults(config_values& defaults) const;
    void initialize(const config_source& remote);
    bool is_initialized() const { return m_initialized; }

    // Rewarded ads
    bool always_available_ads = true; // an ad counts as available whether or not one is loaded
    std::int64_t seconds_to_wait_ads = 3;
    std::int64_t seconds_to_wait_ads_after_load = 3;
    bool use_reward_close_hack = true; // wait for a late reward after an ad has closed
    std::int64_t delay_after_ad_close_ms = 5000;
    bool fan_test = false; // also ask the second ad network whether an ad is on

    // Ad revenue
    bool send_ad_impression_to_database = false;
    bool send_ad_network_name_event = true;
    bool ad_impression_test2 = true; // send the impression event with its revenue
    bool send_ad_impression_to_adjust = true;

    // Analytics and attribution
    bool use_ga = false;
    bool use_bytebrew = false;
    bool use_adjust = true;
    std::string adjust_app_token;
    std::string adjust_purchase_event;
    std::string adjust_rewarded_event;
    std::string adjust_tutorial_event;
    bool use_local_currency_conversion_for_firebase = true;

    // Backend, accounts, cloud save and time
    bool use_account = true;
    bool use_firestore_save_data_compression = false;
    std::int64_t cloud_save_cooldown_s = 120;
    bool check_for_rewards = false;
    std::int64_t num_time_fetches = 1; // tries before the device clock is accepted
    bool use_cloud_functions_time = true;
    bool use_cloudflare_time = true;
    bool add_purchase_to_db = false;
    bool add_recipe_to_db = false;

    // Menus and display
    bool show_policy_dialog = true;
    bool show_about_music_dialog = true;
    std::string about_music_instagram;
    std::string about_music_tiktok;
    bool use_discord = false;
    std::string discord_server_url;
    std::int64_t sessions_count_for_discord = 15;
    bool show_reset_button = false;
    bool show_log = false;
    bool show_long_numbers_in_settings = false;
    bool use_new_numbers_format = true;
    bool special_offer_test = false;

    // Economy
    std::int64_t world_1_production_divider = 1;
    std::int64_t world_3_unlock_price = 100; // in power crystals, for the world with index 2
    std::int64_t game_over_crystals = 100;
    bool use_black_hole = false;
    std::int64_t black_hole_percentage = 15;
    std::int64_t black_hole_ad_multiplier = 2;
    std::int64_t crystal_upgrade_0_x = 17;
    std::int64_t crystal_upgrade_1_x = 77;
    std::int64_t crystal_upgrade_2_x = 777;
    std::int64_t crystal_upgrade_3_x = 7777;
    bool add_decimals_for_crystal_upgrade = true; // 17 becomes 17.77
    std::int64_t crystal_upgrade_0_price = 1;
    std::int64_t crystal_upgrade_1_price = 10;
    std::int64_t crystal_upgrade_2_price = 30;
    std::int64_t crystal_upgrade_3_price = 50;
    std::int64_t crystals_to_keep_progress = 10; // the price of a time travel that keeps the run

    // Boosts
    bool use_speed_boost = true;
    std::int64_t speed_boost_h = 4;
    std::int64_t speed_boost_max_periods = 6; // speed boosts a day
    bool use_new_profit_boost = false;
    std::int64_t profit_boost_h = 4;
    std::int64_t profit_multipliers_available = 8; // profit boosts a day
    std::int64_t price_for_speed_boost = 2;
    std::int64_t price_for_profit_boost = 2;
    std::int64_t free_speed_boost_wait_h = 24;
    std::int64_t free_profit_boost_wait_h = 24;
    bool use_disaster_boosts = false;
    disaster_boost_t disaster_boost;
    std::int64_t remaind_disaster_boost_sec = 10010;

    // Daily allowances and offline earnings
    std::int64_t reset_ads_available = 10;
    std::int64_t after_offline_ads_available = 10;
    std::int64_t after_offline_crystals = 2; // the price of doubling the offline earnings
    std::int64_t time_offline_to_show_ad_sec = 120;
    std::int64_t sessions_for_ad_after_offline = 3;

    // Free rewards
    bool use_separated_free_rewards = false;
    std::int64_t free_reward_crystals_min = 2;
    std::int64_t free_reward_crystals_max = 3;
    std::int64_t free_reward_power_crystals_min = 2;
    std::int64_t free_reward_power_crystals_max = 4;
    std::int64_t free_reward_warps_min = 1;
    std::int64_t free_reward_warps_max = 2;
    std::int64_t free_reward_duration_s = 7200;
    std::int64_t sessions_for_free_reward = 2;
    std::int64_t remaind_free_reward_sec = 11110;

    // Offers
    bool show_offer_on_start = true;
    std::int64_t show_offer_on_start_every_session = 1; // may be 0
    std::int64_t special_offers_version = 0;            // 0: rotating offers, 1: the first-time-buyer offer
    std::int64_t start_offer_version = 1;
    std::int64_t min_offer_version = 1;
    std::int64_t max_offer_version = 4;
    std::int64_t offer_duration_in_sec = 86400;
    std::int64_t offer_pause_in_sec = 86400;
    std::int64_t sessions_for_special_offer = 3;
    std::int64_t sessions_for_first_time_buyer_offer = 4;
    std::int64_t first_time_buyer_offer_duration_d = 7;

    // Quick warps, boost gates and shop
    std::int64_t quick_warps_pack_count = 10;
    std::int64_t quick_warps_hours = 3;
    std::int64_t quick_warps_price = 30;
    std::int64_t sessions_for_speed_boost = 2;
    std::int64_t sessions_for_profit_boost = 1;
    bool show_xsmall_crystals = false;

    // Fetched, but steering nothing at present
    std::int64_t developer_test_ads_value = 0;
    bool use_test_ad = false;
    bool log_network_id = false;
    bool no_ad_im_from_admob = false;
    std::int64_t applovin_test = 0;
    bool forse_false_consent = false;
    bool send_ad_impression = true;
    bool ad_impression_test = false;
    bool use_flurry = false;
    bool send_facebook_purchase_event = false;
    bool send_facebook_purchase_event_ios = false;
    bool send_kochave_purchase_event = false;
    bool send_kochava_ad_prodcut_event = false;
    bool notification_test = false;
    bool auth_for_network_time = false;
    bool use_playfab = false;
    bool use_playfab_time = false;
    bool use_google_play_games = false;
    bool initialize_ugs = true;
    bool use_facebook_android = true;
    bool use_facebook_ios = true;
    bool gsi_test_0 = false;
    bool gsi_test_1 = false;
    bool force_inaps_only_for_ios = false;
    std::string developer_ids;
    std::string accepted_version_ios = "1.0.0";
    std::string accepted_version_android = "1.0.0";
    std::string support_email;
    std::int64_t test_value = 0;
    std::int64_t num_free_rewards_daily = 1;
    std::int64_t remaind_special_offer_sec = 12500;

    // Without a remote key
    bool developer_build; // set by the build option MOLLARKS_DEVELOPER_BUILD
    variable<std::string> time_server;
    bool send_flurry_purchase_event = false;
    std::int64_t infinite_event_start_level = 0;
    bool service_works = false;
    bool use_dev2dev = false;

private:
    void replace_unusable_values();

    bool m_initialized = false;
};

} // namespace mollarks
