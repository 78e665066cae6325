#pragma once

#include <memory>
#include <vector>

namespace threading {

// A unit of work.
class task {
public:
    virtual ~task() = default;
    virtual void execute() = 0;
};

// Runs each task as it is added or, when asynchronous, all of them side by side in `wait`.
class tasks {
public:
    explicit tasks(bool async) : m_async(async) {}

    void add(std::shared_ptr<task> work);

    // Gives every added task a thread and returns when all have ended. A task that fails is logged.
    void wait();

private:
    bool m_async;
    std::vector<std::shared_ptr<task>> m_waiting;
};

} // namespace threading
