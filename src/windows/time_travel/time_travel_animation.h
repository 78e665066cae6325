#pragma once

#include "framework/popups/full_screen_animation.h"

namespace mollarks {

// The moment in which the time machine takes off.
class time_travel_animation : public full_screen_animation {
public:
    using full_screen_animation::full_screen_animation;

private:
    const engine::audio_clip& sound() const override;
};

} // namespace mollarks
