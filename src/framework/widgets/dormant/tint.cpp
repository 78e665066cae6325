/*
 * Fades a veil in and out, calling `on_ready`, if given, once the fade has ended.
 */
#include "framework/widgets/dormant/tint.h"

#include "engine/tween.h"

namespace mollarks {

ENGINE_COMPONENT(tint);

routine tint::show(double duration, std::function<void()> on_ready)
{
    self().set_active(true);
    co_await fade(0, 1, duration);
    if (on_ready)
        on_ready();
}

routine tint::hide(double duration, std::function<void()> on_ready)
{
    co_await fade(1, 0, duration);
    // Switched off only after the fade, or the veil would vanish at once.
    self().set_active(false);
    if (on_ready)
        on_ready();
}

routine tint::fade(float from, float to, double duration)
{
    self().bring_to_front();
    m_image.set_alpha(from);
    engine::tween::fade(m_image, to, duration);
    co_await seconds(duration);
}

} // namespace mollarks
