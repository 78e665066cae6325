/*
 * Adds entries to a shop section by cloning a template, filling the copy and binding its buy
 * button. Store products take their amount and price from purchase_item, while time warps and
 * multipliers take theirs from the caller. Click handlers are registered in the caller's
 * subscriptions, so the caller decides how long the buttons work.
 */
#include "windows/shop_list/new_shop_group.h"

#include "common/reactive/binders.h"
#include "framework/log/debug.h"
#include "framework/sound/sounder2.h"
#include "services/store/purchase_item.h"
#include "windows/shop_list/multiplier_shop_item.h"
#include "windows/shop_list/new_shop_item.h"
#include "windows/shop_list/time_warp_shop_item.h"

#include <cmath>

namespace mollarks {

ENGINE_COMPONENT(new_shop_group);

namespace {

// All three kinds of entry bind through here, so the click sound comes before each purchase
// callback.
void bind_buy(const engine::button& button, subscriptions& group, std::function<void()> on_buy)
{
    button_extensions::on_click(button, group, [on_buy = std::move(on_buy)] {
        sounder2::instance->play_button_click();
        on_buy();
    });
}

} // namespace

void new_shop_group::add_item(subscriptions& group, const std::string& product_id, item_type type,
                              std::string_view product_sprite, bool best_value, bool popular,
                              std::function<void(const std::string&)> on_buy) const
{
    // Looked up before anything is cloned, so an unknown id leaves a log entry and no half-filled
    // tile.
    const purchase_item* product = purchase_item::find(product_id);
    if (!product)
        return debug::error("product id not found: " + product_id);

    const new_shop_item tile(m_item.clone());
    tile.m_discount_holder.set_active(false);
    tile.m_amount_text.set_text(type == item_type::crystal ? std::to_string(product->m_amount) : "");
    tile.m_product_image.set_sprite(product_sprite);
    tile.m_price_text.set_text(product->m_price);
    tile.m_best_value_game_object.set_active(best_value);
    tile.m_popular_game_object.set_active(popular);
    // bind_front stores its own copy of product_id, so the handler does not depend on the caller's
    // string after this call.
    bind_buy(tile.m_buy_button, group, std::bind_front(std::move(on_buy), product_id));
}

void new_shop_group::add_time_warp_item(subscriptions& group, int days, int price, std::function<void()> on_buy) const
{
    const engine::ref<time_warp_shop_item> row = m_time_warp_item.clone();
    row->fill(days, price);
    bind_buy(row->m_buy_button, group, std::move(on_buy));
}

void new_shop_group::add_multiplier_item(subscriptions& group, int multiplier, int price,
                                         std::function<void()> on_buy) const
{
    const engine::ref<multiplier_shop_item> row = m_multiplier_shop_item.clone();
    row->fill(multiplier, price);
    bind_buy(row->m_buy_button, group, std::move(on_buy));
}

// Divides by the growth factor and rounds to a whole number: 150 after a growth of 50 percent
// gives 150 / 1.5 = 100. A percentage of -100 would make the divisor zero.
std::int64_t new_shop_group::get_old_amount(std::int64_t current, std::int64_t value_increased_percentage)
{
    return std::llrint(static_cast<float>(current) / (static_cast<float>(value_increased_percentage) / 100 + 1));
}

} // namespace mollarks
