/*
 * Supplies the base animation with its sound, as a reference to the clip held by sounder2.
 */
#include "windows/time_travel/time_travel_animation.h"

#include "framework/sound/sounder2.h"

namespace mollarks {

ENGINE_COMPONENT(time_travel_animation);

const engine::audio_clip& time_travel_animation::sound() const
{
    return sounder2::instance->m_time_travel;
}

} // namespace mollarks
