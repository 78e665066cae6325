#include "framework/context/events.h"

namespace mollarks {

void events::late_update()
{
    // Taken out first, so that a failing listener cannot have an event delivered twice.
    for (const auto& event : std::exchange(m_events, {}))
        on_event.send(*event);
}

until events::wait_for(bool (*matches)(const event_base&)) const
{
    struct listener {
        subscriptions group;
        bool ready = false;
    };

    // Only the wait owns the listener, so a routine that is stopped leaves nothing on the bus.
    const auto owned = std::make_shared<listener>();
    on_event.subscribe(owned->group, [matches, weak = std::weak_ptr(owned)](const event_base& event) {
        if (const auto waiting = weak.lock(); waiting && matches(event)) {
            waiting->ready = true;
            waiting->group.cancel();
        }
    });
    return until([owned] { return owned->ready; });
}

} // namespace mollarks
