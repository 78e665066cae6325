#pragma once

#include "framework/popups/window_controller.h"

#include <optional>

namespace mollarks {

class number_line_ui_controller;

// Greets a returning player with what was earned meanwhile, and offers more of it for an ad or for coins.
class after_offline_controller : public window_controller {
public:
    using window_controller::window_controller;

    // A further absence stops this routine and starts it anew, with the sum of both absences.
    routine show_and_wait();
    routine hide() { return close(); }

private:
    enum class choice { carry_on, ad, mind_crystals };

    void on_update() override { update(); }
    void update() const;
    void bind_buttons();
    void bind_choice(const engine::button& button, std::function<void()> action);
    routine offer_for_crystals();

    const engine::button m_continue_button = child("m_continue_button");
    const engine::button m_watch_button = child("m_watch_button");
    const engine::button m_use_crystals_button = child("m_use_crystals_button");
    const engine::ref<number_line_ui_controller> m_energy2 = child("m_energy2");
    const engine::label m_time_offline = child("m_time_offline");
    const engine::label m_available_ads = child("m_available_ads");
    const engine::label m_watch_text = child("m_watch_text");
    const engine::label m_crystals_text = child("m_crystals_text");

    subscriptions m_ad_subscriptions;
    std::optional<choice> m_choice;
};

} // namespace mollarks
