#pragma once

#include <memory>
#include <string>

namespace engine {

class bus_link;

// Asks the desktop not to blank or lock the screen while it lives. A desktop without a session bus is not asked, and
// one whose bus is slow to answer is asked when it answers, without holding up a frame or its own end meanwhile.
class stay_awake {
public:
    explicit stay_awake(std::string reason);
    stay_awake(const stay_awake&) = delete;
    stay_awake& operator=(const stay_awake&) = delete;
    ~stay_awake();

private:
    std::unique_ptr<bus_link> m_link;
};

} // namespace engine
