/*
 * Sends blocking HTTP requests to a backend and remembers who is signed in. Sign-ups and sign-ins
 * pass their answers through adopt, which keeps the user id and token; send then adds that token
 * to later requests.
 */
#include "support/api_client.h"

#include <httplib.h>

#include <csignal>

namespace support {

api_client::api_client(const std::string& url, const std::string& trusted_certificate)
    : m_client(std::make_unique<httplib::Client>(url))
{
    // A server that goes away must fail the request, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    m_client->set_keep_alive(true);
    m_client->set_tcp_nodelay(true);
    // Paths go out exactly as the caller wrote them, so anything that needs escaping must come
    // escaped.
    m_client->set_url_encode(false);
    m_client->set_read_timeout(std::chrono::minutes(1));
    m_client->set_write_timeout(std::chrono::minutes(1));
    if (!trusted_certificate.empty())
        m_client->set_ca_cert_path(trusted_certificate);
}

api_client::api_client(api_client&&) noexcept = default;
api_client::~api_client() = default;

void api_client::connect_from(const std::string& address)
{
    m_client->set_interface(address);
}

void api_client::forward_for(const std::string& addresses)
{
    m_client->set_default_headers({{"X-Forwarded-For", addresses}});
}

reply api_client::send(const std::string& method, const std::string& path, const std::string& body,
                       const std::map<std::string, std::string>& headers)
{
    httplib::Request request{.method = method, .path = path, .headers = {headers.begin(), headers.end()}, .body = body};
    if (!token.empty())
        request.set_header("Authorization", "Bearer " + token);
    const httplib::Result result = m_client->send(request);
    // A request that got no answer becomes a reply with status 0 and an empty body, not an
    // exception.
    return result ? reply{result->status, result->body} : reply{};
}

reply api_client::sign_up(const std::string& email, const std::string& password)
{
    return adopt(post("/auth/sign_up", {{"email", email}, {"password", password}}));
}

reply api_client::sign_in(const std::string& email, const std::string& password)
{
    return adopt(post("/auth/sign_in", {{"email", email}, {"password", password}}));
}

reply api_client::adopt(reply answer)
{
    // A refused sign-in leaves the earlier id and token in place, so the client goes on as the
    // previous user.
    if (answer.status == 200) {
        user_id = answer.json().at("user_id");
        token = answer.json().at("token");
    }
    return answer;
}

} // namespace support
