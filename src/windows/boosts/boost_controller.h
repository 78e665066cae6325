#pragma once

#include "windows/boosts/allowance_boost_popup.h"

namespace mollarks {

// Doubles the speed of all disasters for an ad.
class boost_controller : public allowance_boost_popup {
public:
    using allowance_boost_popup::allowance_boost_popup;

private:
    void update() const override;
    void bind_buttons() override;
    bool is_silent() const override { return true; }

    const engine::node m_time_holder = child("m_time_holder");
};

} // namespace mollarks
