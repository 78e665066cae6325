/*
 * Writes the price of a row and keeps the "affordable" flag in step with the player's coins; a
 * price equal to the balance still counts as affordable.
 */
#include "windows/shop_list/booster_shop_item.h"

#include "core/game.h"

namespace mollarks {

void booster_shop_item::show_price(int price)
{
    m_price = price;
    m_price_text.set_text(sprite_in_text::coin + std::to_string(price));
    // Virtual, so a derived row refreshes its own parts here as well.
    on_update();
}

void booster_shop_item::on_update()
{
    m_buy_button.set_flag("affordable", game::common().crystals >= m_price);
}

} // namespace mollarks
