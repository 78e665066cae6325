/*
 * Builds the sections of a shop from separators and product groups, and records each in m_items so
 * that clear can destroy them. Coin products are added in order of size, either all at once or one
 * per frame, and their clicks lead to the purchaser. Both the click handlers and the purchase
 * request use m_buy_subscriptions.
 */
#include "windows/shop_list/shop_list.h"

#include "core/game.h"
#include "framework/log/debug.h"
#include "services/store/purchase_item.h"
#include "services/store/purchaser.h"
#include "windows/shop_list/new_shop_separator.h"

#include <array>

namespace mollarks {

ENGINE_COMPONENT(shop_list);

namespace {

// Read with the same index as the sprites below, so both arrays must keep the same order and
// length.
constexpr std::array<std::string_view, 6> coin_sizes{"xsmall", "small", "medium", "large", "xlarge", "xxlarge"};
constexpr std::array<std::string_view, 6> m_crystals_product_sprites{"art/pictures/coins_1", "art/pictures/coins_2",
                                                                     "art/pictures/coins_3", "art/pictures/coins_4",
                                                                     "art/pictures/coins_5", "art/pictures/coins_6"};
constexpr std::size_t products_per_group = 3;

// Starting at 1 is what leaves "xsmall" out of the shop.
std::size_t first_on_sale()
{
    return game::config().show_xsmall_crystals ? 0 : 1;
}

} // namespace

void shop_list::clear()
{
    // The click handlers go first, before the buttons they belong to are destroyed.
    cancel();
    for (const engine::node& item : std::exchange(m_items, {}))
        item.destroy();
}

void shop_list::add_separator(std::string_view title)
{
    new_shop_separator(m_items.emplace_back(m_separator.clone())).m_name.set_text(title);
}

engine::ref<new_shop_group> shop_list::add_group()
{
    return m_items.emplace_back(m_products_group.clone());
}

void shop_list::add_coin_products()
{
    for (std::size_t i = first_on_sale(); i < coin_sizes.size(); ++i)
        add_coin_product(i);
}

routine shop_list::add_coin_products_over_frames()
{
    for (std::size_t i = first_on_sale(); i < coin_sizes.size(); ++i) {
        // Spreads the cloning over several frames. Adding a separator or group before the last
        // product is in would change m_items.back(), on which add_coin_product relies.
        co_await next_frame();
        add_coin_product(i);
    }
}

void shop_list::add_coin_product(std::size_t index)
{
    // Counts from the first product on sale, not from 0. When index 1 is first, groups open at 1
    // and 4 and hold three and two products; when index 0 is first, they open at 0 and 3.
    if ((index - first_on_sale()) % products_per_group == 0)
        add_group();

    const engine::ref<new_shop_group> group = m_items.back();
    const std::string_view size = coin_sizes[index];
    group->add_item(m_buy_subscriptions, purchase_item::coins_id(size), new_shop_group::item_type::crystal,
                    m_crystals_product_sprites[index], /*best_value=*/size == "xxlarge", /*popular=*/size == "medium",
                    [this](const std::string& product_id) { on_buy_product(product_id); });
}

void shop_list::on_buy_product(const std::string& product_id)
{
    debug::log("BUYING!!!");
    purchaser::instance->buy_product(product_id, m_buy_subscriptions, [](bool /*bought*/) { debug::log("BOUGHT"); });
}

} // namespace mollarks
