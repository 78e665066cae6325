/*
 * Fills the simulation's tables for one world from text rows and fits the saved records to them.
 * Disasters are read first, as their number decides which references in later rows are valid.
 * Milestones are then regrouped by the disaster they affect, and records missing from an existing
 * save are added. Rows are appended in file order, which matters because saves refer to upgrades
 * by position and the last milestone is the level cap. Loading clears nothing, so a second
 * initialize on the same object would add the rows again.
 */
#include "common/helpers.h"
#include "common/localization/localization.h"
#include "core/config/world_config.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "core/simulation/table_row.h"
#include "framework/log/debug.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace mollarks {
namespace {

using game::common;
using game::world;
using table_row::cells;
using table_row::decimal;
using table_row::integer;
using table_row::take_marker;
using table_row::text;
using upgrade_type = logic::upgrade_data::type_t;

// Powers 309 and 312 lie beyond the largest double, about 1.8e308. Their names are still
// recognised, and string_name_to_double caps the resulting price.
constexpr int largest_named_power = 312;
// No finite balance reaches an infinite price, so the affordability counts pass over this entry.
constexpr logic::upgrade_data upgrade_not_for_sale{.m_value = 1, .m_price = std::numeric_limits<double>::infinity()};

// Maps each name to its exponent, in steps of three. The lookup converts its word to lower case,
// so the keys must be in lower case to match.
logic::power_names make_power_names()
{
    logic::power_names names;
    for (int power = 3; power <= largest_named_power; power += 3)
        names.emplace(helpers::get_name_by_power_of_10(power, false), power);
    return names;
}

bool is_disaster(int index, int disaster_count)
{
    return index >= 0 && index < disaster_count;
}

// The strict check, which throws for an unknown disaster. Milestones and upgrades use is_disaster
// instead and replace such a row, because its level or position still counts.
int disaster_index(std::string_view cell, int disaster_count)
{
    const int index = integer(cell);
    if (!is_disaster(index, disaster_count))
        throw table_row::malformed(fmt::format("there is no disaster {}", index));
    return index;
}

// Also takes the marker off the string, so callers must run this before they read the rest as a
// number.
logic::multiplier_type take_multiplier_type(std::string& multiplier)
{
    return take_marker(multiplier, "s") ? logic::multiplier_type::speed : logic::multiplier_type::profit;
}

logic::disaster read_disaster(const cells& row, const world_config& assets, double production_factor)
{
    const std::string& sprite = text(row, "sprite");
    return {.localization_id = text(row, "name_localization_id"),
            .icon = world_config::find_sprite(assets.mollark_sprites, sprite),
            .preview_icon = world_config::find_sprite(assets.mollark_preview_sprites, sprite),
            .background_sprite = world_config::find_sprite(assets.mollark_background_sprites, sprite),
            .cost = decimal(text(row, "cost")),
            .coefficient = decimal(text(row, "coefficient")),
            .duration = decimal(text(row, "duration")),
            .productivity = decimal(text(row, "productivity")) * production_factor};
}

// The caller supplies the disaster index, and so decides whether it is checked against the table.
logic::villain read_villain(const cells& row, const world_config& assets, int disaster_id)
{
    return {.disaster_id = disaster_id,
            .name = text(row, "name"),
            .localization_id = text(row, "name_localization_id"),
            .icon = world_config::find_sprite(assets.food_sprites, text(row, "sprite")),
            .price = decimal(text(row, "price"))};
}

// "2" doubles the owner's profit, "2s" its speed, and "3_2" the profit of disaster 3.
logic::level_t read_milestone(const cells& row, int owner, int disaster_count)
{
    std::string multiplier = text(row, "multiplier");
    // The speed marker has to go before the number is read. For "3_2s" this leaves "3_2" with the
    // type speed, then the part before the underscore selects disaster 3 and "2" remains as the
    // multiplier.
    logic::level_t milestone{.m_multiplier_type = take_multiplier_type(multiplier),
                             .m_level = integer(text(row, "level")),
                             .m_affected_disaster_index = owner};
    if (const auto separator = multiplier.find('_'); separator != std::string::npos) {
        milestone.m_affected_disaster_index = integer(multiplier.substr(0, separator));
        multiplier.erase(0, separator + 1);
    }
    milestone.m_multiplier = decimal(multiplier);

    // One for a disaster that the world lacks helps nobody, but its level may still be the maximum.
    if (!is_disaster(milestone.m_affected_disaster_index, disaster_count))
        return {.m_level = milestone.m_level, .m_affected_disaster_index = owner};
    return milestone;
}

// Rows of one level make up one goal: "5mc" and "2pc" are crystals, anything else is its multiplier.
void read_group_goal(const cells& row, std::vector<logic::all_levels_reward>& goals)
{
    const int level = integer(text(row, "level"));
    const auto known = std::ranges::find(goals, level, &logic::all_levels_reward::m_level);
    // Works on a copy, so the list changes only after the whole row has been read. Rows "5mc" and
    // "2" at the same level end as one goal with both rewards, while a second multiplier at that
    // level replaces the first.
    auto goal = known == goals.end() ? logic::all_levels_reward{.m_level = level} : *known;

    std::string reward = text(row, "reward");
    if (take_marker(reward, "mc")) {
        goal.m_mind_crystals = integer(reward);
    } else if (take_marker(reward, "pc")) {
        goal.m_power_crystals = integer(reward);
    } else {
        goal.m_multiplier_type = take_multiplier_type(reward);
        goal.m_multiplier = decimal(reward);
    }

    if (known == goals.end())
        goals.push_back(goal);
    else
        *known = goal;
}

logic::upgrade_data read_upgrade(const cells& row, int disaster_count, bool may_give_levels)
{
    // Built on the first call and then shared by all rows of both upgrade tables.
    static const logic::power_names names = make_power_names();

    logic::upgrade_data upgrade{.m_price = logic::string_name_to_double(text(row, "price"), names)};
    std::string profit = text(row, "profit");
    if (const std::string& name = text(row, "name"); name == "ALL") {
        upgrade.m_type = upgrade_type::multiplier_all;
    } else if (name == "DE") {
        upgrade.m_type = upgrade_type::dark_energy;
    } else {
        upgrade.m_disaster = integer(name);
        // The marker must come off before the value is read below. Only the dark energy table is
        // loaded with may_give_levels set.
        if (may_give_levels && take_marker(profit, "plus"))
            upgrade.m_type = upgrade_type::level_up;
    }
    upgrade.m_value = decimal(profit);

    // Saves hold positions in the table, so an upgrade of a disaster that the world lacks keeps its place.
    const bool serves_one =
        upgrade.m_type == upgrade_type::multiplier_disaster || upgrade.m_type == upgrade_type::level_up;
    return serves_one && !is_disaster(upgrade.m_disaster, disaster_count) ? upgrade_not_for_sale : upgrade;
}

} // namespace

