#pragma once

#include <stdexcept>
#include <string>

namespace backend {

enum class status {
    ok = 200,
    bad_request = 400,
    unauthorized = 401,
    forbidden = 403,
    not_found = 404,
    method_not_allowed = 405,
    too_large = 413,
    too_many_requests = 429,
    internal_error = 500,
};

// A refusal whose text is meant for the client.
class failure : public std::runtime_error {
public:
    failure(status code, const std::string& text) : std::runtime_error(text), m_code(code) {}

    status code() const { return m_code; }

private:
    status m_code;
};

} // namespace backend
