#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

namespace httplib {
class Client;
}

namespace support {

struct reply {
    int status = 0; // 0: no answer.
    std::string body;

    nlohmann::json json() const { return nlohmann::json::parse(body); }
    std::string error() const { return json().value("error", ""); }
};

// One device's conversation with a backend, over a connection that stays open. Blocks on every call.
class api_client {
public:
    static constexpr const char* default_password = "correct horse";

    explicit api_client(const std::string& url, const std::string& trusted_certificate = "");
    api_client(api_client&&) noexcept;
    ~api_client();

    // Later connections leave from this local address, such as "127.0.0.2".
    void connect_from(const std::string& address);
    // Later requests carry this X-Forwarded-For field, as from a proxy.
    void forward_for(const std::string& addresses);

    reply send(const std::string& method, const std::string& path, const std::string& body = "",
               const std::map<std::string, std::string>& headers = {});
    reply get(const std::string& path) { return send("GET", path); }
    reply post(const std::string& path, const nlohmann::json& body) { return send("POST", path, body.dump()); }

    // When these succeed, later requests carry the new token.
    reply sign_in_anonymously() { return adopt(send("POST", "/auth/anonymous")); }
    reply sign_up(const std::string& email, const std::string& password = default_password);
    reply sign_in(const std::string& email, const std::string& password = default_password);

    std::string document_path() const { return "/documents/users/" + user_id; }
    std::string reward_path() const { return "/data/rewards/" + user_id; }

    std::string user_id;
    std::string token;

private:
    reply adopt(reply answer);

    std::unique_ptr<httplib::Client> m_client;
};

} // namespace support
