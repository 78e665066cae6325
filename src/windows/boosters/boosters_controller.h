#pragma once

#include "core/main_screen/sliding_window.h"

namespace mollarks {

class shop_list;

// The boosters shop: time warps and permanent multipliers for coins, and coins for money.
class boosters_controller : public sliding_window {
public:
    using sliding_window::sliding_window;

    routine show() override;
    routine hide() override;

private:
    static routine on_buy_time_warp(int days, int price);
    static routine on_buy_multiplier(int multiplier, int price);

    routine build_list();
    routine add_time_warps();
    routine add_multipliers();

    const engine::ref<shop_list> m_list = child("m_list");
    const engine::node m_scroll = child("m_scroll");
    const engine::button m_crystals_multipliers_button = child("m_crystals_multipliers_button");
    engine::running_routine m_building;
};

} // namespace mollarks
