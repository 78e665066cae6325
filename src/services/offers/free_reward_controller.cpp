/*
 * Offers a reward for watching an ad. The reward is picked first, then shown in a dismissible
 * window, and the ad starts only after that window has closed through the watch button. An earned
 * reward is credited and saved inside the ad's callback, before the reward window appears. A
 * static flag keeps a second offer from opening meanwhile.
 */
#include "services/offers/free_reward_controller.h"

#include "common/helpers.h"
#include "core/game.h"
#include "engine/pending.h"
#include "engine/scope_exit.h"
#include "framework/text/sprite_in_text.h"
#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "windows/rewards/reward_receive_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace mollarks {
namespace {

using collection = reward_receive_controller::collection;

// Ties a reward type to its texts and, through member pointers, to the balance it raises and the
// field that displays it.
struct reward_kind {
    std::string_view tag;
    const char* name;
    const char* sprite; // a property of the template
    const char* event;
    std::int64_t common_save_data::* balance;
    std::int32_t collection::* shown;
};

const reward_kind& kind_of(std::int64_t type)
{
    static const std::array<reward_kind, 3> kinds{{
        {sprite_in_text::coin, "Golden Coin", "m_crystal_sprite", "ad_free_reward_crystals",
         &common_save_data::crystals, &collection::mind_crystals},
        {"", "Quick Time Warp", "m_warps_sprite", "ad_free_reward_quick_warps",
         &common_save_data::quick_warps_available, &collection::quick_time_warps},
        {sprite_in_text::crypto_coin, "Energy Coin", "m_power_crystal_sprite", "ad_free_reward_power_crystals",
         &common_save_data::power_crystals, &collection::power_crystals},
    }};
    // An unknown type falls to the nearest end: -1 gives coins and 7 gives Energy Coins.
    return kinds[std::clamp<std::int64_t>(type, 0, kinds.size() - 1)];
}

} // namespace

ENGINE_COMPONENT(free_reward_controller);

std::string free_reward_controller::get_time_remain_string(int units)
{
    // Never negative: with the end at 100 and the time at 130, 130 - 130 leaves 0.
    const std::int64_t now = game::now();
    return helpers::seconds_to_formated_time(std::max(game::common().free_reward_end_time, now) - now, units, true);
}

free_reward_controller::reward free_reward_controller::waiting_reward(int reward_index)
{
    const common_save_data& common = game::common();
    // A reward with an amount still pending goes before the slots, whatever index was asked for.
    // It carries no slot, which credit later relies on.
    if (common.free_reward_amount != 0 || reward_index < 0 || reward_index >= std::ssize(common.free_rewards))
        return {common.free_reward_type, common.free_reward_amount, std::nullopt};
    return {common.free_rewards[reward_index].type, common.free_rewards[reward_index].amount, reward_index};
}

routine free_reward_controller::show_and_wait(int reward_index)
{
    if (s_block_renew)
        co_return;
    m_reward = waiting_reward(reward_index);
    co_await show_and_wait_combined();
    co_await next_frame();
}

routine free_reward_controller::show_and_wait_combined()
{
    s_block_renew = true;
    // Lifts the block on every way out, also when the routine is destroyed while waiting.
    const engine::scope_exit unblock([] { s_block_renew = false; });

    co_await dismissible_window::show_and_wait();
    // Asked again, because the ad may have gone since the click.
    if (m_wants_to_watch && ads::instance().ads_available())
        co_await watch_and_collect();
}

void free_reward_controller::prepare()
{
    const reward_kind& kind = kind_of(m_reward.type);
    // 1 gives "1 Golden Coin" and 5 gives "5 Golden Coins".
    m_name.set_text(fmt::format("{}{} {}{}", kind.tag, m_reward.amount, kind.name, m_reward.amount < 2 ? "" : "s"));
    m_reward_image.set_sprite(self().string(kind.sprite));
    // Only the reward without a slot runs against the clock.
    m_time_remain.set_active(!m_reward.slot);
    update();

    m_wants_to_watch = false;
    bind_with_click(m_watch_button, [this] {
        m_wants_to_watch = true;
        dismiss();
    });
}

void free_reward_controller::update() const
{
    m_watch_button.set_interactable(ads::instance().ads_available());
    m_time_remain.set_text("Time remaining: " + get_time_remain_string(3));
}

routine free_reward_controller::watch_and_collect()
{
    engine::pending<bool> rewarded;
    // Takes a copy of the reward and not the window, so the credit doesn't depend on what the
    // window holds by then.
    ads::instance().watch_rewarded([rewarded, offered = m_reward](bool earned) {
        if (earned)
            credit(offered);
        rewarded.set(earned);
    });
    co_await rewarded;
    if (!rewarded.value())
        co_return;

    collection received;
    // Narrowed for display only; the balance is raised by the full 64-bit amount.
    received.*kind_of(m_reward.type).shown = static_cast<std::int32_t>(m_reward.amount);
    co_await show_rewards(received);
}

void free_reward_controller::credit(const reward& earned)
{
    common_save_data& common = game::common();
    const reward_kind& kind = kind_of(earned.type);
    common.*kind.balance += earned.amount;
    // Marks the slot as rewarded for its day, or clears the pending amount so that waiting_reward
    // turns to the slots again.
    if (earned.slot)
        common.free_rewards.at(*earned.slot).day_rewarded = common.free_rewards.at(*earned.slot).day;
    else
        common.free_reward_amount = 0;
    analytics::log_event(kind.event);
    // Saved after both changes, so that the balance and the mark of its payment are stored
    // together.
    game::save();
}

} // namespace mollarks
