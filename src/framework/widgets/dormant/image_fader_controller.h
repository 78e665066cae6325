#pragma once

#include "engine/ui.h"

namespace mollarks {

// Fades its picture in and out.
class image_fader_controller : public engine::component {
public:
    using component::component;

    routine show() { return fade_to(1); }
    routine hide() { return fade_to(0); }

private:
    routine fade_to(float alpha);
};

} // namespace mollarks
