#pragma once

#include "core/main_screen/sliding_window.h"

namespace mollarks {

class number_line_ui_controller;

// The sliding window that shows what a time travel would give, and runs the travel.
class dark_energy_controller : public sliding_window {
public:
    using sliding_window::sliding_window;

    routine show() override;

    // Does nothing while a travel is under way.
    routine hide() override;

    static bool can_reset();

    // -1 when the animator has no such clip.
    static float get_clip_lenth(const engine::animator& animator, std::string_view name);

private:
    // What the player has chosen for one travel.
    struct travel {
        double amount = 0;
        double additional = 0;
        std::int64_t cost = 0;
        bool keep_progress = false;
    };

    void on_update() override { update(); }
    void update() const;
    void bind_inputs();

    routine reset();
    routine offer_ad_bonus();
    void arrive() const;
    void set_travelling(bool travelling);

    const engine::button m_reset_button = child("m_reset_button");
    const engine::button m_main_character_button = child("m_main_character_button");
    const engine::ref<number_line_ui_controller> m_dark_energy_result2 = child("m_dark_energy_result2");
    const engine::label m_desc = child("m_desc");
    const engine::label m_percentage = child("m_percentage");
    const engine::node m_try_later = child("m_try_later");
    travel m_travel;
    bool m_travelling = false;
};

} // namespace mollarks
