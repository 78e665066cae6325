#pragma once

#include "backend/http/byte_stream.h"
#include "backend/http/message.h"

#include <httplib.h>

#include <functional>

namespace backend {

using request_handler = std::function<response(const request&)>;

// Reads one request from any stream, within the size limits, and writes the handler's answer to it.
class http_protocol : protected httplib::Server {
public:
    static constexpr std::size_t max_body_size = 1 << 20;

    explicit http_protocol(request_handler handler);

    // Whether the stream can carry another request.
    bool exchange(byte_stream& stream);

private:
    response answer_with_body(const httplib::Request& raw, const httplib::ContentReader& read_body) const;
    response answer_without_body(const httplib::Request& raw) const;

    request_handler m_handler;
};

} // namespace backend
