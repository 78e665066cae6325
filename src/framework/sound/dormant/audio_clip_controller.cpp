/*
 * Needs only the component macro, as the class is all data.
 */
#include "framework/sound/dormant/audio_clip_controller.h"

namespace mollarks {

ENGINE_COMPONENT(audio_clip_controller);

} // namespace mollarks
