#pragma once

#include "backend/http/http_protocol.h"
#include "backend/http/stop_signal.h"
#include "backend/server_options.h"

#include <memory>
#include <thread>

namespace backend {

// Listens on a port and speaks HTTP, or HTTPS, with whoever connects.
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
    bool process_and_close_socket(socket_t socket) override;

    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> m_tls{nullptr, SSL_CTX_free};
    std::string m_url;
    stop_signal m_stop;
    std::thread m_listener;
};

} // namespace backend
