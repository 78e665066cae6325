#pragma once

#include "windows/shop_list/booster_shop_item.h"

namespace mollarks {

// The row of a time warp. While the player owns free warps of its length, it shows how many.
class time_warp_shop_item : public booster_shop_item {
public:
    using booster_shop_item::booster_shop_item;

    void fill(int days, int price);

private:
    void on_update() override
    {
        booster_shop_item::on_update();
        show_free_warps();
    }
    void show_free_warps() const;

    const engine::label m_free_count_text = child("m_free_count_text");
    const engine::node m_free_use_holder = child("m_free_use_holder");
    const engine::node m_free_panel_holder = child("m_free_panel_holder");
    int m_days = 0;
};

} // namespace mollarks
