/*
 * Runs a pack's popup from product id to closed window. offer_and_wait() finds the pack, copies
 * its row into m_item and waits for the window; prepare() fills the labels from that copy and
 * connects the buy button, while later updates refresh only the countdown. Derived classes supply
 * the terms and the end time. The store's answer dismisses the window, which lets the waiting
 * routine go on and clear the caller's flag.
 */
#include "services/offers/offer_controller.h"

#include "common/helpers.h"
#include "common/reactive/binders.h"
#include "core/game.h"
#include "engine/scope_exit.h"
#include "framework/log/debug.h"
#include "framework/sound/sounder2.h"
#include "services/store/purchaser.h"
#include "windows/boosters/time_warp.h"

#include <algorithm>
#include <array>

namespace mollarks {
namespace {

// The pile of coins grows by one picture at each of these amounts. The smallest picture is never used.
constexpr std::array bigger_pile_from{0, 50, 101, 501, 1001};

} // namespace

routine offer_controller::offer_and_wait(std::string product_id, bool* block_renew)
{
    if (self().is_active())
        co_return;
    const purchase_item* item = purchase_item::find(product_id);
    if (!item || !item->m_pack) {
        debug::error("product id not found: " + product_id);
        co_return;
    }

    // Must be set before the window opens, because prepare() reads m_pack without a check; the
    // test above vouches for it.
    m_item = *item;
    {
        *block_renew = true;
        // Clears the flag however the block is left, an exception included. The pointer is used
        // after the wait, so the flag has to outlive the popup.
        const engine::scope_exit unblock([block_renew] { *block_renew = false; });
        co_await dismissible_window::show_and_wait();
        m_buy_subscriptions.cancel();
    }
    // The flag is already clear here; whoever waits on this routine resumes a frame later.
    co_await next_frame();
}

void offer_controller::prepare()
{
    show_crystals(m_item.m_pack->m_crystals);
    show_multiplier(m_item.m_pack->total_multiplier());
    show_time_warp(m_item.m_pack->m_time_warp);
    show_time_remaining();
    show_terms(m_item);
    m_price.set_text(m_item.m_price);

    // Drops the handler of an earlier opening, or one click would be handled twice.
    m_buy_subscriptions.cancel();
    button_extensions::on_click(m_buy_button, m_buy_subscriptions, [this] {
        if (!is_open())
            return;
        sounder2::instance->play_button_click();
        on_buy_product(m_item.m_id, [this](bool) { dismiss(); });
    });
}

void offer_controller::show_crystals(std::int64_t amount) const
{
    // Counts the thresholds reached: 155 coins reach 0, 50 and 101, so the slot is 3 and the
    // sprite number 4. As 0 is reached by any amount that is not negative, the numbers run from 2
    // to 6.
    const auto slot = std::ranges::count_if(bigger_pile_from, [&](int least) { return amount >= least; });
    m_crystals_amount.set_text(std::to_string(amount));
    m_crystals_icon.set_sprite(fmt::format("{}{}", self().string("m_crystal_sprites"), slot + 1));
}

void offer_controller::show_multiplier(std::int64_t multiplier) const
{
    m_multiplier_title.set_text(fmt::format("x{} Multiplier", multiplier));
    m_multiplier_desc.set_text(fmt::format("Applies a permanent {} Energy Multiplier in this universe.", multiplier));
    m_multiplier_small.set_text(fmt::format("x{}", multiplier));
}

void offer_controller::show_time_warp(std::int64_t days) const
{
    // 1 gives "1-Day", 7 gives "7-Days".
    const std::string length = fmt::format("{}-Day{}", days, days >= 2 ? "s" : "");
    const bool earns_nothing = time_warp::brings_nothing(std::chrono::days(days));
    m_time_warp_title.set_text(length + " Time Warp");
    m_time_warp_desc.set_text(fmt::format("Get {} worth of energy instantly!{}", length,
                                          earns_nothing ? " Make sure you have Villains!" : ""));
    m_time_warp_small.set_text(fmt::format("{}d", days));
}

void offer_controller::show_time_remaining() const
{
    // Read once, so that the comparison and the subtraction use the same moment and a negative
    // time is never formatted.
    const std::int64_t now = game::now();
    m_time_remain.set_text("Time remaining: " +
                           (end_time() < now ? "0s" : helpers::seconds_to_formated_time(end_time() - now, 2, true)));
}

void offer_controller::on_buy_product(const std::string& product_id, std::function<void(bool)> ready)
{
    debug::log("BUYING:" + product_id);
    purchaser::instance->buy_product(product_id, m_buy_subscriptions, std::move(ready));
}

} // namespace mollarks
