#pragma once

#include "engine/button.h"

#include <functional>
#include <string>

namespace mollarks {

// What one row of the upgrades or the managers window sells.
struct offer {
    int id = 0; // tells it from the other offers of its list
    std::string name;
    std::string description;
    std::string icon;
    double price = 0;
    bool is_dark_energy = false;
    int disaster_index = -1;
    // How long its row, already hidden, outlives the offer.
    double linger_seconds = 0;
    std::function<void()> buy = {};
    std::function<void(const engine::button& buy_button)> on_row_made = {};
};

} // namespace mollarks
