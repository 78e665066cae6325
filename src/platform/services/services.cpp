/*
 * Holds the one current connection, which owns the HTTP client, the session, two event outboxes
 * and the set of services built on them. Callers reach that set through a reference, creating a
 * connection on demand if there is none. Connecting replaces the whole set, so substituted
 * services have to be put in again afterwards.
 */
#include "platform/services/services.h"

#include "platform/http/http_analytics.h"
#include "platform/http/http_attribution.h"
#include "platform/http/http_authentication.h"
#include "platform/http/http_documents.h"
#include "platform/http/http_functions.h"
#include "platform/http/http_realtime_database.h"
#include "platform/http/http_remote_settings.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_game_services.h"
#include "platform/local/local_social_sdk.h"
#include "platform/local/test_store.h"
#include "platform/test_ads/test_ads_sdk.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds closing_grace{500};

// One backend and the services that speak to it.
class connection {
public:
    explicit connection(const std::string& server_url) : m_client(server_url), m_session(m_client)
    {
        // One object fills both the functions and the time slot; replacing one slot leaves the
        // other on this object.
        const auto functions = std::make_shared<http_functions>(m_client);
        services = {.auth = std::make_shared<http_authentication>(m_client, m_session),
                    .documents = std::make_shared<http_documents>(m_client, m_session),
                    .realtime = std::make_shared<http_realtime_database>(m_session),
                    .functions = functions,
                    .time = functions,
                    .settings = std::make_shared<http_remote_settings>(m_client),
                    .analytics = std::make_shared<http_analytics>(m_analytics_events),
                    .attribution = std::make_shared<http_attribution>(m_attribution_events, m_session),
                    .ads = std::make_shared<test_ads_sdk>(),
                    .consent = std::make_shared<local_consent>(),
                    .social = std::make_shared<local_social_sdk>(),
                    .games = std::make_shared<local_game_services>(),
                    .store = std::make_shared<test_store>()};
    }

    void close()
    {
        // Both batches go out before the wait, so the single 500 ms limit covers them along with
        // requests already open.
        m_analytics_events.send_last_batch();
        m_attribution_events.send_last_batch();
        m_client.finish_requests(closing_grace);
    }

private:
    // Members are destroyed in reverse order: the set goes first, then the outboxes, the session
    // and the client they were built with.
    http_client m_client;
    http_session m_session;
    event_outbox m_analytics_events{m_client, "/analytics"};
    event_outbox m_attribution_events{m_client, "/attribution"};

public:
    service_set services;
};

std::unique_ptr<connection> s_connection;

} // namespace

service_set& services()
{
    // The reference returned lasts until the next connect or disconnect; a call after disconnect
    // builds a new connection.
    if (!s_connection)
        s_connection = std::make_unique<connection>("");
    return s_connection->services;
}

void connect(const std::string& server_url)
{
    // The new connection is complete before the old one is destroyed, so if its constructor
    // throws, the old one stays in place.
    s_connection = std::make_unique<connection>(server_url);
}

void disconnect()
{
    if (s_connection)
        s_connection->close();
    s_connection.reset();
}

} // namespace platform
