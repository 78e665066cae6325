#pragma once

#include "framework/popups/window_controller.h"
#include "services/store/purchase_item.h"

namespace mollarks {

class shop_list;

// The coin shop. What a bought product gives, and how that is shown, is the same for every window that sells.
class shop_controller : public window_controller {
public:
    using window_controller::window_controller;

    // Both are called by `purchaser` and need no shop (shop_controller_crediting.cpp).
    static void add_bought_product(const std::string& product_id);
    static void show_reward_popups(const std::string& product_id, bool reward_immediately);

    // Shows what a pack has brought, after it has been credited.
    static routine pack_rewards(purchase_item::pack contents);

    // Ends once the shop is open.
    routine show();
    routine hide();

    // Not in use at present. The first call starts the store and waits for it.
    static routine request_initialize_iaps_if_needed();

    // Keeps a purchase on the server while `add_purchase_to_db` is on (dormant/purchase_logs.cpp).
    static void on_purchase(const purchase_item& item);

private:
    static routine on_purchase_impl(purchase_item item);

    void on_update() override { update_parameters(); }
    void update_parameters() const;

    static inline bool initialize_requested = false;

    const engine::label m_crystals_amount = child("m_crystals_amount");
    const engine::ref<shop_list> m_list = child("m_list");
};

} // namespace mollarks
