#pragma once

#include "engine/tracked.h"
#include "platform/services/result.h"

#include <chrono>
#include <memory>

namespace platform {

struct http_request {
    std::string method;
    std::string target; // The path and the query, already escaped.
    std::string body;
    std::string content_type = "application/json";
    std::string token;
    std::chrono::milliseconds timeout{5000};
};

struct http_response {
    int status = 0; // 0 when no whole answer came.
    std::string body;
    std::string transport_error;

    bool ok() const { return status >= 200 && status < 300; }
    bool is_not_found() const { return status == 404; }

    // The server's own words when it gave any.
    failure error() const;

    result<> outcome() const;
    result<std::string> text() const;
    result<std::optional<std::string>> text_if_found() const;
};

using http_handler = std::function<void(const http_response&)>;

// Escapes one name or value of a query; `escape_path` keeps the slashes between names.
std::string escape_component(const std::string& text);
std::string escape_path(const std::string& path);

// Sends requests to one server without blocking. Answers arrive in a later frame, unless the client is gone by then.
class http_client : public engine::tracked {
public:
    // With an empty address every request fails.
    explicit http_client(const std::string& server_url);
    ~http_client();

    void send(const http_request& request, http_handler on_answer);

    bool has_server() const;
    bool is_loopback() const;
    std::string host() const;

    // True for a while, in real time, after a request was slow or timed out. Background traffic rests meanwhile.
    bool is_congested() const;

    // Blocks until no request is open, or the time is up.
    void finish_requests(std::chrono::milliseconds limit);

private:
    class transport;

    std::unique_ptr<transport> m_transport;
};

} // namespace platform
