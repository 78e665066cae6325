/*
 * Hands routines to the engine and wraps what it returns in handles, through one runner created at
 * first use. Waiting for several starts them all first, then watches their handles.
 */
#include "common/routines/coroutines.h"

#include "engine/log.h"

#include <algorithm>

coroutines& coroutines::instance()
{
    static coroutines runner;
    return runner;
}

void coroutines::create() const
{
    engine::log::info("coroutine");
}

coroutine coroutines::execute(routine body) const
{
    return coroutine(engine::start_routine(std::move(body)));
}

std::vector<coroutine> coroutines::execute(std::vector<routine> bodies) const
{
    std::vector<coroutine> started;
    started.reserve(bodies.size());
    for (routine& body : bodies)
        started.push_back(execute(std::move(body)));
    return started;
}

routine coroutines::wait_all(std::vector<routine> bodies) const
{
    // The list stays in this routine's frame during the wait, so the condition can refer to it.
    const std::vector<coroutine> started = execute(std::move(bodies));
    co_await until([&started] { return std::ranges::none_of(started, &coroutine::is_running); });
}
