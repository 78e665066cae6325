/*
 * Holds the list of reminders: gather signals the subscribers, who add theirs through push, and
 * clear empties the list.
 */
#include "services/analytics/notifications.h"

#include "core/game.h"
#include "framework/log/debug.h"

namespace mollarks {

notifications& notifications::instance()
{
    static notifications facade;
    return facade;
}

routine notifications::initialize()
{
    co_await next_frame();
}

void notifications::gather() const
{
    on_gather.send();
}

void notifications::clear()
{
    debug::log("NOTIFICATIONS CLEAR");
    m_reminders.clear();
}

void notifications::on_enabled_or_disabled()
{
    // Cleared first, so that gathering again does not double the reminders. When notifications are
    // off, the list stays empty.
    clear();
    if (game::system().notifications.data())
        gather();
}

void notifications::push(engine::ticks delay, std::string body, std::string title)
{
    m_reminders.push_back({delay, std::move(body), std::move(title), m_android_channel_id});
}

} // namespace mollarks
