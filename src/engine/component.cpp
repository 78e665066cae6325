/*
 * Ties routines to the activity of the object that started them, through a list of their handles.
 */
#include "engine/component.h"

namespace engine {

running_routine component::start_routine(routine body)
{
    if (!m_self.is_active())
        return {};
    // Ended routines are dropped at each start, which keeps the list from growing for ever.
    std::erase_if(m_routines, [](const running_routine& started) { return !started.is_running(); });
    const running_routine started = engine::start_routine(std::move(body));
    m_routines.push_back(started);

    // Its first step may already have deactivated this object.
    if (!m_self.is_active())
        stop_routines();
    return started;
}

void component::stop_routines()
{
    // The list is emptied before the first stop, so a change to it meanwhile cannot upset this
    // loop.
    for (const running_routine& started : std::exchange(m_routines, {}))
        started.stop();
}

} // namespace engine
