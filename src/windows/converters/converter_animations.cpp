/*
 * Gives the animations of both converters the same sound through their shared base class.
 */
#include "windows/converters/converter_animations.h"

#include "framework/sound/sounder2.h"

namespace mollarks {

ENGINE_COMPONENT(create_power_crystals_animation);
ENGINE_COMPONENT(create_reality_crystals_animation);

const engine::audio_clip& converter_animation::sound() const
{
    return sounder2::instance->m_warp;
}

} // namespace mollarks
