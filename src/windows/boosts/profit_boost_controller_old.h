#pragma once

#include "windows/boosts/allowance_boost_popup.h"

namespace mollarks {

// Doubles the profit for an ad or for coins. The main screen offers it while `use_new_profit_boost` is off.
class profit_boost_controller_old : public allowance_boost_popup {
public:
    using allowance_boost_popup::allowance_boost_popup;

private:
    void update() const override;
    void bind_buttons() override;

    const engine::node m_timer_holder = child("m_timer_holder");
    const engine::button m_use_crystals_button = child("m_use_crystals_button");
    const engine::label m_crystals_value = child("m_crystals_value");
};

} // namespace mollarks
