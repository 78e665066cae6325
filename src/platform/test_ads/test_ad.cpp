/*
 * Counts watched seconds frame by frame, calls `on_reward` at the end and then stays up until the
 * close button destroys the screen.
 */
#include "platform/test_ads/test_ad.h"

#include "common/reactive/binders.h"
#include "engine/clock.h"

#include <fmt/core.h>

#include <cmath>

namespace platform {
namespace {

constexpr double length_in_seconds = 5;

} // namespace

ENGINE_COMPONENT(test_ad);

void test_ad::play(std::function<void()> on_reward)
{
    button_extensions::listen(m_close_button, [screen = self()] { screen.destroy(); });
    start_routine(count_down(std::move(on_reward)));
}

routine test_ad::count_down(std::function<void()> on_reward)
{
    for (double watched = 0; watched < length_in_seconds;) {
        // Rounding up keeps zero off the screen: with 4.2 of 5 seconds watched, 0.8 are left and
        // the label says 1.
        m_countdown.set_text(fmt::format("Reward in {}", std::ceil(length_in_seconds - watched)));
        m_progress.set_fill(watched / length_in_seconds);
        co_await next_frame();
        // Frames spent paused add nothing to the watched time.
        if (!m_paused)
            watched += engine::clock::delta_time();
    }

    m_countdown.set_text("Reward earned!");
    m_progress.set_fill(1);
    m_earned.set_active(true);
    on_reward();
}

} // namespace platform
