#pragma once

#include "common/reactive/subscriptions.h"

// Events that reach every subscriber at once, in the order of subscribing. Nothing is kept.
template <class T>
class stream {
public:
    void send(const T& data) const { m_event.send(data); }

    void subscribe(subscriptions& group, std::function<void(const T&)> action) const
    {
        group.add(m_event.make_link(std::move(action)));
    }

    void subscribe(subscriptions& group, std::function<void()> action) const
    {
        group.add(m_event.make_link([action = std::move(action)](const T&) { action(); }));
    }

    std::size_t subscriber_count() const { return m_event.handler_count(); }

private:
    engine::signal<const T&> m_event;
};

// A signal without payload.
class empty_stream : public stream<int> {
public:
    void send() const { stream::send(0); }
};
