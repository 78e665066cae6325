/*
 * Starts a fade and waits as long as it lasts, so whoever awaits the routine resumes at its end.
 */
#include "framework/widgets/dormant/image_fader_controller.h"

#include "engine/tween.h"

namespace mollarks {

ENGINE_COMPONENT(image_fader_controller);

routine image_fader_controller::fade_to(float alpha)
{
    constexpr double duration = 0.5;
    engine::tween::fade(self(), alpha, duration);
    co_await seconds(duration);
}

} // namespace mollarks
