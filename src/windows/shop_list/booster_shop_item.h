#pragma once

#include "engine/ui.h"
#include "framework/text/sprite_in_text.h"

#include <cstdint>

namespace mollarks {

// A `BoosterRow`: something that is sold for coins.
class booster_shop_item : public engine::component {
public:
    using component::component;

    const engine::button m_buy_button = child("m_buy_button");

protected:
    void show_price(int price);
    // A price beyond the purse shows as not yet; the button still takes the tap, which leads to more coins.
    void on_update() override;

    const engine::label m_amount_text = child("m_amount_text");
    const engine::label m_small_amount_text = child("m_small_amount_text");
    const engine::label m_desc_text = child("m_desc_text");
    const engine::label m_price_text = child("m_price_text");

private:
    std::int64_t m_price = 0;
};

} // namespace mollarks
