/*
 * Makes a new fence from its prefab on each call, under the screen-space holder.
 */
#include "framework/popups/popups_factory.h"

namespace mollarks {

ENGINE_COMPONENT(popups_factory);

engine::ref<fence_controller> popups_factory::create_fence_controller() const
{
    return engine::instantiate("prefabs/ui/fence_controller", m_screen_space_popups_holder);
}

} // namespace mollarks
