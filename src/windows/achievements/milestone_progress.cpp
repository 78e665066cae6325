/*
 * Counts reached milestones and goals and words their rewards for the achievement windows. Nothing
 * is stored here: the counts come from the simulation and the levels in the current world, so they
 * can change from call to call. They double as indexes, since the number reached is also the
 * position of the next entry in an ordered list.
 */
#include "windows/achievements/milestone_progress.h"

#include "common/localization/localization.h"
#include "core/game.h"

#include <fmt/format.h>

#include <algorithm>

namespace mollarks::milestone_progress {

namespace {

using localization::localize;

constexpr std::string_view multiplier_color = "#0099CCFF";
constexpr std::string_view power_crystal_color = "#00AAFFFF";
constexpr std::string_view mind_crystal_color = "#FFAA00FF";

// A goal with a multiplier no higher than this only pays coins.
constexpr double boosting_above = 1.01;

std::string colored(std::string_view color, std::string_view value)
{
    return fmt::format(R"(<color="{}">{}</color>)", color, value);
}

std::string multiplier_text(logic::multiplier_type type, double multiplier)
{
    const std::string name = localize(type == logic::multiplier_type::speed ? "SPEED" : "POWER");
    return colored(multiplier_color, fmt::format("{} x{}", name, multiplier));
}

std::string crystals_text(std::string_view color, int count, std::string_view name_key)
{
    return colored(color, fmt::format("{} {}", count, localize(name_key)));
}

} // namespace

const logic::all_levels_reward* get_group_milestone()
{
    const auto& goals = game::logic().m_all_levels_reward;
    const int index = get_number_of_goals_reached();
    // With 3 goals and 2 reached this is the last goal; with 3 reached it is null. The pointer
    // refers into the simulation's own list, so callers must not delete it or keep it beyond that
    // list.
    return index < std::ssize(goals) ? &goals[index] : nullptr;
}

int get_number_of_goals_reached()
{
    return static_cast<int>(game::logic().reached_group_goals().size());
}

int reached_by_disaster(int disaster_index)
{
    const auto& milestones = game::logic().m_levels.at(disaster_index);
    const int level = game::world().disasters.at(disaster_index).level;
    // The milestones must be sorted by level. The bound is the first one above the current level,
    // so a milestone exactly met counts: with 10, 25 and 50 at level 25 it points to 50, and the
    // result is 2.
    const auto next = std::ranges::upper_bound(milestones, level, {}, &logic::level_t::m_level);
    return static_cast<int>(next - milestones.begin());
}

int reached()
{
    int count = get_number_of_goals_reached();
    for (int index = 0; index < std::ssize(game::logic().disaster_records()); ++index)
        count += reached_by_disaster(index);
    return count;
}

int total()
{
    std::size_t count = game::logic().m_all_levels_reward.size();
    for (const auto& milestones : game::logic().m_levels)
        count += milestones.size();
    return static_cast<int>(count);
}

bool is_reward_due(const logic::all_levels_reward& goal)
{
    // A goal at exactly the stored level counts as paid: with 50 stored, 50 is not due and 75 is.
    return goal.m_level > game::world().max_reward_level_reached;
}

std::string get_current_disaster_milestone_description(const logic::level_t& milestone)
{
    return fmt::format("{} {} {} {}", localization::format("ACHIEVEMENTS_REACH_X", milestone.m_level),
                       multiplier_text(milestone.m_multiplier_type, milestone.m_multiplier), localize("FOR"),
                       logic::disaster_name(milestone.m_affected_disaster_index));
}

std::string get_current_group_milestone_description(const logic::all_levels_reward& goal)
{
    const bool boosting = goal.m_multiplier > boosting_above;
    const bool due = is_reward_due(goal);
    // Without this the text would ask for a level and name no reward.
    if (!boosting && !due)
        return "";

    std::vector<std::string> rewards;
    if (boosting)
        rewards.push_back(multiplier_text(goal.m_multiplier_type, goal.m_multiplier) + " " +
                          localize("FOR_ALL_DISASTERS"));
    // The multiplier is named whether or not the goal is due, but crystals only while they would
    // still be paid.
    if (due && goal.m_power_crystals > 0)
        rewards.push_back(crystals_text(power_crystal_color, goal.m_power_crystals, "POWER_CRYSTALS"));
    if (due && goal.m_mind_crystals > 0)
        rewards.push_back(crystals_text(mind_crystal_color, goal.m_mind_crystals, "MIND_CRYSTALS"));

    const std::string conjunction = " " + localize("AND") + " ";
    return fmt::format("{} {}", localization::format("ACHIEVEMENTS_REACH_LEVEL_ALL", goal.m_level),
                       fmt::join(rewards, conjunction));
}

} // namespace mollarks::milestone_progress
