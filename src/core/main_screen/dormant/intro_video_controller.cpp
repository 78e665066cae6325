/*
 * Applies ENGINE_COMPONENT to intro_video_controller, which adds no behaviour to ui_block.
 */
#include "core/main_screen/dormant/intro_video_controller.h"

namespace mollarks {

ENGINE_COMPONENT(intro_video_controller);

} // namespace mollarks
