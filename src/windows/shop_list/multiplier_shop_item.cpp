/*
 * Fills the texts of a multiplier row, where 3 gives "x3" in the small label, and leaves the price
 * and the state of the button to show_price.
 */
#include "windows/shop_list/multiplier_shop_item.h"

#include "common/localization/localization.h"

#include <fmt/core.h>

namespace mollarks {

ENGINE_COMPONENT(multiplier_shop_item);

void multiplier_shop_item::fill(int multiplier, int price)
{
    using localization::localize;
    m_amount_text.set_text(fmt::format("x{} {}", multiplier, localize("MULTIPLIER")));
    m_small_amount_text.set_text(fmt::format("x{}", multiplier));
    m_desc_text.set_text(localization::format("APPLIES_PERM_MULT_X", multiplier));
    show_price(price);
}

} // namespace mollarks
