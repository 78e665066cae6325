/*
 * Turns a product id into its contents, credits them to the save and shows them to the player.
 * Crediting and showing are separate entry points that look the item up on their own, and both
 * take the amounts from rewards_of() or contents_of(), so what is shown matches what is credited.
 * The popups run at once if that is asked for and possible; otherwise the reward is queued with
 * the application.
 */
#include "services/store/shop_controller.h"

#include "core/game.h"
#include "framework/popups/popups2.h"
#include "services/analytics/analytics.h"
#include "services/store/purchase_item.h"
#include "services/store/thanks_for_purchasing.h"
#include "windows/rewards/reward_receive_controller.h"

namespace mollarks {
namespace {

using rewards = application::pending_reward_popup;

// Far in the past, but not 0, which would start the offer anew.
constexpr std::int64_t first_time_offer_ended_seconds_ago = 10'000'000;

rewards contents_of(const purchase_item::pack& pack)
{
    // The comparisons become counts of 0 or 1: an m_time_warp of 7 gives one time_warps_7d and
    // none of the other two, and a value other than 1, 7 or 14 gives no warp.
    return {.mind_crystals = pack.m_crystals,
            .multiplier = pack.total_multiplier(),
            .time_warps_1d = pack.m_time_warp == 1,
            .time_warps_7d = pack.m_time_warp == 7,
            .time_warps_14d = pack.m_time_warp == 14};
}

rewards rewards_of(const purchase_item& item)
{
    return item.m_pack ? contents_of(*item.m_pack) : rewards{.mind_crystals = item.m_amount};
}

reward_receive_controller::collection shown(const rewards& bought)
{
    return {.mind_crystals = static_cast<std::int32_t>(bought.mind_crystals),
            .time_warps_1d = static_cast<std::int32_t>(bought.time_warps_1d),
            .time_warps_7d = static_cast<std::int32_t>(bought.time_warps_7d),
            .time_warps_14d = static_cast<std::int32_t>(bought.time_warps_14d),
            .permanent_multipler = static_cast<std::int32_t>(bought.multiplier)};
}

// Takes the item by value, since the coroutine is started and left to run, and its frame must hold
// the data across the waits.
routine thank_and_show(purchase_item bought)
{
    co_await popups2::instance->unique<thanks_for_purchasing>()->show_and_wait({});
    if (bought.m_pack)
        co_await shop_controller::pack_rewards(*bought.m_pack);
    else
        co_await show_rewards(shown(rewards_of(bought)));
}

} // namespace

void shop_controller::add_bought_product(const std::string& product_id)
{
    const purchase_item* item = purchase_item::find(product_id);
    // An unknown id credits nothing and saves nothing.
    if (!item)
        return;

    const rewards bought = rewards_of(*item);
    common_save_data& common = game::common();
    common.purchases.push_back(item->m_price_value);
    common.crystals += bought.mind_crystals;
    common.time_warps_1d += bought.time_warps_1d;
    common.time_warps_7d += bought.time_warps_7d;
    common.time_warps_14d += bought.time_warps_14d;
    // The multiplier goes to the current world and adds up there, while the other rewards go to
    // the common data.
    game::world().permanent_multipliers += static_cast<double>(bought.multiplier);
    if (item->m_pack)
        --common.offer_available;
    if (product_id == purchase_item::first_time_offer_id())
        common.first_time_offer_end_time = game::now() - first_time_offer_ended_seconds_ago;

    // Saving comes after all the changes, so that neither save made here holds half a purchase.
    game::save();
    application::instance().save_on_cloud();
    analytics::log_event(item->m_pack ? "bought_pack" : "bought_crystals");
}

void shop_controller::show_reward_popups(const std::string& product_id, bool reward_immediately)
{
    const purchase_item* item = purchase_item::find(product_id);
    if (!item)
        return;

    if (reward_immediately && popups2::instance) {
        execute(thank_and_show(*item));
        return;
    }
    const rewards bought = rewards_of(*item);
    application::instance().push_pending_reward(bought.mind_crystals, bought.multiplier, 0, 0, 0, bought.time_warps_1d,
                                                bought.time_warps_7d, bought.time_warps_14d);
}

routine shop_controller::pack_rewards(purchase_item::pack contents)
{
    co_await show_rewards(shown(contents_of(contents)));
}

} // namespace mollarks
