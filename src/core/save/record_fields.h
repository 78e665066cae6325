/*
 * Lists, for each record type, the stored names paired with pointers to the members, so that
 * generic code can walk a record without knowing its type. Each table is a specialisation of the
 * variable template fields, and for_each_field looks up the table by type and hands each name and
 * value to the caller's action. Nested records have tables of their own, which the action can
 * detect with stored_record and walk in the same way. The FIELD macro takes the stored name from
 * the member's identifier, so renaming a member also changes its name in the save.
 */
#pragma once

#include "core/save/save_data.h"

#include <string_view>
#include <tuple>

// What is stored of each record, in the order of writing. These tables drive both the writer and the reader.
namespace mollarks::record_fields {

// One entry of a table. The member pointer is not tied to an object, so a single constexpr table
// serves every instance of the record.
template <class Record, class Value>
struct field {
    std::string_view name;
    Value Record::* member;
};

// A type without a table gets this empty tuple. A specialisation must be declared before the first
// use of fields for that type, or the program is ill-formed.
template <class Record>
constexpr std::tuple<> fields;

// True for types with a table below. Numbers, texts and lists have none, so an action can branch
// on this to tell a nested record from a plain value.
template <class T>
concept stored_record = std::tuple_size_v<decltype(fields<T>)> != 0;

// Calls `action(name, value)` for each stored field.
template <class Record>
void for_each_field(Record& record, const auto& action)
{
    // The comma fold runs from left to right, so the action sees the fields in table order. const
    // is removed only to find the table: a const record still passes const values, which suits a
    // writer, while a reader needs a mutable one. A type without a table compiles too, and the
    // action is then never called.
    std::apply([&](const auto&... each) { (action(each.name, record.*each.member), ...); },
               fields<std::remove_const_t<Record>>);
}

// clang-format off
#define FIELD(name) field<record, decltype(record::name)>{#name, &record::name}

// FIELD refers to a type called record, so each table defines that alias before using the macro.
template <>
inline constexpr auto fields<system_save_data::cheats_t> = [] {
    using record = system_save_data::cheats_t;
    // tuple deduces the type of each entry, which differs with the type of the member, so a plain
    // array could not hold them.
    return std::tuple{
        FIELD(multiplier),
        FIELD(use_local_time),
        FIELD(blocked_ads),
        FIELD(forced_event),
        FIELD(forced_event_rank),
        FIELD(forced_event_start_time),
        FIELD(forced_event_duration_s),
    };
}();

// cheats is itself a record, described by the table above, and takes a single entry here.
template <>
inline constexpr auto fields<system_save_data> = [] {
    using record = system_save_data;
    return std::tuple{
        FIELD(version),
        FIELD(sounds),
        FIELD(music),
        FIELD(notifications),
        FIELD(scientific_notation),
        FIELD(long_numbers),
        FIELD(app_version),
        FIELD(policy_accepted),
        FIELD(cheats),
        FIELD(platform),
        FIELD(language),
    };
}();

// Both day and day_rewarded have to be stored. A slot taken on day 60 whose day_rewarded fell back
// to its default of 0 would look as if it were still waiting.
template <>
inline constexpr auto fields<common_save_data::free_reward> = [] {
    using record = common_save_data::free_reward;
    return std::tuple{
        FIELD(amount),
        FIELD(day),
        FIELD(type),
        FIELD(day_rewarded),
    };
}();

// The constant unknown has no entry: it is static, and a pointer to member cannot refer to it.
template <>
inline constexpr auto fields<common_save_data::server_reward_mark> = [] {
    using record = common_save_data::server_reward_mark;
    return std::tuple{
        FIELD(user_id),
        FIELD(paid_through),
    };
}();

// Covers every data member of the struct. A member added there must be added here too, or neither
// writing nor reading will visit it and its value will not outlive the session. server_reward and
// the elements of server_reward_marks share one record type and thus one table.
template <>
inline constexpr auto fields<common_save_data> = [] {
    using record = common_save_data;
    return std::tuple{
        FIELD(world_index),
        FIELD(purchases),
        FIELD(tutorial),
        FIELD(tutorial_step),
        FIELD(first_ever_manager_bought),
        FIELD(first_open_time),
        FIELD(crystals),
        FIELD(quick_warps_available),
        FIELD(free_speed_boost_time),
        FIELD(free_profit_boost_time),
        FIELD(power_crystals),
        FIELD(reality_crystals),
        FIELD(free_reward_amount),
        FIELD(free_reward_end_time),
        FIELD(free_reward_type),
        FIELD(time_warps_1d),
        FIELD(time_warps_7d),
        FIELD(time_warps_14d),
        FIELD(free_rewards),
        FIELD(offer_end_time),
        FIELD(offer_available),
        FIELD(offer_initial_count),
        FIELD(offer_version),
        FIELD(after_offline_ads_available),
        FIELD(after_offline_ads_day),
        FIELD(reset_ads_available),
        FIELD(reset_ads_day),
        FIELD(sessions_count),
        FIELD(ad_watched_count),
        FIELD(first_time_offer_end_time),
        FIELD(unlocked_worlds),
        FIELD(show_rate_app),
        FIELD(num_time_travels),
        FIELD(ach_googol_energy),
        FIELD(ach_googol_dark_energy),
        FIELD(ach_dicillion_energy),
        FIELD(ach_dicillion_dark_energy),
        FIELD(ach_all_unlocked_w0),
        FIELD(ach_unlocked_w1),
        FIELD(ach_unlocked_w2),
        FIELD(ach_finish),
        FIELD(ach_travel_10),
        FIELD(ach_travel_100),
        FIELD(w0_fnsh),
        FIELD(w1_fnsh),
        FIELD(w2_fnsh),
        FIELD(server_reward),
        FIELD(server_reward_marks),
    };
}();

// Describes one element of the disasters list in the world table below. The value types come from
// the struct through decltype, so changing a member's type needs no edit here, but it does change
// what the action receives.
template <>
inline constexpr auto fields<world_save_data::disaster_desc> = [] {
    using record = world_save_data::disaster_desc;
    return std::tuple{
        FIELD(level),
        FIELD(index),
        FIELD(max_level_reached),
        FIELD(production_in_sec),
        FIELD(initial_cost),
        FIELD(coefficient),
        FIELD(timer),
        FIELD(duration),
        FIELD(cost),
        FIELD(active),
        FIELD(has_manager),
        FIELD(has_cheaper_manager),
        FIELD(has_small_cheaper_manager),
        FIELD(in_progress),
        FIELD(boost_end_time),
        FIELD(boost_duration),
        FIELD(boost_multiplier),
        FIELD(crystal_upgrades_count),
    };
}();

// num_time_travels also appears in the common table. The two do not mix, since each entry points
// into its own record type, but an action that put all names into one flat space would confuse
// them.
template <>
inline constexpr auto fields<world_save_data> = [] {
    using record = world_save_data;
    return std::tuple{
        FIELD(disasters),
        FIELD(atoms),
        FIELD(lifetime_atoms),
        FIELD(start_lifetime_energy),
        FIELD(session_energy),
        FIELD(actived_upgrades),
        FIELD(actived_dark_upgrades),
        FIELD(pending_offline_energy),
        FIELD(pending_offline_duration),
        FIELD(energy),
        FIELD(boost),
        FIELD(dark_energy),
        FIELD(spent_dark_energy),
        FIELD(permanent_multipliers),
        FIELD(profit_multipliers),
        FIELD(profit_multipliers_end_time),
        FIELD(profit_multipliers_available),
        FIELD(profit_multipliers_day),
        FIELD(speed_multipliers),
        FIELD(speed_multipliers_end_time),
        FIELD(speed_multipliers_available),
        FIELD(speed_multipliers_day),
        FIELD(max_reward_level_reached),
        FIELD(lost_focus_time),
        FIELD(played_until),
        FIELD(upgrade_type),
        FIELD(maximum_atoms_achieved),
        FIELD(black_hole_energy),
        FIELD(power_crystals_created),
        FIELD(fast_upgrade),
        FIELD(is_game_over),
        FIELD(num_game_overs),
        FIELD(power_crystal_upgrades),
        FIELD(num_time_travels),
    };
}();

// A single entry still makes the tuple non-empty, so the type counts as a stored record.
template <>
inline constexpr auto fields<worlds_save_data> = [] {
    using record = worlds_save_data;
    return std::tuple{
        FIELD(worlds),
    };
}();

// last_sync_time is a stored_date, which has no table here, so an action has to treat it as a
// single value and not as a nested record.
template <>
inline constexpr auto fields<cloud_save_data> = [] {
    using record = cloud_save_data;
    return std::tuple{
        FIELD(enabled),
        FIELD(last_sync_time),
    };
}();

// Mixes a number, dates and texts, so an action used on it must accept all three kinds.
template <>
inline constexpr auto fields<ads_save_data> = [] {
    using record = ads_save_data;
    return std::tuple{
        FIELD(rewarded_ad_watched_count),
        FIELD(last_time_watch_start),
        FIELD(last_time_watch_end),
        FIELD(last_time_failed),
        FIELD(last_time_hidden),
        FIELD(last_time_rewarded),
        FIELD(last_time_watched_ad_unit),
        FIELD(last_time_watched_network),
        FIELD(last_time_watched_placement),
        FIELD(last_time_watched_creative),
    };
}();

// The outermost table, from which the other records are reached. version comes first, so it is
// visited before the records that follow. The last two members share their names with their types;
// the record:: in FIELD makes each name mean the member.
template <>
inline constexpr auto fields<save_data> = [] {
    using record = save_data;
    return std::tuple{
        FIELD(version),
        FIELD(system),
        FIELD(common),
        FIELD(worlds),
        FIELD(cloud_save_data),
        FIELD(ads_save_data),
    };
}();

#undef FIELD
// clang-format on

} // namespace mollarks::record_fields
