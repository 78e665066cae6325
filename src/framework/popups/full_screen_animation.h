#pragma once

#include "engine/audio.h"
#include "framework/popups/window_controller.h"

namespace mollarks {

// A `FullScreenAnimation`: a short moment with a sound of its own, during which the screen takes no taps.
class full_screen_animation : public window_controller {
public:
    using window_controller::window_controller;

    // Ends when the animation is hidden again.
    routine show_and_wait();

private:
    virtual const engine::audio_clip& sound() const = 0;

    const engine::animator m_animator = child("m_animator");
};

} // namespace mollarks
