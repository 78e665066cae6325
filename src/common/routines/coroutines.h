#pragma once

#include "engine/routine.h"

#include <vector>

// The handle of a routine started on the runner.
class coroutine {
public:
    coroutine() = default;
    explicit coroutine(engine::running_routine started) : m_coroutine(std::move(started)) {}

    void stop() const { m_coroutine.stop(); }
    bool is_running() const { return m_coroutine.is_running(); }

private:
    engine::running_routine m_coroutine;
};

// The process-wide runner, for flows that must outlive the object that starts them.
class coroutines {
public:
    static coroutines& instance();

    void create() const;

    // The routine runs at once, up to its first wait.
    coroutine execute(routine body) const;
    std::vector<coroutine> execute(std::vector<routine> bodies) const;
    routine wait_all(std::vector<routine> bodies) const;
};

// Short for `coroutines::instance().execute(...)`.
inline coroutine execute(routine body)
{
    return coroutines::instance().execute(std::move(body));
}
