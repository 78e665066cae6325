#pragma once

#include "windows/boosts/dormant/boost_for_crystals_popup.h"

namespace mollarks {

// The speed boost for coins. It draws on the day's allowance, so it sells nothing once that is used up.
class speed_boost_for_crystals_controller : public boost_for_crystals_popup {
public:
    using boost_for_crystals_popup::boost_for_crystals_popup;

private:
    const terms& get_terms() const override;
    bool is_on_offer() const override;
};

} // namespace mollarks
