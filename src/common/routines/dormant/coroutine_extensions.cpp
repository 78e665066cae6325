/*
 * Starts several routines on a component and waits for them one after another.
 */
#include "common/routines/dormant/coroutine_extensions.h"

namespace coroutine_extensions {
namespace {

routine wait_for_each(std::vector<engine::running_routine> started)
{
    for (const engine::running_routine& one : started)
        co_await until([&one] { return !one.is_running(); });
}

} // namespace

// Not a routine itself, so the bodies start during the call, even before anyone awaits the result.
routine wait_all(engine::component& host, std::vector<routine> bodies)
{
    std::vector<engine::running_routine> started;
    for (routine& body : bodies)
        started.push_back(host.start_routine(std::move(body)));
    return wait_for_each(std::move(started));
}

} // namespace coroutine_extensions
