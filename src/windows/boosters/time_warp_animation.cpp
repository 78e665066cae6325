/*
 * Supplies the warp sound to the full-screen animation, looked up at each call.
 */
#include "windows/boosters/time_warp_animation.h"

#include "framework/sound/sounder2.h"

namespace mollarks {

ENGINE_COMPONENT(time_warp_animation);

const engine::audio_clip& time_warp_animation::sound() const
{
    return sounder2::instance->m_warp;
}

} // namespace mollarks
