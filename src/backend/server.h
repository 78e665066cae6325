#pragma once

#include "backend/server_options.h"

#include <memory>
#include <string>
#include <vector>

namespace backend {

class api;
class http_server;

// The whole backend, answering on background threads for as long as this object lives.
class server {
public:
    // Accepts requests on return. Throws `std::exception` when the folder, the database or the port cannot be used.
    explicit server(server_options options);
    // Finishes the requests that have fully arrived and drops every other connection.
    ~server();

    // Such as "http://127.0.0.1:40123".
    const std::string& url() const;

    // The analytics events stored since this server started, in order.
    std::vector<std::string> analytics_event_names() const;

private:
    std::unique_ptr<api> m_api;
    std::unique_ptr<http_server> m_http;
};

} // namespace backend
