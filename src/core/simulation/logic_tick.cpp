/*
 * Advances the simulation by one frame and pays for time spent away. A tick repairs the save,
 * renews offers, ends expired boosts and recomputes production, then either settles an absence or
 * steps each disaster. Both routes pay through earn, which keeps the totals in line. A non-zero
 * lost_focus_time marks an absence that is still unpaid. Losing focus stops the ticks, and they
 * resume only after the network time has been synchronised.
 */
#include "common/helpers.h"
#include "core/game.h"
#include "core/simulation/internet_connection.h"
#include "core/simulation/logic.h"
#include "core/simulation/renewals.h"
#include "core/simulation/saturating.h"
#include "core/time/network_time.h"
#include "engine/clock.h"
#include "framework/log/debug.h"

#include <algorithm>
#include <cmath>

namespace mollarks {
namespace {

using game::common;
using game::world;
using helpers::clamped;

// Ends a boost that has run out, and gives the seconds that it lasted after the player left.
std::int64_t expire(double& factor, std::int64_t& end_time, std::int64_t now, bool returning)
{
    // An end time of 0 means that no boost is set. One that still runs is left alone and reports
    // no seconds.
    if (end_time == 0 || end_time >= now)
        return 0;

    // Left at 1000 with an end at 1600, a boost covered 600 seconds of the absence. If it ended
    // before the player left, the difference is negative and becomes 0 below.
    const std::int64_t covered = returning ? saturating::subtract(end_time, world().lost_focus_time) : 0;
    end_time = 0;
    factor = 0;
    return std::max<std::int64_t>(0, covered);
}

} // namespace

void logic::core_tick()
{
    // Runs ahead of the early return, so the save is repaired even while ticking is suspended.
    fix_numbers();
    if (!internet_connection::valid() || !m_can_tick || m_paused)
        return;

    const float frame_length = engine::clock::delta_time();
    check_achievements();
    application::instance().m_seconds_since_start += frame_length;
    m_changes_notifier.tick();
    mark_game_over();
    // The flag must be passed on here, before the next call may clear it, or the change would not
    // reach the store schedule.
    if (m_need_save)
        m_store_schedule.note_change();
    clear_need_save_once_a_second(frame_length);
    network_time::instance().tick_delta_time2(frame_length);
    const bool returning = m_host->has_focus() && world().lost_focus_time != 0;

    renewals::refill_allowances();
    renewals::roll_disaster_boosts(disaster_records());
    if (!m_host->blocks_free_reward_renewal())
        renewals::roll_free_rewards();
    if (!m_host->blocks_special_offer_renewal())
        renewals::start_special_offer();
    renewals::start_first_time_offer();

    // Must run before catch_up, which zeroes the lost_focus_time that the covered seconds are
    // measured from, and before production is updated, so that ended boosts no longer count in the
    // rate.
    const boosted_spans boosted = expire_boosts(game::now(), returning);
    update_production_and_cost();
    // The returning frame is settled by the catch-up alone; stepping as well would pay for that
    // frame twice.
    if (returning) {
        catch_up(game::now(), boosted);
    } else {
        for (int i = 0; i < std::ssize(disaster_records()); ++i)
            step(i, frame_length);
    }

    m_host->on_ticked();
    world().maximum_atoms_achieved = std::max(world().atoms, world().maximum_atoms_achieved);
    store_as_played(frame_length);
}

void logic::fix_numbers()
{
    world_save_data& state = world();
    for (double* amount :
         {&state.atoms, &state.lifetime_atoms, &state.session_energy, &state.energy, &state.maximum_atoms_achieved,
          &state.profit_multipliers, &state.speed_multipliers, &state.permanent_multipliers, &state.spent_dark_energy,
          &state.dark_energy, &state.pending_offline_duration, &state.pending_offline_energy,
          &state.start_lifetime_energy})
        *amount = clamp_nigatives(*amount);

    for (disaster_desc& record : disaster_records()) {
        record.production_in_sec = clamp_nigatives(record.production_in_sec);
        record.cost = clamp_nigatives(record.cost);
    }
    // A negative time would look like a huge absence. Setting it to now makes the absence about
    // zero seconds long.
    if (state.lost_focus_time < 0)
        state.lost_focus_time = game::now();
}

void logic::mark_game_over()
{
    if (!is_game_over())
        return;

    world().is_game_over = true;
    // Each flag can only be switched on here, so finishing one world does not erase the mark of
    // another.
    common().w0_fnsh |= m_world_index == 0;
    common().w1_fnsh |= m_world_index == 1;
    common().w2_fnsh |= m_world_index == 2;
}

void logic::clear_need_save_once_a_second(float frame_length)
{
    m_seconds_since_need_save_cleared += frame_length;
    if (m_seconds_since_need_save_cleared >= 1) {
        m_seconds_since_need_save_cleared = 0;
        m_need_save = false;
    }
}

// Last in the tick, so that the store holds all that the tick earned.
void logic::store_as_played(float frame_length)
{
    if (!m_store_schedule.advance(frame_length))
        return;
    m_store_schedule.tried();
    game::save();
}

logic::boosted_spans logic::expire_boosts(std::int64_t now, bool returning)
{
    world_save_data& state = world();
    return {.profit = expire(state.profit_multipliers, state.profit_multipliers_end_time, now, returning),
            .speed = expire(state.speed_multipliers, state.speed_multipliers_end_time, now, returning)};
}

// Plays one frame for a disaster, by rate if it is continuous and otherwise by whole cycles. With
// a duration of 1 and frames of 0.4, the timer reaches 1.2 on the third frame and the fourth pays;
// the excess is dropped.
void logic::step(int i, double frame_length)
{
    disaster_desc& record = world().disasters[i];
    if (!record.active || !record.in_progress)
        return;

    if (is_continuous(i)) {
        record.timer = clamped(get_duration(i));
        earn(record.production_in_sec * frame_length);
    } else if (record.timer < get_duration(i)) {
        record.timer += frame_length;
    } else {
        record.timer = 0;
        // Without a manager the disaster stops after one cycle and has to be started again.
        record.in_progress = record.has_manager;
        earn(record.production_in_sec * record.duration);
    }
}

void logic::catch_up(std::int64_t now, boosted_spans boosted)
{
    world_save_data& state = world();
    // The exchange clears the mark while reading it, so an absence is paid once. It stays cleared
    // even when the clock shows no time passed.
    const std::int64_t time_away = saturating::subtract(now, std::exchange(state.lost_focus_time, 0));
    debug::log(fmt::format("time difference is {}", time_away));
    debug::log(fmt::format("time_with_profit_boost {}", boosted.profit));
    debug::log(fmt::format("time_with_speed_boost {}", boosted.speed));
    if (time_away <= 0)
        return;

    // Energy is compared before and after, so the reported earnings are what really arrived after
    // clamping.
    const double energy_before = clamped(state.energy);
    tick_seconds(static_cast<double>(time_away), static_cast<double>(boosted.profit),
                 static_cast<double>(boosted.speed));
    const double earned = state.energy - energy_before;
    debug::log(fmt::format("energy earned offline: {}", earned));
    if (!is_offline_window_due(time_away))
        return;

    // The earnings are paid already; the window only offers a bonus on them.
    state.pending_offline_energy = clamped(state.pending_offline_energy + earned);
    state.pending_offline_duration += static_cast<double>(time_away);
    // The earlier window's routine is stopped first, as the pending totals now cover both absences
    // and one window is enough.
    m_offline_coroutine.stop();
    m_offline_coroutine = execute(m_host->show_offline_earnings());
}

// Needs at least one manager, no ad or purchase under way and enough sessions. A short absence
// qualifies too if earlier offline earnings are still pending.
bool logic::is_offline_window_due(std::int64_t time_away) const
{
    return std::ranges::any_of(disaster_records(), &disaster_desc::has_manager) &&
           !m_host->is_busy_with_ad_or_purchase() &&
           common().sessions_count >= game::config().sessions_for_ad_after_offline &&
           (time_away > game::config().time_offline_to_show_ad_sec || world().pending_offline_energy > 0);
}

// Settles a whole absence in one pass. Each second covered by an ended boost adds one more second
// of production on top.
void logic::tick_seconds(double time_diff, double time_with_profit_boost, double time_with_speed_boost)
{
    const auto records = disaster_records();
    for (int i = 0; i < std::ssize(records); ++i) {
        disaster_desc& record = records[i];
        if (!record.active || !record.in_progress)
            continue;

        const double production = record.production_in_sec;
        if (is_continuous(i)) {
            // At 10 per second, 100 seconds away with 30 under a profit boost pay 1000 + 300 =
            // 1300.
            earn(production * time_diff + production * time_with_profit_boost + production * time_with_speed_boost);
            continue;
        }

        const double duration = get_duration(i);
        record.timer += time_diff;
        if (record.timer < duration)
            continue;

        // With a manager, a duration of 4, a timer at 1 and 10 seconds away, 11 / 4 gives two
        // cycles and leaves 3 on the timer. Without one, a single cycle is paid and the timer
        // returns to 0.
        const double cycles = record.has_manager ? std::floor(record.timer / duration) : 1;
        record.timer = record.has_manager ? std::max(0.0, record.timer - duration * cycles) : 0;
        record.in_progress = record.has_manager;
        earn(production * time_with_profit_boost + production * record.duration * cycles +
             production * time_with_speed_boost);
    }
}

// All income passes through here, so the four totals grow together. They are clamped after the
// addition, as the sum may exceed the limit.
void logic::earn(double energy)
{
    world_save_data& state = world();
    state.atoms += energy;
    state.lifetime_atoms += energy;
    state.session_energy += energy;
    state.energy += energy;
    clamp_accumulations();
    add_black_hole_energy(energy);
}

void logic::clamp_accumulations()
{
    world_save_data& state = world();
    for (double* total : {&state.atoms, &state.lifetime_atoms, &state.session_energy, &state.energy})
        *total = clamped(*total);
}

void logic::add_black_hole_energy(double atoms)
{
    if (!game::config().use_black_hole)
        return;

    // The setting is a percentage: at 5, earning 200 adds 10.
    const double share = static_cast<double>(game::config().black_hole_percentage) * 0.01;
    world().black_hole_energy = clamped(world().black_hole_energy + share * atoms);
}

void logic::on_lost_focus()
{
    // The new count makes any time sync still in flight stale, so it cannot switch ticking back on
    // after this loss.
    ++m_focus_changes;
    m_can_tick = false;
    game::save();
}

void logic::on_focus_restored()
{
    execute(on_focus_restored_async());
}

routine logic::on_focus_restored_async()
{
    // Remembers which focus change started this sync, to be compared once the wait is over.
    const std::uint64_t this_change = ++m_focus_changes;
    co_await network_time::instance().sync_time(true);

    // After a later change, this sync's time is stale and the catch-up would pay too little.
    if (this_change == m_focus_changes && m_host->has_focus())
        m_can_tick = true;
}

routine logic::wait_internet()
{
    if (!internet_connection::valid()) {
        // Saved before the popup, since the wait for it may last and ticks do nothing without a
        // connection.
        game::save();
        co_await m_host->show_connection_popup();
    }
    // Gives up the frame even when connected; otherwise wait_internet_loop would spin without ever
    // yielding.
    co_await next_frame();
}

routine logic::wait_internet_loop()
{
    for (;;)
        co_await wait_internet();
}

routine logic::show_equivalent_messages()
{
    co_await next_frame();
}

} // namespace mollarks
