#pragma once

#include "common/reactive/stream.h"
#include "engine/pending.h"

// Waits for the next event of a stream, and hands it to an action as it is sent.
template <class T>
class wait_stream : public engine::wait_instruction {
public:
    wait_stream(const stream<T>& source, std::function<void(const T&)> action)
    {
        source.subscribe(m_subscriptions,
                         m_subscriptions.while_alive([this, action = std::move(action)](const T& data) {
                             m_subscriptions.cancel();
                             m_keep_waiting = false;
                             // Last, because the action may end the routine that holds this wait.
                             action(data);
                         }));
    }

    bool keep_waiting() override { return m_keep_waiting; }

private:
    subscriptions m_subscriptions;
    bool m_keep_waiting = true;
};

// The same for a stream without payload.
class wait_empty_stream : public wait_stream<int> {
public:
    wait_empty_stream(const empty_stream& source, std::function<void()> action)
        : wait_stream(source, [action = std::move(action)](int) { action(); })
    {}
};

// Waits until a task has its result.
template <class T>
class yield_task : public engine::wait_instruction {
public:
    explicit yield_task(engine::pending<T> task) : m_task(std::move(task)) {}

    const engine::pending<T>& Task() const { return m_task; }
    bool keep_waiting() override { return !m_task.is_done(); }

private:
    engine::pending<T> m_task;
};
