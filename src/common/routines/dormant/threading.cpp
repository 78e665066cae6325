/*
 * Runs tasks either directly in `add` or on one thread each in `wait`, where they first raise
 * their own priority.
 */
#include "common/routines/dormant/threading.h"

#include "engine/guarded.h"

#include <pthread.h>

#include <thread>
#include <utility>

namespace threading {
namespace {

// The highest that the thread's scheduling policy allows.
void raise_own_priority()
{
    int policy = 0;
    sched_param current{};
    if (pthread_getschedparam(pthread_self(), &policy, &current) == 0)
        pthread_setschedprio(pthread_self(), sched_get_priority_max(policy));
}

} // namespace

void tasks::add(std::shared_ptr<task> work)
{
    if (m_async)
        m_waiting.push_back(std::move(work));
    else
        work->execute();
}

void tasks::wait()
{
    // Leaving this scope joins them.
    std::vector<std::jthread> threads;
    // Emptying the list first means that a second `wait` does not run the same tasks again.
    for (const std::shared_ptr<task>& work : std::exchange(m_waiting, {})) {
        threads.emplace_back([work] {
            raise_own_priority();
            // An exception that left the thread's function would end the process. Without threads
            // it reaches the caller of `add` instead.
            engine::guarded("a task", [&] { work->execute(); });
        });
    }
}

} // namespace threading
