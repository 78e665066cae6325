#pragma once

#include "core/simulation/logic.h"

// How far the player has come through the current world's level milestones and group goals, and what those give.
namespace mollarks::milestone_progress {

// The first group goal that some disaster has yet to reach; null when all are reached.
const logic::all_levels_reward* get_group_milestone();
int get_number_of_goals_reached();

int reached_by_disaster(int disaster_index);

// Group goals and the milestones of every disaster together.
int reached();
int total();

// The goal pays its coins only once, however often time travel makes it current again.
bool is_reward_due(const logic::all_levels_reward& goal);

std::string get_current_disaster_milestone_description(const logic::level_t& milestone);
std::string get_current_group_milestone_description(const logic::all_levels_reward& goal);

} // namespace mollarks::milestone_progress
