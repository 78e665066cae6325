#pragma once

#include "backend/http/connection_places.h"
#include "backend/http/http_protocol.h"
#include "backend/http/stop_signal.h"
#include "backend/server_options.h"

#include <future>
#include <list>
#include <memory>
#include <thread>

namespace backend {

// Listens on a port and speaks HTTP, or HTTPS, with whoever connects. Each connection has a thread, so that an idle
// server holds none and slow clients hold up nobody else.
class http_server : private http_protocol {
public:
    // Binds the port; clients wait until `start`.
    http_server(const server_options& options, request_handler handler);
    ~http_server() override;

    void start();
    const std::string& url() const { return m_url; }

private:
    void load_certificate(const server_options& options);
    int bind_port(const server_options& options);
    void accept_clients();
    bool accept_client();
    void serve(int socket, connection_places::place place);

    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> m_tls{nullptr, SSL_CTX_free};
    std::string m_url;
    stop_signal m_stop;
    connection_places m_places;
    std::list<std::future<void>> m_clients;
    std::thread m_listener;
};

} // namespace backend
