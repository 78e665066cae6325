#pragma once

#include <memory>
#include <string>
#include <vector>

namespace support {

// A server on loopback that gives every request the same answer, or none.
class scripted_server {
public:
    scripted_server();
    ~scripted_server();

    std::string url() const;

    void answer(int status, std::string body);
    void stay_silent();

    // "METHOD target body" of each request so far.
    std::vector<std::string> requests() const;

private:
    struct state;

    std::unique_ptr<state> m_state;
};

} // namespace support
