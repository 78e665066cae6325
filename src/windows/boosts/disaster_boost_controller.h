#pragma once

#include "windows/boosts/boost_popup.h"

namespace mollarks {

// Speeds up one disaster for an ad, by the multiplier and for the time that the simulation has drawn for it.
class disaster_boost_controller : public boost_popup {
public:
    using boost_popup::boost_popup;

    // Ends when the popup has closed.
    routine show_and_wait(int disaster_index);

    // Stores the boost before its first wait.
    static routine add_boost(int disaster_index, std::int64_t duration_in_sec);

private:
    void update() const override;
    void bind_buttons() override;

    const engine::button m_show_ad_button = child("m_show_ad_button");
    const engine::node m_show_ad_object = child("m_show_ad_object");
    const engine::node m_progress_bar_object = child("m_progress_bar_object");
    const engine::image m_progress_current = child("m_progress_current");
    const engine::label m_timer = child("m_timer");
    const engine::label m_desc = child("m_desc");
    const engine::label m_multiplier = child("m_multiplier");
    int m_disaster_index = 0;
};

} // namespace mollarks
