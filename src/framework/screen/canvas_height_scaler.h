#pragma once

#include "engine/screen.h"
#include "engine/ui.h"

namespace mollarks {

// Makes the canvas taller on screens taller than 16:9, so that its full width always fits.
class canvas_height_scaler : public engine::component {
public:
    using component::component;

    static constexpr float target_aspect = 16.0f / 9;

    // 1 on screens up to the target aspect.
    static float growth();

private:
    void on_created() override { on_update(); }
    void on_update() override { engine::screen::set_reference_height(initial_resolution.y * growth()); }

    static constexpr engine::vector2 initial_resolution = engine::screen::design_resolution;
};

} // namespace mollarks
