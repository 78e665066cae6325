#pragma once

#include "backend/http/byte_stream.h"

#include <httplib.h>

#include <algorithm>
#include <string>
#include <utility>

namespace backend {

// One exchange as the HTTP library sees it. Reads stop at an allowance, since the library would buffer an endless line,
// header list or body: beyond the head's, the stream reads as ended, and beyond the body's, a read fails. Writes are
// gathered, so that an answer's head and body leave together.
class limited_stream : public httplib::Stream {
public:
    limited_stream(byte_stream& inner, std::size_t allowance) : m_inner(inner), m_allowance(allowance) {}

    // For the body, once the head has been read.
    void allow(std::size_t allowance)
    {
        m_allowance = allowance;
        m_is_in_head = false;
    }
    bool has_just_read_blank_line() const { return m_last_read == blank_line; }
    bool flush() { return m_output.empty() || m_inner.write(std::exchange(m_output, {})); }

    ssize_t read(char* data, std::size_t size) override
    {
        // A head cut off here reads as ended: the library answers a request line that is too long only once it has
        // the line, and an unfinished header still fails.
        if (m_allowance == 0)
            return m_is_in_head ? 0 : -1;
        // A client may be waiting for "100 Continue".
        if (!flush())
            return -1;
        const std::size_t count = m_inner.read({data, std::min(size, m_allowance)});
        m_allowance -= count;
        remember_end_of({data, count});
        return count == 0 ? -1 : static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override
    {
        m_output.append(data, size);
        return static_cast<ssize_t>(size);
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = m_inner.peer_address(); }
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    static constexpr std::string_view blank_line = "\r\n\r\n";

    void remember_end_of(std::string_view bytes)
    {
        m_last_read += bytes.substr(bytes.size() - std::min(bytes.size(), blank_line.size()));
        m_last_read.erase(0, m_last_read.size() - std::min(m_last_read.size(), blank_line.size()));
    }

    byte_stream& m_inner;
    std::size_t m_allowance;
    bool m_is_in_head = true;
    std::string m_last_read;
    std::string m_output;
};

} // namespace backend
