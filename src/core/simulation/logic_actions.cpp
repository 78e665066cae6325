/*
 * Carries out the player's actions on the save records. A purchase runs from `activate` through
 * `upgrade`, which settles the count and checks the price, to `upgrade_num`, which raises levels
 * one by one, gathers their rewards and pays them together. Boosts are stored as a factor with an
 * end time. Reward and game-over windows are routines that wait for the main screen, so the action
 * that starts them does not wait for the player.
 */
#include "common/helpers.h"
#include "common/localization/localization.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "core/simulation/saturating.h"
#include "framework/log/debug.h"

namespace mollarks {
namespace {

using game::common;
using game::world;

constexpr double boost_factor = 2;
constexpr double smallest_announced_multiplier = 1.01;
constexpr std::int64_t seconds_per_hour = 3600;

const char* effect_name(logic::multiplier_type type)
{
    return type == logic::multiplier_type::speed ? "speed" : "power";
}

// An end time of 0 means that no boost is running, so the new one starts now; otherwise the time
// is added to the current end. With now at 1000, adding 3600 twice gives 4600, then 8200. The
// factor stays at 2 however many boosts are queued.
void prolong_boost(double& factor, std::int64_t& end_time, std::int64_t seconds_to_add)
{
    factor = boost_factor;
    end_time = saturating::add(end_time == 0 ? game::now() : end_time, seconds_to_add);
}

} // namespace

bool logic::run(int i)
{
    disaster_desc& record = world().disasters.at(i);
    if (record.in_progress)
        return false;

    record.in_progress = true;
    m_need_save = true;
    return true;
}

bool logic::upgrade(int i)
{
    int count = get_levels_to_buy(i);
    if (count < 1)
        return false;

    // A disaster's first purchase settles for one level.
    if (get_price_of_levels(i, count) > world().energy && !world().disasters[i].active)
        count = 1;
    // Checked again because `count` may just have dropped to 1. Past this point energy is deducted
    // without another look at the balance.
    if (get_price_of_levels(i, count) > world().energy)
        return false;

    upgrade_num(i, count, false);
    return true;
}

bool logic::activate(int i)
{
    if (!upgrade(i))
        return false;

    // Set after the purchase, since `upgrade` falls back to a single level just for a disaster
    // that is still inactive.
    world().disasters[i].active = true;
    return true;
}

void logic::upgrade_num(int i, int count, bool is_free_upgrade)
{
    // A reference, so the loop below sees each level that `raise_level` adds and stops at the
    // maximum even when `count` asks for more.
    const disaster_desc& record = world().disasters.at(i);
    const int max_level = get_max_level(i);
    if (record.level >= max_level)
        return;

    level_rewards rewards;
    for (int bought = 0; bought < count && record.level < max_level; ++bought)
        raise_level(i, is_free_upgrade, rewards);

    if (!rewards.message.empty())
        m_host->show_level_notice(rewards.message);
    // Paid once for the whole run of levels, so a purchase that passes several goals opens one
    // reward window.
    pay_crystals(rewards.mind_crystals, rewards.power_crystals);

    m_need_save = true;
    // Recomputes the whole world, because a milestone may help another disaster and a group goal
    // helps them all.
    update_production_and_cost();
    if (is_game_over())
        execute(show_game_over());
}

void logic::raise_level(int i, bool is_free_upgrade, level_rewards& rewards)
{
    world_save_data& state = world();
    disaster_desc& record = state.disasters[i];
    // Must be read before the increment: the new level is compared with this milestone further
    // down.
    const level_t& milestone = get_next_level(i, record.level);
    const all_levels_reward* goal_before = get_the_reward_all_disasters_achieved();

    ++record.level;

    const all_levels_reward* goal = get_the_reward_all_disasters_achieved();
    // Goals are compared by address within the table. Raising a level cannot lose a reached goal,
    // so one that differs from `goal_before` is not null. The stored maximum keeps a goal from
    // paying again when levels are climbed a second time.
    if (goal != goal_before && goal->m_level > state.max_reward_level_reached)
        collect_group_goal(*goal, rewards);

    // The cost must be refreshed before it is charged: for the new level it is the price of the
    // level just bought. With an initial cost of 100, a coefficient of 1.1 and no free levels,
    // going from 0 to 1 charges 100 and from 1 to 2 charges 110.
    update_cost(i);
    if (!is_free_upgrade)
        state.energy = helpers::clamped(clamp_nigatives(state.energy - record.cost));

    // Limits the notice to milestones not reached before; the multiplier itself depends on the
    // current level, not on this record. A later message in the same run replaces an earlier one.
    if (record.level == milestone.m_level && record.level > record.max_level_reached) {
        record.max_level_reached = record.level;
        if (milestone.m_multiplier > smallest_announced_multiplier) {
            rewards.message = fmt::format("{0} mollarks {1} increased in x{2} times", disaster_name(i),
                                          effect_name(milestone.m_multiplier_type), milestone.m_multiplier);
        }
    }
}

void logic::collect_group_goal(const all_levels_reward& goal, level_rewards& rewards)
{
    // Zero means that no group goal has been collected yet, so this test has to come before the
    // assignment below.
    if (world().max_reward_level_reached == 0)
        m_host->on_achievement("all_disasters_unlocked");
    world().max_reward_level_reached = goal.m_level;

    rewards.mind_crystals += goal.m_mind_crystals;
    rewards.power_crystals += goal.m_power_crystals;
    if (goal.m_multiplier > smallest_announced_multiplier) {
        rewards.message = fmt::format("All disasters {0} increased in x{1} times", effect_name(goal.m_multiplier_type),
                                      goal.m_multiplier);
    }
}

void logic::pay_crystals(std::int64_t mind_crystals, std::int64_t power_crystals)
{
    // The balances are credited and saved before the window is queued; the window may wait a long
    // time for the main screen. With both amounts zero there is neither a save nor a window.
    saturating::increase(common().crystals, mind_crystals);
    saturating::increase(common().power_crystals, power_crystals);
    if (mind_crystals > 0 || power_crystals > 0) {
        game::save();
        execute(show_reward(mind_crystals, power_crystals));
    }
}

void logic::on_disaster_boosted(int i, std::int64_t duration_in_sec)
{
    debug::error(fmt::format("BOOSTED!{},{}", i, duration_in_sec));
    // Counts from now and replaces an earlier end time, unlike the world-wide boosts, which are
    // prolonged.
    world().disasters.at(i).boost_end_time = saturating::add(game::now(), duration_in_sec);
    game::save();
}

void logic::on_speed_boosted()
{
    world_save_data& state = world();
    if (state.speed_multipliers_available <= 0)
        return;

    --state.speed_multipliers_available;
    prolong_boost(state.speed_multipliers, state.speed_multipliers_end_time,
                  saturating::multiply(game::config().speed_boost_h, seconds_per_hour));
}

// An ad grants `seconds_to_add` under the new scheme, or uses up one available boost under the old
// one. The old scheme and boosts without an ad ignore that argument and last the configured number
// of hours.
void logic::on_profit_boosted(bool used_ads, std::int64_t seconds_to_add)
{
    world_save_data& state = world();
    if (used_ads && game::config().use_new_profit_boost) {
        prolong_boost(state.profit_multipliers, state.profit_multipliers_end_time, seconds_to_add);
        game::save();
        return;
    }

    if (used_ads) {
        if (state.profit_multipliers_available <= 0)
            return;
        --state.profit_multipliers_available;
    }
    prolong_boost(state.profit_multipliers, state.profit_multipliers_end_time,
                  saturating::multiply(game::config().profit_boost_h, seconds_per_hour));
}

void logic::unlock_world(int world_index)
{
    // World 1 is paid for with the energy of the world being played, world 2 with power crystals
    // from the shared record. Payment and the list entry both precede the two saves.
    if (world_index == 1) {
        m_host->on_achievement("second_universe_unlocked");
        m_host->attribute_world_unlock(world_index);
        world().energy = clamp_nigatives(world().energy - get_second_world_price_in_energy());
    } else if (world_index == 2) {
        if (const int price = get_third_world_price_in_power_crystals(); common().power_crystals >= price)
            common().power_crystals = saturating::subtract(common().power_crystals, price);
        m_host->attribute_world_unlock(world_index);
        m_host->on_achievement("third_universe_unlocked");
    }

    m_host->log_event(fmt::format("world_unlocked_{}", world_index));
    common().unlocked_worlds.push_back(world_index);
    application::instance().save_on_cloud();
    game::save();
}

routine logic::show_reward(std::int64_t mind_crystals, std::int64_t power_crystals)
{
    co_await until([this] { return m_host->is_main_screen_only(); });
    co_await m_host->show_reward(mind_crystals, power_crystals);
}

routine logic::show_game_over()
{
    co_await until([this] { return m_host->is_main_screen_only(); });

    // The player may have travelled in time or left the world meanwhile.
    if (is_game_over())
        co_await m_host->show_game_over();
}

} // namespace mollarks
