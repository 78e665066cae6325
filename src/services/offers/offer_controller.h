#pragma once

#include "framework/popups/dismissible_window.h"
#include "services/store/purchase_item.h"

namespace mollarks {

// A popup that sells one pack for a limited time. It closes with the store's answer, whatever that is.
class offer_controller : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

protected:
    // Keeps the flag set while the popup is open. An id without a pack is logged and opens nothing.
    routine offer_and_wait(std::string product_id, bool* block_renew);

    // Fills in the discount and whatever else tells this offer from the other.
    virtual void show_terms(const purchase_item& item) const = 0;
    virtual std::int64_t end_time() const = 0;

    const engine::label m_discount_percentage = child("m_discount_percentage");
    const engine::label m_available = child("m_available");

private:
    void prepare() override;
    void on_update() override { show_time_remaining(); }

    void show_crystals(std::int64_t amount) const;
    void show_multiplier(std::int64_t multiplier) const;
    void show_time_warp(std::int64_t days) const;
    void show_time_remaining() const;
    void on_buy_product(const std::string& product_id, std::function<void(bool)> ready);

    const engine::label m_crystals_amount = child("m_crystals_amount");
    const engine::image m_crystals_icon = child("m_crystals_icon");
    const engine::label m_multiplier_title = child("m_multiplier_title");
    const engine::label m_multiplier_small = child("m_multiplier_small");
    const engine::label m_multiplier_desc = child("m_multiplier_desc");
    const engine::label m_time_warp_title = child("m_time_warp_title");
    const engine::label m_time_warp_small = child("m_time_warp_small");
    const engine::label m_time_warp_desc = child("m_time_warp_desc");
    const engine::label m_time_remain = child("m_time_remain");
    const engine::label m_price = child("m_price");
    const engine::button m_buy_button = child("m_buy_button");

    purchase_item m_item;
    subscriptions m_buy_subscriptions;
};

} // namespace mollarks
