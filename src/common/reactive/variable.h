#pragma once

#include "common/reactive/subscriptions.h"

#include <optional>

// A value that tells its subscribers when it changes. A copy has the value and no subscribers.
template <class T>
class variable {
public:
    variable() = default;
    explicit variable(T initial_value) : m_data(std::move(initial_value)) {}
    variable(const variable& other) : m_data(other.m_data) {}

    // Takes over a stored value: the subscribers stay and are not told.
    variable& operator=(const variable& other)
    {
        m_data = other.m_data;
        return *this;
    }

    const T& data() const { return m_data; }

    void set_data(T value)
    {
        if (m_data == value && !is_none(m_data))
            return;
        m_data = value;
        m_on_changed.send(value);
    }

    // The callback gets the current value at once, then every change while the group is started.
    void subscribe(subscriptions& group, std::function<void(const T&)> on_changed_callback) const
    {
        on_changed_callback(m_data);
        group.add(m_on_changed.make_link(std::move(on_changed_callback)));
    }

    friend bool operator==(const variable& a, const variable& b) { return a.m_data == b.m_data; }

private:
    static bool is_none(const auto&) { return false; }
    template <class Value>
    static bool is_none(const std::optional<Value>& value)
    {
        return !value;
    }

    engine::signal<const T&> m_on_changed;
    T m_data{};
};

// An on/off setting.
class toggle_variable : public variable<bool> {
public:
    using variable::variable;
    void toggle() { set_data(!data()); }
};
