#pragma once

#include "framework/popups/background_controller.h"

namespace mollarks {

// The skeleton of every window: a `Popup` or a `Sheet` that is made once, hidden, and then shown again and again.
// The template's `motion` chooses among `popup_animation`, `window_animators` and `window_slide_animators`.
class window_controller : public base_controller {
public:
    using base_controller::base_controller;

    // From the start of `appear` to the start of `disappear`.
    bool is_open() const { return m_open; }

protected:
    // Activates the window, brings a popup to the front and plays the show animation.
    routine appear();

    // Plays the hide animation and deactivates the window. An `appear` in between takes over.
    routine disappear();

    // Cancels the group, then disappears.
    routine close();

    // Binds `m_close_button`, with the click sound, and a tap on the background, without.
    void bind_close(std::function<void()> action);
    void bind_background(std::function<void()> action);

    // As `bind_close`, but the background clicks too.
    void bind_close_with_click(std::function<void()> action);

    // Appears, waits for the end of a touch anywhere on the screen, and disappears.
    routine show_until_tapped();

    const engine::node m_window = child("m_window");
    const engine::ref<background_controller> m_background = child("m_background");
    const engine::button m_close_button = self().find("m_close_button");

private:
    routine animate(bool appearing);
    routine animate_and_deactivate();

    engine::running_routine m_animation;
    bool m_open = false;
};

} // namespace mollarks
