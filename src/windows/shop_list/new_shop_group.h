#pragma once

#include "common/reactive/subscriptions.h"
#include "engine/ui.h"

namespace mollarks {

// One section of a shop list: a line of product tiles, or rows of things sold for coins.
class new_shop_group : public engine::component {
public:
    enum class item_type { crystal };

    using component::component;

    void add_item(subscriptions& group, const std::string& product_id, item_type type, std::string_view product_sprite,
                  bool best_value, bool popular, std::function<void(const std::string&)> on_buy) const;
    void add_time_warp_item(subscriptions& group, int days, int price, std::function<void()> on_buy) const;
    void add_multiplier_item(subscriptions& group, int multiplier, int price, std::function<void()> on_buy) const;

    // What an amount was before it grew by that percentage.
    static std::int64_t get_old_amount(std::int64_t current, std::int64_t value_increased_percentage);

private:
    const engine::prefab m_item = child("m_item");
    const engine::prefab m_time_warp_item = child("m_time_warp_item");
    const engine::prefab m_multiplier_shop_item = child("m_multiplier_shop_item");
};

} // namespace mollarks
