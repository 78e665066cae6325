#pragma once

#include "framework/popups/dismissible_window.h"

namespace mollarks {

// Congratulates the player on a completed world, and offers coins for starting it over.
class game_over_controller : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

    static void ask_and_reset_game(std::function<void()> on_reset, std::function<void()> on_not_reset);

private:
    void prepare() override;
    void on_reset_button();

    const engine::label m_final_text = child("m_final_text");
    const engine::label m_crystal_reward = child("m_crystal_reward");
    const engine::button m_reset_button = child("m_reset_button");
    subscriptions m_button_subscriptions;
};

} // namespace mollarks