logic::logic(std::unique_ptr<simulation_host> host) : m_host(std::move(host)) {}

void logic::initialize()
{
    // Keeps the world that these tables belong to. The common index can move on during a world
    // change, and is_game_over compares the two.
    m_world_index = common().world_index;
    // A start total above the lifetime total would hold the dark energy gain at 0 until the
    // lifetime caught up.
    world().start_lifetime_energy = std::min(world().start_lifetime_energy, world().lifetime_atoms);
    m_biggest_number = helpers::max_double_number;
    m_host->log_event("logic_initialize");
    debug::log("initialize-----------------------");

    m_host->on_loading_progress();
    load_tables();
    // Needs the complete level tables, so it follows load_tables.
    index_milestones();
    m_host->on_loading_progress();

    // A world without any record is a new one, which `new_game` sets up.
    if (!world().disasters.empty())
        add_missing_disaster_records();
    for (disaster_desc& record : disaster_records())
        record.level = std::max(record.level, 0);
    register_badges();
}

void logic::load_tables()
{
    const world_config assets = world_config::load(m_world_index);
    const auto read_table = [this](std::string_view name, const std::function<void(const cells&)>& read) {
        table_row::for_each(fmt::format("worlds/{}/{}", m_world_index, name), read);
    };

    // The disasters come first: the other tables' rows are checked against them.
    read_table("disasters/data",
               [&](const cells& row) { m_disasters.push_back(read_disaster(row, assets, get_nerf_multiplier())); });
    // Fixed once the disaster rows are in; the checks in all later tables use this count.
    const int count = static_cast<int>(m_disasters.size());

    m_levels.resize(count);
    for (int i = 0; i < count; ++i) {
        read_table(fmt::format("levels/{}", i),
                   [&](const cells& row) { m_levels[i].push_back(read_milestone(row, i, count)); });
    }
    read_table("levels/all", [&](const cells& row) { read_group_goal(row, m_all_levels_reward); });

    const auto read_manager = [&](const cells& row) {
        return read_villain(row, assets, disaster_index(text(row, "disaster_id"), count));
    };
    read_table("villains/regular", [&](const cells& row) { m_villains.push_back(read_manager(row)); });
    read_table("villains/discount", [&](const cells& row) { m_mega_discount_villains.push_back(read_manager(row)); });
    read_table("villains/dark_energy", [&](const cells& row) {
        // Rows of other types are skipped. An activate_all row is stored without the range check
        // on its disaster, and a later one replaces an earlier one.
        if (const std::string& type = text(row, "type"); type == "10p_cheaper")
            m_small_discount_villains.push_back(read_manager(row));
        else if (type == "activate_all")
            m_fast_activate_villain = read_villain(row, assets, integer(text(row, "disaster_id")));
    });

    read_table("energy_upgrades",
               [&](const cells& row) { m_all_energy_upgrades.push_back(read_upgrade(row, count, false)); });
    read_table("dark_energy_upgrades",
               [&](const cells& row) { m_all_dark_energy_upgrades.push_back(read_upgrade(row, count, true)); });
}

