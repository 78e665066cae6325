#pragma once

#include "common/reactive/stream.h"
#include "engine/ref.h"
#include "platform/services/store_service.h"

#include <set>

namespace mollarks {

struct save_data;

// The game's side of the store. It credits every paid transaction exactly once, whoever asked for it, and finishes it
// only when a stored record holds the credit. It lives from the boot scene on.
class purchaser : public engine::component {
public:
    using result_callback = std::function<void(bool bought)>;
    using component::component;

    static inline engine::ref<purchaser> instance;

    void initialize();
    bool is_initialized() const { return m_store_controller != nullptr; }
    void call_when_initialized(subscriptions& group, std::function<void()> action) const;

    // The callback is called once: at once when the purchase cannot begin.
    void buy_product(const std::string& product_id, result_callback current_purchase_result);

    // The same, with the window's buy buttons paused until the result is known.
    void buy_product(const std::string& product_id, subscriptions& buy_buttons, result_callback ready);
    bool is_purchasing() const { return m_is_purchasing; }

    static void apply_bought_products(const std::string& product_id);

    empty_stream on_initialized;

private:
    using store = platform::store_service;

    void on_created() override;
    void on_destroyed() override { m_subscriptions.cancel(); }

    void OnInitialized(const std::vector<store::product>& products);
    static void OnInitializeFailed();
    void ProcessPurchase(const store::transaction& paid);
    void OnPurchaseFailed(const store::purchase_failure& failure);
    void reject(const store::transaction& paid);
    void end_purchase(bool bought);
    void finish_transactions_of(const save_data& stored) const;

    std::shared_ptr<store> m_store_controller;
    bool m_is_purchasing = false;
    result_callback m_current_purchase_result;

    // Every transaction that this run knows to be credited, finished or not.
    std::set<std::string> m_credited;
    subscriptions m_subscriptions;
};

} // namespace mollarks
