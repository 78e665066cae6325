/*
 * Shows the toast at once and leaves its hiding to a routine that waits five seconds.
 */
#include "windows/info/energy_level_notification.h"

namespace mollarks {

namespace {

constexpr double showing_seconds = 5;

} // namespace

ENGINE_COMPONENT(energy_level_notification);

void energy_level_notification::show(const std::string& message)
{
    self().set_active(true);
    m_message.set_text(message);
    m_holder.set_active(true);
    // Timers already running are not stopped: a message shown 3 seconds after another is hidden 2
    // seconds later, by the first timer.
    start_routine(hide_impl());
}

routine energy_level_notification::hide_impl()
{
    co_await seconds(showing_seconds);
    m_holder.set_active(false);
}

} // namespace mollarks
