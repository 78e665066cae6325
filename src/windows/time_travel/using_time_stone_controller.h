#pragma once

#include "windows/time_travel/mutagen_popup.h"

namespace mollarks {

// The last question before a time travel: start over, pay coins to keep the run, or stay.
class using_time_stone_controller : public mutagen_popup {
public:
    enum class result_type { none, close, use, use_and_keep_progress };

    using mutagen_popup::mutagen_popup;

    // It tests the balance and has the price confirmed, but takes no coins.
    routine show_and_wait(double energy, std::int64_t crystals_to_keep_progress,
                          std::function<void(result_type)> on_result);

private:
    void on_enabled() override { show_balance(); }
    void on_update() override { show_balance(); }

    void show_balance() const;

    const engine::button m_use_button = child("m_use_button");
    const engine::button m_use_crystals_button = child("m_use_crystals_button");
    const engine::button m_shop_button = child("m_shop_button");
    const engine::label m_crystals_to_use = child("m_crystals_to_use");
    const engine::label m_your_crystals = child("m_your_crystals");
    std::int64_t m_cost = 0;
};

} // namespace mollarks
