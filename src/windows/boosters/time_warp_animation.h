#pragma once

#include "framework/popups/full_screen_animation.h"

namespace mollarks {

// The moment in which a warp's hours fly by.
class time_warp_animation : public full_screen_animation {
public:
    using full_screen_animation::full_screen_animation;

private:
    const engine::audio_clip& sound() const override;
};

} // namespace mollarks
