#pragma once

#include "common/reactive/stream.h"
#include "engine/geometry.h"

#include <memory>
#include <vector>

namespace mollarks {

// Collects a frame's touch events and delivers them together, after all of the frame's updates.
class events {
public:
    struct event_base {
        virtual ~event_base() = default;
    };

    // Where the first finger is, in screen pixels.
    struct touch_event : event_base {
        explicit touch_event(engine::vector2 at) : position(at) {}
        engine::vector2 position;
    };

    struct begin_touch_event : touch_event {
        using touch_event::touch_event;
    };

    struct end_touch_event : touch_event {
        using touch_event::touch_event;
    };

    // Sent in every frame of a touch, its first and last included.
    struct touching_event : touch_event {
        using touch_event::touch_event;
    };

    template <std::derived_from<event_base> Event>
    void add_event(Event event)
    {
        m_events.push_back(std::make_unique<Event>(std::move(event)));
    }

    void late_update();

    // Ends once an event of this type has been delivered after the call.
    template <std::derived_from<event_base> Event>
    until wait() const
    {
        return wait_for([](const event_base& event) { return dynamic_cast<const Event*>(&event) != nullptr; });
    }

    stream<event_base> on_event;

private:
    until wait_for(bool (*matches)(const event_base&)) const;

    std::vector<std::unique_ptr<event_base>> m_events;
};

} // namespace mollarks
