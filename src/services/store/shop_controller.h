#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// The coin shop. What a bought product gives, and how that is shown, is the same for every window that sells.
class shop_controller : public window_controller {
public:
    using window_controller::window_controller;

    // Both are called by `purchaser` and need no shop (shop_controller_crediting.cpp).
    static void add_bought_product(const std::string& product_id);
    static void show_reward_popups(const std::string& product_id, bool reward_immediately);

    // Ends once the shop is open.
    routine show();
    routine hide();

private:
    void on_update() override { update_parameters(); }
    void update_parameters() const;
    void build_products();
    void on_buy_product(const std::string& product_id);

    const engine::label m_crystals_amount = child("m_crystals_amount");
    std::vector<engine::node> m_items;
    subscriptions m_buy_subscriptions;
};

} // namespace mollarks
