/*
 * Fits pictures to the screen's proportions, either by widening the item once on creation or by
 * sizing it from its parent in `calc`, which the third helper inherits.
 */
#include "framework/screen/dormant/full_screen_sprite_helper.h"

#include "engine/screen.h"

#include <algorithm>

namespace mollarks {

ENGINE_COMPONENT(full_screen_sprite_helper);
ENGINE_COMPONENT(full_screen_sprite_helper_2);
ENGINE_COMPONENT(full_screen_sprite_helper_3);

void full_screen_sprite_helper::on_created()
{
    const engine::vector2 pixels = engine::screen::size();
    self().set_size({self().size().x * pixels.y / pixels.x, self().size().y});
}

void full_screen_sprite_helper_2::calc() const
{
    const auto [width, height] = self().parent().size();
    const float ratio = std::clamp(height / width, min_ratio, max_ratio);
    // Tall parents are fitted by height, others by width. A ratio of 2 scales by 2.17 / 2 = 1.085.
    if (ratio > base_ratio) {
        self().set_size({height / image_ratio, height});
        self().set_scale(max_ratio / ratio);
    } else {
        self().set_size({width, width * image_ratio});
        self().set_scale(ratio / min_ratio);
    }
}

} // namespace mollarks
