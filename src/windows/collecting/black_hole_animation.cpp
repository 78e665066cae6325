/*
 * Supplies the sound for the full-screen animation that add_energy waits for.
 */
#include "windows/collecting/black_hole_animation.h"

#include "framework/sound/sounder2.h"

namespace mollarks {

ENGINE_COMPONENT(black_hole_animation);

const engine::audio_clip& black_hole_animation::sound() const
{
    return sounder2::instance->m_black_hole;
}

} // namespace mollarks
