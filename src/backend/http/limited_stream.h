#pragma once

#include "backend/http/byte_stream.h"

#include <httplib.h>

#include <algorithm>
#include <string>
#include <utility>

namespace backend {

// One exchange as the HTTP library sees it. Reads fail beyond an allowance, since the library would buffer an endless
// line or header list. Writes are gathered, so that an answer's head and body leave together.
class limited_stream : public httplib::Stream {
public:
    limited_stream(byte_stream& inner, std::size_t allowance) : m_inner(inner), m_allowance(allowance) {}

    void allow(std::size_t allowance) { m_allowance = allowance; }
    bool flush() { return m_output.empty() || m_inner.write(std::exchange(m_output, {})); }

    ssize_t read(char* data, std::size_t size) override
    {
        // A client may be waiting for "100 Continue".
        if (m_allowance == 0 || !flush())
            return -1;
        const std::size_t count = m_inner.read({data, std::min(size, m_allowance)});
        m_allowance -= count;
        return count == 0 ? -1 : static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override
    {
        m_output.append(data, size);
        return static_cast<ssize_t>(size);
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    byte_stream& m_inner;
    std::size_t m_allowance;
    std::string m_output;
};

} // namespace backend
