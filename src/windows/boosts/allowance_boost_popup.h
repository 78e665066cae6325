#pragma once

#include "windows/boosts/boost_popup.h"
#include "windows/boosts/timed_boost.h"

namespace mollarks {

// An `AllowanceBoostPopup`: a timed boost for an ad, of which the player has a few each day.
class allowance_boost_popup : public boost_popup {
public:
    using boost_popup::boost_popup;

protected:
    // `offer` is shown while the boost is not running, followed by the hours.
    void show_state(const timed_boost& boost, bool has_allowance, const char* offer) const;
    void bind_ad_button(std::function<void()> reward);

    const engine::label m_desc2 = child("m_desc2");

private:
    const engine::button m_show_ad_button = child("m_show_ad_button");
    const engine::label m_button_text = child("m_button_text");
    const engine::label m_desc = child("m_desc");
    const engine::label m_num_remain_text = child("m_num_remain_text");
    const engine::label m_timer = child("m_timer");
};

} // namespace mollarks
