#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// What all boost popups share: they follow the save record in every frame and stay open until the player closes them.
class boost_popup : public window_controller {
public:
    using window_controller::window_controller;

    // Ends once the popup is open.
    routine show();
    routine hide();

protected:
    virtual void update() const = 0;
    virtual void bind_buttons() = 0;
    virtual bool is_silent() const { return false; }

    void bind_button(const engine::button& button, subscriptions& group, std::function<void()> action) const;

    // Pauses the group while the ad runs. `reward` is called even if the popup is gone by then.
    static void watch_ad(subscriptions& group, std::function<void()> reward);
    static bool can_watch_ad();

    // Closes the popup when the coin shop has to open. `reward` is called in the frame in which the price is taken.
    void pay_with_coins(std::int64_t price, std::function<void()> reward);

    // The clock stands still during an ad, so a boost that started by it is that much short. This syncs the clock and
    // then calls `make_up`, unless the player has left the world meanwhile.
    static routine catch_up_with_clock(std::function<void()> make_up);

    // How much of a bar `part` fills, from 0 to 1.
    static float share(std::int64_t part, std::int64_t whole);

    subscriptions m_ad_subscriptions;

private:
    void on_update() override { update(); }
};

} // namespace mollarks
