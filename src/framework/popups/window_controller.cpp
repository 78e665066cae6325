/*
 * Takes a window through showing and hiding with one animation at a time. Both directions share
 * `m_open` and `m_animation`, and each one stops the running animation before it starts its own.
 * Background taps are held in `m_subscriptions`, which `close` cancels.
 */
#include "framework/popups/window_controller.h"

#include "engine/input.h"
#include "framework/context/context.h"
#include "framework/popups/popup_animation.h"
#include "framework/popups/window_animators.h"
#include "framework/sound/sounder2.h"

namespace mollarks {

routine window_controller::appear()
{
    // The second half of a double tap on the opener must neither close the window nor press one of its buttons.
    engine::input::ignore_double_tap(double_tap_seconds);

    m_open = true;
    // Stopping first keeps a hide still in progress from reaching its `set_active(false)` after
    // the window is activated here.
    m_animation.stop();
    self().set_active(true);
    m_animation = start_routine(animate(true));
    // The lambda holds its own copy, so replacing the member later does not make this wait for
    // another animation.
    co_await until([animation = m_animation] { return !animation.is_running(); });
}

routine window_controller::disappear()
{
    // A repeated call finds the flag already false and just waits for the current animation.
    if (std::exchange(m_open, false)) {
        m_animation.stop();
        m_animation = start_routine(animate_and_deactivate());
    }
    co_await until([animation = m_animation] { return !animation.is_running(); });
}

routine window_controller::close()
{
    // This comes before the hide, so a tap on the background during the animation no longer runs
    // its action.
    m_subscriptions.cancel();
    co_await disappear();
}

routine window_controller::animate(bool appearing)
{
    const std::string motion = self().string("motion");
    const bool slides = motion == "slide";
    if (appearing && !slides)
        self().bring_to_front();

    if (motion == "tween")
        return appearing ? popup_animation::show(m_background, m_window)
                         : popup_animation::hide(m_background, m_window);
    // Any `motion` other than "tween" or "slide" uses `window_animators`. Raising was settled
    // above, hence the `false`.
    return (slides ? window_slide_animators : window_animators)
        .popup(self(), m_window, m_background, appearing, {}, m_background->m_maximum_fade, false);
}

routine window_controller::animate_and_deactivate()
{
    co_await animate(false);
    self().set_active(false);
}

void window_controller::bind_close(std::function<void()> action)
{
    bind_with_click(m_close_button, action);
    bind_background(std::move(action));
}

void window_controller::bind_background(std::function<void()> action)
{
    m_background->subscribe(m_subscriptions, std::move(action));
}

void window_controller::bind_close_with_click(std::function<void()> action)
{
    bind_with_click(m_close_button, action);
    bind_background([action = std::move(action)] {
        sounder2::instance->play_button_click();
        action();
    });
}

routine window_controller::show_until_tapped()
{
    co_await appear();
    co_await context::current().m_events.wait<events::end_touch_event>();
    co_await disappear();
}

} // namespace mollarks
