/*
 * Shows a collection of rewards as a series of popups, one kind at a time. show_and_wait works on
 * its own copy: present_next picks the first counter that is not zero, clears it and fills the
 * popup, then the routine waits for the click on m_ok and closes. Each round clears one counter,
 * which is what ends the loop. Overlapping calls share the same widgets, so m_busy makes the later
 * ones wait.
 */
#include "windows/rewards/reward_receive_controller.h"

#include "core/main_screen/disasters_controller.h"
#include "engine/pending.h"
#include "engine/scope_exit.h"

#include <fmt/core.h>

namespace mollarks {

ENGINE_COMPONENT(reward_receive_controller);

namespace {

// A count of 1 gives "1 Golden Coin", and 2 gives "2 Golden Coins".
std::string counted(std::int32_t count, std::string_view noun)
{
    return fmt::format("{} {}{}", count, noun, count >= 2 ? "s" : "");
}

} // namespace

routine reward_receive_controller::show_and_wait(collection in_collection)
{
    if (!in_collection.has_any_reward())
        co_return;
    // Nothing suspends between seeing false here and setting true below, so two waiting routines
    // cannot both pass.
    while (m_busy)
        co_await next_frame();
    m_busy = true;
    // Frees the popup on every way out, also when the routine is destroyed half way. The ref is
    // tested because the popup itself may be gone by then.
    const engine::scope_exit end_turn([popup = engine::ref<reward_receive_controller>(self())] {
        if (popup)
            popup->m_busy = false;
    });

    while (in_collection.has_any_reward()) {
        present_next(in_collection);
        co_await appear();

        engine::pending<bool> dismissed;
        bind_with_click(m_ok, [dismissed] { dismissed.set(true); });
        co_await dismissed;
        co_await close();
    }
}

// The order of the branches is the order of showing. A counter added to collection needs a branch
// here too, or has_any_reward stays true and the loop in show_and_wait never ends.
void reward_receive_controller::present_next(collection& rewards) const
{
    const auto take = [](std::int32_t& counter) { return std::exchange(counter, 0); };

    if (rewards.mind_crystals)
        present(m_crystals, counted(take(rewards.mind_crystals), "Golden Coin"));
    else if (rewards.quick_time_warps)
        present(m_warp, counted(take(rewards.quick_time_warps), "Quick Time Warp"));
    else if (rewards.power_crystals)
        present(m_power_crystals, counted(take(rewards.power_crystals), "Energy Coin"));
    else if (rewards.reality_crystals)
        present(m_reality_crystals, counted(take(rewards.reality_crystals), "Super Serum"));
    else if (rewards.permanent_multipler)
        present(m_multiplier, fmt::format("x{} Permanent Multiplier", take(rewards.permanent_multipler)));
    else if (take(rewards.time_warps_1d))
        present_time_warp(1, "1-Day Time Warp");
    else if (take(rewards.time_warps_7d))
        present_time_warp(7, "7-Days Time Warp");
    else if (take(rewards.time_warps_14d))
        present_time_warp(14, "14-Days Time Warp");
}

void reward_receive_controller::present(const engine::node& icon, const std::string& name) const
{
    // Exactly the matching icon stays on, so an icon missing from this list would leave them all
    // hidden.
    for (const auto& each : {m_crystals, m_warp, m_multiplier, m_power_crystals, m_reality_crystals, m_time_warps_days})
        each.set_active(each == icon);
    m_name.set_text(name);
}

void reward_receive_controller::present_time_warp(int days, const std::string& name) const
{
    present(m_time_warps_days, name);
    m_time_warps_days.set_number("days", days);
    m_time_warps_days_lable.set_text(fmt::format("{}d", days));
}

routine show_rewards(reward_receive_controller::collection rewards)
{
    if (disasters_controller::instance)
        co_await disasters_controller::instance->m_reward_receive_controller->show_and_wait(rewards);
}

} // namespace mollarks
