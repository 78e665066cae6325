#pragma once

#include <functional>

namespace mollarks {

// Where a hosted game backend would plug in. Without one it never starts and never answers.
class game_backend_stub {
public:
    static void initialize([[maybe_unused]] const std::function<void(bool)>& on_result) {}
    static bool is_initialized() { return m_initialized; }

private:
    static constexpr bool m_initialized = false;
};

} // namespace mollarks
