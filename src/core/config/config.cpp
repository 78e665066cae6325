/*
 * Fills the settings by way of one table, remote_settings, which pairs a remote key with a member
 * of config. The constructor sets the texts that come from the deployment settings, add_defaults
 * hands the current values to the remote configuration as fallbacks, and initialize then
 * overwrites the members with what the remote source returns. The calls belong in that order, or
 * the remote side would have no fallbacks to answer with. The disaster boosts travel outside the
 * table as a JSON text, and a late step replaces values that the game cannot use.
 */
#include "core/config/config.h"

#include "framework/log/debug.h"
#include "platform/deployment.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace mollarks {
namespace {

constexpr std::int64_t developer_cloud_save_cooldown_s = 10;
// Stands in when the remote text yields no choices: factor 2 for 60 seconds, at a probability of
// 100 percent.
constexpr config::disaster_boost_t::value fallback_disaster_boost{
    .multiplier = 2, .duration_s = 60, .probability = 100};
constexpr const char* disaster_boost_key = "disaster_boost";

// The variant holds a pointer to a member, whose type picks the fetch overload in initialize and
// the type stored by add_defaults. A setting of another type needs a new alternative here and a
// fetch overload of its own.
struct setting {
    const char* key;
    std::variant<bool config::*, std::int64_t config::*, std::string config::*> field;
};

// clang-format off
#define SETTING(name) {#name, &config::name}
// SETTING makes the remote key from the member's name, so renaming a member also changes the key
// it is fetched under. To keep the old key, write the pair out, as for notification_test, whose
// key is notification_test3. A plain setting left out of the table is neither offered as a default
// nor fetched.
constexpr setting remote_settings[] = {
    SETTING(always_available_ads),
    SETTING(seconds_to_wait_ads),
    SETTING(seconds_to_wait_ads_after_load),
    SETTING(use_reward_close_hack),
    SETTING(delay_after_ad_close_ms),
    SETTING(fan_test),
    SETTING(developer_test_ads_value),
    SETTING(use_test_ad),
    SETTING(log_network_id),
    SETTING(no_ad_im_from_admob),
    SETTING(applovin_test),
    SETTING(forse_false_consent),
    SETTING(send_ad_impression_to_database),
    SETTING(send_ad_network_name_event),
    SETTING(ad_impression_test2),
    SETTING(send_ad_impression_to_adjust),
    SETTING(send_ad_impression),
    SETTING(ad_impression_test),
    SETTING(use_ga),
    SETTING(use_bytebrew),
    SETTING(use_adjust),
    SETTING(adjust_app_token),
    SETTING(adjust_purchase_event),
    SETTING(adjust_rewarded_event),
    SETTING(adjust_tutorial_event),
    SETTING(use_local_currency_conversion_for_firebase),
    SETTING(use_flurry),
    SETTING(send_facebook_purchase_event),
    SETTING(send_facebook_purchase_event_ios),
    SETTING(send_kochave_purchase_event),
    SETTING(send_kochava_ad_prodcut_event),
    {"notification_test3", &config::notification_test},
    SETTING(use_account),
    SETTING(use_firestore_save_data_compression),
    SETTING(cloud_save_cooldown_s),
    SETTING(check_for_rewards),
    SETTING(num_time_fetches),
    SETTING(use_cloud_functions_time),
    SETTING(use_cloudflare_time),
    SETTING(add_purchase_to_db),
    SETTING(add_recipe_to_db),
    SETTING(auth_for_network_time),
    SETTING(use_playfab),
    SETTING(use_playfab_time),
    SETTING(use_google_play_games),
    SETTING(initialize_ugs),
    SETTING(use_facebook_android),
    SETTING(use_facebook_ios),
    SETTING(gsi_test_0),
    SETTING(gsi_test_1),
    SETTING(force_inaps_only_for_ios),
    SETTING(developer_ids),
    SETTING(accepted_version_ios),
    SETTING(accepted_version_android),
    SETTING(show_policy_dialog),
    SETTING(show_about_music_dialog),
    SETTING(about_music_instagram),
    SETTING(about_music_tiktok),
    SETTING(use_discord),
    SETTING(discord_server_url),
    SETTING(sessions_count_for_discord),
    SETTING(show_reset_button),
    SETTING(show_log),
    SETTING(show_long_numbers_in_settings),
    SETTING(use_new_numbers_format),
    SETTING(special_offer_test),
    SETTING(support_email),
    SETTING(test_value),
    SETTING(world_1_production_divider),
    SETTING(world_3_unlock_price),
    SETTING(game_over_crystals),
    SETTING(use_black_hole),
    SETTING(black_hole_percentage),
    SETTING(black_hole_ad_multiplier),
    SETTING(crystal_upgrade_0_x),
    SETTING(crystal_upgrade_1_x),
    SETTING(crystal_upgrade_2_x),
    SETTING(crystal_upgrade_3_x),
    SETTING(add_decimals_for_crystal_upgrade),
    SETTING(crystal_upgrade_0_price),
    SETTING(crystal_upgrade_1_price),
    SETTING(crystal_upgrade_2_price),
    SETTING(crystal_upgrade_3_price),
    SETTING(crystals_to_keep_progress),
    SETTING(use_speed_boost),
    SETTING(speed_boost_h),
    SETTING(speed_boost_max_periods),
    SETTING(use_new_profit_boost),
    SETTING(profit_boost_h),
    SETTING(profit_multipliers_available),
    SETTING(price_for_speed_boost),
    SETTING(price_for_profit_boost),
    SETTING(free_speed_boost_wait_h),
    SETTING(free_profit_boost_wait_h),
    SETTING(use_disaster_boosts),
    SETTING(remaind_disaster_boost_sec),
    SETTING(reset_ads_available),
    SETTING(after_offline_ads_available),
    SETTING(after_offline_crystals),
    SETTING(time_offline_to_show_ad_sec),
    SETTING(sessions_for_ad_after_offline),
    SETTING(use_separated_free_rewards),
    SETTING(free_reward_crystals_min),
    SETTING(free_reward_crystals_max),
    SETTING(free_reward_power_crystals_min),
    SETTING(free_reward_power_crystals_max),
    SETTING(free_reward_warps_min),
    SETTING(free_reward_warps_max),
    SETTING(free_reward_duration_s),
    SETTING(sessions_for_free_reward),
    SETTING(remaind_free_reward_sec),
    SETTING(num_free_rewards_daily),
    SETTING(show_offer_on_start),
    SETTING(show_offer_on_start_every_session),
    SETTING(special_offers_version),
    SETTING(start_offer_version),
    SETTING(min_offer_version),
    SETTING(max_offer_version),
    SETTING(offer_duration_in_sec),
    SETTING(offer_pause_in_sec),
    SETTING(sessions_for_special_offer),
    SETTING(sessions_for_first_time_buyer_offer),
    SETTING(first_time_buyer_offer_duration_d),
    SETTING(remaind_special_offer_sec),
    SETTING(quick_warps_pack_count),
    SETTING(quick_warps_hours),
    SETTING(quick_warps_price),
    SETTING(sessions_for_speed_boost),
    SETTING(sessions_for_profit_boost),
    SETTING(show_xsmall_crystals),
};
#undef SETTING
// clang-format on

void fetch(const config_source& remote, const char* key, bool& field)
{
    field = remote.get_bool_value(key);
}

void fetch(const config_source& remote, const char* key, std::int64_t& field)
{
    field = remote.get_long_value(key);
}

void fetch(const config_source& remote, const char* key, std::string& field)
{
    field = remote.get_string_value(key);
}

int integer_member(const nlohmann::json& object, const char* name, int fallback)
{
    // Read as a double so that 2.9 gives 2 and an oversized number such as 1e12 can be clamped to
    // 2147483647, since converting a double outside the range of int is undefined. A missing
    // member gives the fallback; one that is not a number throws, which parse_disaster_boost
    // catches.
    const double number = object.value(name, static_cast<double>(fallback));
    return static_cast<int>(
        std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ignore_disaster_boost(std::string_view reason)
{
    debug::error(fmt::format("the remote setting {} is ignored: {}", disaster_boost_key, reason));
}

// A text that cannot be read gives no choices.
config::disaster_boost_t parse_disaster_boost(const std::string& text)
{
    config::disaster_boost_t boost;
    try {
        const auto document = nlohmann::json::parse(text);
        for (const auto& entry : document.at("values").get_ref<const nlohmann::json::array_t&>()) {
            auto& choice = boost.values.emplace_back();
            // The choice starts with the defaults of its type and passes them as fallbacks, so an
            // entry with only a multiplier of 3 becomes factor 3, 60 seconds and 50 percent.
            choice.multiplier = integer_member(entry, "multiplier", choice.multiplier);
            choice.duration_s = integer_member(entry, "duration_s", choice.duration_s);
            choice.probability = integer_member(entry, "probability", choice.probability);
        }
    } catch (const nlohmann::json::exception& failure) {
        ignore_disaster_boost(failure.what());
        // Drops the choices read before the failure too, so a list is taken whole or not at all.
        return {};
    }

    // A factor below 1 would stop a boosted disaster, or run its cycle backwards and drain the energy; a boost
    // without a second would take an ad and give nothing.
    const auto is_unusable = [](const auto& choice) { return choice.multiplier < 1 || choice.duration_s < 1; };
    // One unusable choice discards the list: a factor of 3 beside a factor of 0 leaves nothing,
    // and replace_unusable_values then puts in the built-in choice. An empty list passes without
    // an error.
    if (std::ranges::any_of(boost.values, is_unusable)) {
        ignore_disaster_boost("a multiplier or a duration is below 1");
        return {};
    }
    return boost;
}

} // namespace

config::config() : developer_build(MOLLARKS_DEVELOPER_BUILD)
{
    // Set in the constructor, so add_defaults can offer these as remote fallbacks. time_server has
    // no key in the table, so initialize does not change it.
    adjust_app_token = platform::deployment("adjust_app_token");
    adjust_purchase_event = platform::deployment("adjust_purchase_event");
    adjust_rewarded_event = platform::deployment("adjust_rewarded_event");
    adjust_tutorial_event = platform::deployment("adjust_tutorial_event");
    about_music_instagram = platform::deployment("about_music_instagram");
    about_music_tiktok = platform::deployment("about_music_tiktok");
    discord_server_url = platform::deployment("discord_server_url");
    support_email = platform::deployment("support_email");
    time_server.set_data(platform::deployment("time_server"));
}

void config::add_defaults(config_values& defaults) const
{
    // Copies the members as they stand, so a call after initialize would offer fetched values as
    // defaults.
    for (const setting& entry : remote_settings)
        std::visit([&](auto field) { defaults[entry.key] = this->*field; }, entry.field);
    // An empty list parses to no choices, which ends in fallback_disaster_boost.
    defaults[disaster_boost_key] = std::string(R"({"values":[]})");
}

void config::initialize(const config_source& remote)
{
    for (const setting& entry : remote_settings)
        std::visit([&](auto field) { fetch(remote, entry.key, this->*field); }, entry.field);
    disaster_boost = parse_disaster_boost(remote.get_string_value(disaster_boost_key));
    // Judges the fetched values, so it has to follow both reads above.
    replace_unusable_values();

    // Comes after the loop, which would otherwise overwrite it: a developer build gets a cooldown
    // of 10 seconds even if the fetched value is 120.
    if (developer_build)
        cloud_save_cooldown_s = developer_cloud_save_cooldown_s;
    m_initialized = true;
}

void config::replace_unusable_values()
{
    if (disaster_boost.values.empty())
        disaster_boost.values.push_back(fallback_disaster_boost);
    // A divider of 0 or less gives way to the built-in 1, read from a temporary config. The
    // constructor does not call this method, so nothing recurses.
    if (world_1_production_divider < 1)
        world_1_production_divider = config().world_1_production_divider;
}

} // namespace mollarks
