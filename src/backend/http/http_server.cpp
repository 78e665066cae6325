#include "backend/http/http_server.h"

#include "backend/http/connection.h"
#include "backend/log.h"

#include <fmt/core.h>
#include <poll.h>

namespace backend {
namespace {

using namespace std::chrono_literals;

// Below the usual limit of 1,024 descriptors. When they are all taken, an idle connection makes room for the next
// client, who otherwise waits in the listening queue.
constexpr std::size_t max_connections = 900;
constexpr auto pause_when_full = 10ms;

// The library's default would also let a second server share the port unnoticed.
void allow_quick_restart(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::string host_in_url(const std::string& host)
{
    return host.find(':') == std::string::npos ? host : "[" + host + "]";
}

} // namespace

http_server::http_server(const server_options& options, request_handler handler)
    : http_protocol(std::move(handler)), m_places(max_connections)
{
    if (!options.tls_certificate.empty() || !options.tls_key.empty())
        load_certificate(options);
    const int port = bind_port(options);
    m_url = fmt::format("{}://{}:{}", m_tls ? "https" : "http", host_in_url(options.host), port);
}

http_server::~http_server()
{
    m_stop.raise();
    if (m_listener.joinable())
        m_listener.join();
    close(svr_sock_);
    m_clients.clear();
}

void http_server::start()
{
    m_listener = std::thread([this] { accept_clients(); });
}

void http_server::load_certificate(const server_options& options)
{
    m_tls.reset(SSL_CTX_new(TLS_server_method()));
    const bool loaded = m_tls && SSL_CTX_set_min_proto_version(m_tls.get(), TLS1_2_VERSION) == 1 &&
                        SSL_CTX_use_certificate_chain_file(m_tls.get(), options.tls_certificate.c_str()) == 1 &&
                        SSL_CTX_use_PrivateKey_file(m_tls.get(), options.tls_key.c_str(), SSL_FILETYPE_PEM) == 1 &&
                        SSL_CTX_check_private_key(m_tls.get()) == 1;
    if (!loaded)
        throw std::runtime_error(fmt::format("cannot use the certificate '{}' with the key '{}'",
                                             options.tls_certificate.string(), options.tls_key.string()));
}

int http_server::bind_port(const server_options& options)
{
    set_tcp_nodelay(true);
    set_socket_options(allow_quick_restart);
    const int port = options.port == 0                          ? bind_to_any_port(options.host)
                     : bind_to_port(options.host, options.port) ? options.port
                                                                : -1;
    if (port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));

    // The library queues only five clients; the sixth of a burst would wait a second.
    ::listen(svr_sock_, SOMAXCONN);
    fcntl(svr_sock_, F_SETFL, O_NONBLOCK);
    return port;
}

void http_server::accept_clients()
{
    std::array<pollfd, 2> watched{{{svr_sock_, POLLIN}, {m_stop.descriptor(), POLLIN}}};
    while (!m_stop.is_raised()) {
        poll(watched.data(), watched.size(), -1);
        m_clients.remove_if([](const auto& client) { return client.wait_for(0s) == std::future_status::ready; });
        if (!m_stop.is_raised() && !accept_client())
            m_places.wait_for_room(pause_when_full);
    }
}

// False when the server is out of places, descriptors or threads; all of these come back.
bool http_server::accept_client()
{
    if (m_places.are_all_taken()) {
        m_places.make_room();
        return false;
    }
    const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0)
        return false;
    try {
        m_clients.push_back(std::async(std::launch::async, [this, socket, place = m_places.take(socket)]() mutable {
            serve(socket, std::move(place));
        }));
        return true;
    } catch (const std::system_error&) {
        // The place has gone with the thread that was not made.
        close(socket);
        return false;
    }
}

void http_server::serve(int socket, connection_places::place place)
{
    try {
        connection client(socket, m_tls.get(), m_stop, std::move(place));
        while (client.await_request() && exchange(client)) {
        }
    } catch (const std::exception& error) {
        log(fmt::format("a connection was dropped: {}", error.what()));
    }
}

} // namespace backend
