#pragma once

#include "backend/failure.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>

namespace backend {

// The decoded fields of a query or a posted form.
class form {
public:
    explicit form(std::string_view encoded);

    // Empty when the field is missing.
    std::string operator[](const std::string& name) const;

private:
    std::multimap<std::string, std::string> m_fields;
};

// What the routes need to know of an HTTP request.
struct request {
    std::string method;
    std::string path;
    std::string query;
    std::string token;
    std::string body;
    bool accepts_html = false;
    std::string peer_address;  // Of the socket.
    std::string forwarded_for; // The last X-Forwarded-For field.
};

struct response {
    static response json(const nlohmann::json& value);
    static response error(status code, std::string_view text);

    std::string body = "{}";
    std::string content_type = "application/json";
    status code = status::ok;
};

} // namespace backend
