/*
 * Shows a popup whose retry button is deaf during a countdown. The base show() calls subscribe(),
 * which starts count_down(), and a tap after that reaches the virtual retry().
 */
#include "framework/dialogs/dormant/connection_lost.h"

#include "common/localization/localization.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "framework/sound/sounder.h"

namespace mollarks {

ENGINE_COMPONENT(connection_lost);
ENGINE_COMPONENT(connection_lost_2);

routine connection_lost::show(std::function<void()> on_shown)
{
    // Set before the base show() reads it, so that the close button and the background stay
    // unbound.
    m_self_exit = false;
    sounder::instance->play_popup_ribbon_show();
    co_await popup_controller::show(std::move(on_shown));
}

void connection_lost::subscribe()
{
    bind_with_old_click(m_retry_button, [this] { retry(); });
    start_routine(count_down());
}

routine connection_lost::count_down()
{
    // Must follow the binding in subscribe(): the paused group ignores taps until start() below.
    m_subscriptions.pause();
    show_color(counting_color);
    for (double left = m_num_seconds_to_retry; left > 0; left -= engine::clock::delta_time()) {
        // Truncating and adding one makes a started second count in full: 0.4 left shows 1, never
        // 0.
        m_retry_label.set_text(std::to_string(static_cast<int>(left) + 1));
        co_await next_frame();
    }
    m_retry_label.set_text(localization::localize("RETRY"));
    show_color(retry_color);
    m_subscriptions.start();
}

void connection_lost_2::retry()
{
    // Only the base retry() sends the closing signal, so without a network the popup stays up.
    if (engine::device::is_network_reachable())
        connection_lost::retry();
    else
        start_routine(count_down());
}

void connection_lost_2::show_color(engine::color value) const
{
    constexpr float darker = 0.3f;
    connection_lost::show_color(value);
    engine::image(m_retry_button).set_color({value.r * darker, value.g * darker, value.b * darker, value.a});
}

} // namespace mollarks
