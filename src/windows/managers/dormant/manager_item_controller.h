#pragma once

#include "engine/ui.h"

namespace mollarks {

// The items of a manager's row whose price is a mantissa and a power of ten.
class manager_item_controller : public engine::component {
public:
    using component::component;

    const engine::button m_buy_button = child("m_buy_button");
    const engine::label m_price = child("m_price");
    const engine::label m_price_power = child("m_price_power");
    const engine::label m_description = child("m_description");
    const engine::label m_manager_name = child("m_manager_name");
    const engine::image m_icon = child("m_icon");
};

} // namespace mollarks
