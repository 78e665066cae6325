#pragma once

#include "core/save/common_save_data.h"
#include "windows/boosts/boost_popup.h"
#include "windows/boosts/timed_boost.h"

namespace mollarks {

// A `BoostForCrystalsPopup`: a timed boost without ads, free once in a while and otherwise paid with coins.
class boost_for_crystals_popup : public boost_popup {
public:
    using boost_popup::boost_popup;

protected:
    struct terms {
        timed_boost boost;
        std::int64_t common_save_data::* free_time;
        std::int64_t config::* free_wait_hours;
        std::int64_t config::* price;
        void (*boost_action)();
        const char* event;
        const char* free_event;
        const char* offer;
        const char* promise;
        const char* effect;
    };

    // The terms outlive the popup, as its crediting must.
    virtual const terms& get_terms() const = 0;
    virtual bool is_on_offer() const { return true; }

private:
    void update() const override;
    void bind_buttons() override;
    bool is_silent() const override { return true; }

    const engine::button m_free_boost_button = child("m_free_boost_button");
    const engine::button m_use_crystals_button = child("m_use_crystals_button");
    const engine::node m_timer_holder = child("m_timer_holder");
    const engine::label m_timer = child("m_timer");
    const engine::label m_crystals_price = child("m_crystals_price");
    const engine::label m_free_remaining = child("m_free_remaining");
    const engine::label m_desc = child("m_desc");
    const engine::label m_desc2 = child("m_desc2");
};

} // namespace mollarks
