/*
 * Records itself in `instance` on creation and starts hidden, until show() activates and places
 * it.
 */
#include "framework/widgets/dormant/world_space_hand.h"

namespace mollarks {

ENGINE_COMPONENT(world_space_hand);

void world_space_hand::on_created()
{
    instance = self();
    hide();
}

void world_space_hand::show(engine::vector2 position) const
{
    self().set_active(true);
    self().set_position(position);
}

} // namespace mollarks
