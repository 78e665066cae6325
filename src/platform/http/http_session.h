#pragma once

#include "platform/http/http_client.h"
#include "platform/services/authentication.h"

#include <filesystem>

namespace platform {

// Who is signed in to the backend. The token is kept in a file that only the device's user can read.
class http_session {
public:
    explicit http_session(http_client& client);

    const std::optional<user>& current_user() const { return m_user; }
    std::string user_id() const { return m_user ? m_user->id : ""; }
    bool is_signed_in_as(const std::string& email) const;

    // Takes over the server's answer to a sign-in; false, with nothing changed, when it is not one.
    bool begin(const std::string& answer);
    void end();

    // Sends the request with the token. A refusal of that token ends the session.
    void send(http_request request, http_handler on_answer);

    // Tells whether another user than before is signed in now.
    engine::signal<bool> changed;

private:
    bool read(const std::string& json);
    std::filesystem::path file() const;

    http_client& m_client;
    std::optional<user> m_user;
    std::string m_token;
};

} // namespace platform
