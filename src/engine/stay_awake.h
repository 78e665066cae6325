#pragma once

#include <string>

namespace engine {

// Asks the desktop not to blank or lock the screen while it lives. A desktop without a session bus is not asked.
class stay_awake {
public:
    explicit stay_awake(std::string reason);
    stay_awake(const stay_awake&) = delete;
    stay_awake& operator=(const stay_awake&) = delete;
    ~stay_awake();

private:
    std::string m_reason;
    bool m_asked = false;
};

} // namespace engine
