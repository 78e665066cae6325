#pragma once

#include <utility>

namespace engine {

// Undoes temporary state however a scope ends, also when the routine around it is stopped.
template <class Action>
class [[nodiscard]] scope_exit {
public:
    explicit scope_exit(Action action) : m_action(std::move(action)) {}
    scope_exit(const scope_exit&) = delete;
    scope_exit& operator=(const scope_exit&) = delete;
    ~scope_exit() { m_action(); }

private:
    Action m_action;
};

} // namespace engine