// Turns the tables around, from the disaster that owns a milestone to the one that benefits. A
// "3_2" row in the table of disaster 0 is filed under 3 with owner 0. The index is in range
// because read_milestone has already replaced unknown targets with the owner.
void logic::index_milestones()
{
    m_milestone_effects.resize(m_levels.size());
    for (int owner = 0; owner < std::ssize(m_levels); ++owner) {
        for (const level_t& milestone : m_levels[owner])
            m_milestone_effects[milestone.m_affected_disaster_index].push_back({owner, milestone});
    }
}

// Covers just the records that have a table row, so extra records in a save stay untouched. The
// span points into the save's vector, so do not hold it while records are added or cleared.
std::span<logic::disaster_desc> logic::disaster_records() const
{
    std::vector<disaster_desc>& records = world().disasters;
    return {records.data(), std::min(records.size(), m_disasters.size())};
}

// A missing key gives an empty string, not an error.
std::string logic::localize(std::string_view key) const
{
    const auto found = m_world_localized_data.find(key);
    return found == m_world_localized_data.end() ? std::string() : found->second;
}

std::string logic::disaster_name(int i)
{
    return localization::localize(fmt::format("DN_{}", i));
}

std::string logic::disaster_description(int i)
{
    return localization::localize(fmt::format("DD_{}", i));
}

double logic::string_name_to_double(std::string_view text, const power_names& names)
{
    const auto space = text.find(' ');
    // The test for "llion" is case sensitive, although the name itself is matched in lower case
    // later.
    if (text.find("llion") == std::string_view::npos || space == std::string_view::npos)
        return table_row::try_decimal(text).value_or(0);

    const double mantissa = table_row::try_decimal(text.substr(0, space)).value_or(0);
    text.remove_prefix(space + 1);
    // Takes the text up to the next space only, so further words after the name are ignored.
    std::string name(text.substr(0, text.find(' ')));
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });

    const auto power = names.find(name);
    // An unknown name leaves the bare number. Zero returns early because 0 times an infinite power
    // would be NaN, which the cap below would turn into the largest price.
    if (power == names.end() || mantissa == 0)
        return mantissa;
    const double price = mantissa * std::pow(10.0, power->second);
    return std::isfinite(price) ? price : std::numeric_limits<double>::max();
}

} // namespace mollarks
