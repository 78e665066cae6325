#pragma once

#include "engine/routine.h"

#include <memory>
#include <optional>

namespace engine {

// A result that arrives later through a callback. Copies share it, so the callback may outlive the waiting routine:
//
//     engine::pending<bool> confirmed;
//     ask(confirmed.callback());
//     co_await confirmed;
template <class T>
class pending final : public wait_instruction {
public:
    // The first result stands.
    void set(T value) const
    {
        if (!is_done())
            *m_value = std::move(value);
    }

    std::function<void(T)> callback() const
    {
        return [shared = *this](T value) { shared.set(std::move(value)); };
    }

    bool is_done() const { return m_value->has_value(); }
    const T& value() const { return m_value->value(); }
    T value_or(T fallback) const { return m_value->value_or(std::move(fallback)); }

    bool keep_waiting() override { return !is_done(); }
    bool is_over_already() override { return is_done(); }

private:
    std::shared_ptr<std::optional<T>> m_value = std::make_shared<std::optional<T>>();
};

} // namespace engine
