#pragma once

#include "engine/ui.h"

namespace mollarks {

// Stretches its item sideways by the screen's height over its width.
class full_screen_sprite_helper : public engine::component {
public:
    using component::component;

private:
    void on_created() override;
};

// Sizes a background picture so that it keeps its proportions on screens from 4:3 to 2.17:1.
class full_screen_sprite_helper_2 : public engine::component {
public:
    explicit full_screen_sprite_helper_2(engine::node picture, float ratio = 1.622821f)
        : component(std::move(picture)), image_ratio(ratio)
    {}

    void calc() const;

private:
    void on_started() override { calc(); }

    static constexpr float max_ratio = 2.17f;
    static constexpr float min_ratio = 4.0f / 3;
    static constexpr float base_ratio = 16.0f / 9;
    const float image_ratio;
};

// The same for a slightly taller picture.
class full_screen_sprite_helper_3 : public full_screen_sprite_helper_2 {
public:
    explicit full_screen_sprite_helper_3(engine::node picture)
        : full_screen_sprite_helper_2(std::move(picture), 1.6234641f)
    {}
};

} // namespace mollarks
