#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// Why a service call gave no value.
struct failure {
    std::string text;
};

// The outcome of a service call.
template <class T = std::monostate>
class result {
public:
    result(T value = {}) : m_value(std::move(value)) {}
    result(failure reason) : m_error(std::move(reason.text)) {}

    bool ok() const { return m_value.has_value(); }
    const T& value() const { return m_value.value(); }
    const std::string& error() const { return m_error; }

private:
    std::optional<T> m_value;
    std::string m_error;
};

// Called once, on the main thread, in a later frame than the call.
template <class T = std::monostate>
using completion = std::function<void(result<T>)>;

} // namespace platform
