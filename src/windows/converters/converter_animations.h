#pragma once

#include "framework/popups/full_screen_animation.h"

namespace mollarks {

// The moment in which a converter does its work.
class converter_animation : public full_screen_animation {
public:
    using full_screen_animation::full_screen_animation;

private:
    const engine::audio_clip& sound() const override;
};

class create_power_crystals_animation : public converter_animation {
public:
    using converter_animation::converter_animation;
};

class create_reality_crystals_animation : public converter_animation {
public:
    using converter_animation::converter_animation;
};

} // namespace mollarks
