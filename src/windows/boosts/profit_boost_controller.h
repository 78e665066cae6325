#pragma once

#include "windows/boosts/boost_popup.h"

namespace mollarks {

// The ad-fed profit boost: every ad adds hours, up to a cap. It is offered while `use_new_profit_boost` is on.
class profit_boost_controller : public boost_popup {
public:
    using boost_popup::boost_popup;

    // `on_ready` learns whether the ad paid.
    static void watch_add(std::function<void(bool)> on_ready);

    // Stores the added time before its first wait.
    static routine add_profit_boost();

    // In seconds
    static std::int64_t time_remain();
    static std::int64_t max_adding_period();
    static std::int64_t total_max_duration();
    static std::int64_t period_to_add();

    static float get_progress();

private:
    void update() const override;
    void bind_buttons() override;

    const engine::button m_show_ad_button = child("m_show_ad_button");
    const engine::label m_button_text = child("m_button_text");
    const engine::label m_timer = child("m_timer");
    const engine::image m_progress_current = child("m_progress_current");
    const engine::image m_progress_next = child("m_progress_next");
};

} // namespace mollarks
