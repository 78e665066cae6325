/*
 * Picks the pack by the offer version in the common save data and supplies that offer's discount,
 * stock and end time to the base popup.
 */
#include "services/offers/special_offer_controller.h"

#include "core/game.h"

#include <fmt/core.h>

#include <algorithm>

namespace mollarks {
namespace {

// What the contents would cost one by one
constexpr float dollars_per_coin = 0.08F;
constexpr float dollars_per_multiplier = 0.33F;
constexpr float dollars_per_warp_day = 0.28F;

int discount_percent(const purchase_item& item)
{
    const float worth = static_cast<float>(item.m_pack->m_crystals) * dollars_per_coin +
                        static_cast<float>(item.m_pack->total_multiplier()) * dollars_per_multiplier +
                        static_cast<float>(item.m_pack->m_time_warp) * dollars_per_warp_day;
    // For 50 coins, a multiplier of 3 and one day the worth is 4.00 + 0.99 + 0.28 = 5.27; at 1.99
    // that leaves 0.622, shown as 62 because the cast cuts off the fraction. The clamp shows 0
    // when the price exceeds the worth.
    return static_cast<int>(std::clamp(1 - item.m_price_value / worth, 0.0F, 1.0F) * 100);
}

} // namespace

ENGINE_COMPONENT(special_offer_controller);

routine special_offer_controller::show_and_wait()
{
    return offer_and_wait(purchase_item::special_offer_id(game::common().offer_version), &s_block_renew);
}

void special_offer_controller::show_terms(const purchase_item& item) const
{
    m_discount_percentage.set_text(fmt::format("{}%", discount_percent(item)));
    m_available.set_text(
        fmt::format("Available {}/{}", game::common().offer_available, game::common().offer_initial_count));
}

std::int64_t special_offer_controller::end_time() const
{
    return game::common().offer_end_time;
}

} // namespace mollarks
