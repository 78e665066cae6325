#pragma once

#include "windows/shop_list/new_shop_group.h"

namespace mollarks {

// A `ShopList`: the sections of the coin shop or the boosters shop, which are built anew at each opening.
class shop_list : public engine::component {
public:
    using component::component;

    void clear();
    void add_separator(std::string_view title);
    engine::ref<new_shop_group> add_group();

    // The store's coin products, three to a group. Their buttons work until `cancel` or `clear`.
    void add_coin_products();
    routine add_coin_products_over_frames();
    void cancel() { m_buy_subscriptions.cancel(); }

private:
    void add_coin_product(std::size_t index);
    void on_buy_product(const std::string& product_id);

    const engine::prefab m_products_group = child("m_products_group");
    const engine::prefab m_separator = child("m_separator");
    std::vector<engine::node> m_items;
    subscriptions m_buy_subscriptions;
};

} // namespace mollarks
