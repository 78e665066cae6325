#pragma once

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace backend {

// A flag that `poll` can wait for: its descriptor is readable from `raise` on.
class stop_signal {
public:
    stop_signal()
    {
        if (m_descriptor < 0)
            throw std::system_error(errno, std::generic_category(), "eventfd");
    }
    ~stop_signal() { close(m_descriptor); }

    void raise()
    {
        m_raised = true;
        eventfd_write(m_descriptor, 1);
    }

    bool is_raised() const { return m_raised; }
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor = eventfd(0, EFD_CLOEXEC);
    std::atomic<bool> m_raised = false;
};

} // namespace backend
