/*
 * Keeps procedures and steps them when the owner calls `tick`; the steps defined here only log and
 * tell whether more follows.
 */
#include "common/routines/dormant/own_coroutines.h"

#include "engine/log.h"

bool own_coroutines::coroutine::move_next()
{
    engine::log::info("coroutine: step");
    return true;
}

void own_coroutines::coroutine::reset()
{
    engine::log::info("coroutine: reset");
}

bool own_coroutines::wait::move_next()
{
    engine::log::info("wait: step");
    return false;
}

void own_coroutines::wait::reset()
{
    engine::log::info("wait: reset");
}

void own_coroutines::execute(std::unique_ptr<coroutine> procedure)
{
    m_coroutines.push_back(std::move(procedure));
}

// A procedure added by a step waits for the next tick, as the count is taken beforehand.
void own_coroutines::tick()
{
    // By index, because a step may add to the list.
    for (std::size_t i = 0, count = m_coroutines.size(); i < count; ++i)
        m_coroutines[i]->move_next();
}
