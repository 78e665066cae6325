/*
 * Joins the HTTP server to the API: the handler reaches through `m_api`, which is null until just
 * before `start`.
 */
#include "backend/server.h"

#include "backend/api/api.h"
#include "backend/http/http_server.h"

namespace backend {

server::server(server_options options)
{
    // Bound first, since mailed links need the port.
    m_http = std::make_unique<http_server>(options, [this](const request& asked) { return m_api->answer(asked); });
    if (options.public_url.empty())
        options.public_url = m_http->url();
    m_api = std::make_unique<api>(options);
    m_http->start();
}

// Destroys `m_http` first, as the later member, while the `m_api` that its handler uses still
// exists.
server::~server() = default;

const std::string& server::url() const
{
    return m_http->url();
}

std::vector<std::string> server::analytics_event_names() const
{
    return m_api->analytics_event_names();
}

} // namespace backend
