#pragma once

#include <functional>
#include <utility>

// A connection that can be switched off and on again. It is live from its creation and lets go when destroyed.
class subscription {
public:
    subscription(std::function<void()> on_start, std::function<void()> on_stop)
        : m_on_start(std::move(on_start)), m_on_stop(std::move(on_stop))
    {
        start();
    }

    subscription(subscription&& other) noexcept
        : m_on_start(std::move(other.m_on_start)),
          m_on_stop(std::move(other.m_on_stop)),
          m_started(std::exchange(other.m_started, false))
    {}

    ~subscription() { stop(); }

    void start() { change_to(true, m_on_start); }
    void stop() { change_to(false, m_on_stop); }

private:
    void change_to(bool started, const std::function<void()>& action)
    {
        if (m_started == started)
            return;
        if (action)
            action();
        m_started = started;
    }

    std::function<void()> m_on_start;
    std::function<void()> m_on_stop;
    bool m_started = false;
};
