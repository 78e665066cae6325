#pragma once

#include "framework/popups/full_screen_animation.h"

namespace mollarks {

// The moment in which the black hole gives its energy back.
class black_hole_animation : public full_screen_animation {
public:
    using full_screen_animation::full_screen_animation;

private:
    const engine::audio_clip& sound() const override;
};

} // namespace mollarks
