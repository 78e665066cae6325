#pragma once

#include "windows/boosts/dormant/boost_for_crystals_popup.h"

namespace mollarks {

// The profit boost for coins.
class profit_boost_for_crystals_controller : public boost_for_crystals_popup {
public:
    using boost_for_crystals_popup::boost_for_crystals_popup;

private:
    const terms& get_terms() const override;
};

} // namespace mollarks
