/*
 * Fills the row of a time warp from its length and price, and shows how many free warps of that
 * length the player has. The free count is read again on each update, so it follows use and gain
 * without another fill.
 */
#include "windows/shop_list/time_warp_shop_item.h"

#include "common/localization/localization.h"
#include "windows/boosters/time_warp.h"

#include <fmt/core.h>

namespace mollarks {

ENGINE_COMPONENT(time_warp_shop_item);

using localization::localize;

namespace {

// One day takes the singular text. A warning is appended when a warp of this length would bring
// nothing.
std::string describe_warp(int days)
{
    const char* key = days > 1 ? "GET_ENERGY_DAYS_X_MULTIPLE" : "GET_ENERGY_DAYS_X_SINGLE";
    std::string text = localization::format(key, days);
    if (time_warp::brings_nothing(std::chrono::days(days)))
        text += " " + localize("MAKE_SURE_HAVE_VILLAINS") + "!";
    return text;
}

} // namespace

void time_warp_shop_item::fill(int days, int price)
{
    // Must come before show_price, which calls the overridden on_update and so reads m_days
    // through show_free_warps.
    m_days = days;
    self().set_number("days", days);
    m_amount_text.set_text(fmt::format("{}-{} {}", days, localize("DAY"), localize("TIME_WARP")));
    m_small_amount_text.set_text(std::to_string(days) + localize("DAY_SHORT"));
    m_desc_text.set_text(describe_warp(days));
    show_price(price);
    show_free_warps();
}

void time_warp_shop_item::show_free_warps() const
{
    // At zero both holders are hidden, so the "0" written below belongs to the hidden state.
    const std::int64_t count = time_warp::count_free(m_days);
    m_free_use_holder.set_active(count > 0);
    m_free_panel_holder.set_active(count > 0);
    m_free_count_text.set_text(std::to_string(count));
}

} // namespace mollarks
