/*
 * Signs users in and out against the backend and reports changes of user. The sign-in calls end in
 * open_session(), which sends through the plain client and starts the session from the answer;
 * sign-out and deletion go through the session, for the user it has. The session's changed signal,
 * not these calls directly, drives state_changed and token_changed.
 */
#include "platform/http/http_authentication.h"

#include "engine/service_calls.h"
#include "platform/http/json_text.h"

namespace platform {
namespace {

// Boot waits for the anonymous sign-in; the player waits for the others, which hash a password or send a mail.
constexpr std::chrono::seconds boot_timeout{4};
constexpr std::chrono::seconds account_timeout{10};

http_request account_request(std::string target, const nlohmann::json& body)
{
    return {.method = "POST", .target = std::move(target), .body = json_text(body), .timeout = account_timeout};
}

} // namespace

http_authentication::http_authentication(http_client& client, http_session& session)
    : m_client(client), m_session(session)
{
    m_session.changed.listen(while_alive([this](bool is_another_user) {
        // A change that keeps the same user sends only token_changed; another user sends both,
        // state_changed first.
        if (is_another_user)
            state_changed.send();
        token_changed.send();
    }));
}

void http_authentication::sign_in_anonymously(completion<user> done)
{
    open_session({.method = "POST", .target = "/auth/anonymous", .body = "{}", .timeout = boot_timeout},
                 std::move(done));
}

void http_authentication::sign_in(const std::string& email, const std::string& password, completion<user> done)
{
    open_session(account_request("/auth/sign_in", {{"email", email}, {"password", password}}), std::move(done));
}

void http_authentication::sign_up(const std::string& email, const std::string& password, completion<user> done)
{
    open_session(account_request("/auth/sign_up", {{"email", email}, {"password", password}}), std::move(done));
}

void http_authentication::send_password_reset(const std::string& email, completion<> done)
{
    m_client.send(account_request("/auth/reset_password", {{"email", email}}),
                  [done = std::move(done)](const http_response& response) { done(response.outcome()); });
}

void http_authentication::sign_out()
{
    // The device forgets the token whether or not the server hears of it.
    if (m_session.current_user())
        m_session.send({.method = "POST", .target = "/auth/sign_out", .body = "{}"}, [](const http_response&) {});
    // Comes last, so that the request above is made while the session still has its user.
    m_session.end();
}

void http_authentication::reauthenticate(const std::string& email, const std::string& password, completion<user> done)
{
    // Signing in starts the session anew, so another email is turned away here, without asking the
    // server.
    if (m_session.is_signed_in_as(email))
        sign_in(email, password, std::move(done));
    else
        engine::service_calls::post(
            [done = std::move(done)] { done(failure{"These are another user's credentials."}); });
}

void http_authentication::delete_user(completion<> done)
{
    // The callback refers to the session rather than to this object, so the session must last
    // until the answer.
    m_session.send({.method = "DELETE", .target = "/auth/account", .timeout = account_timeout},
                   [&session = m_session, done = std::move(done)](const http_response& response) {
                       // Ended before done is called, and only on success: a failed deletion
                       // leaves the user signed in.
                       if (response.outcome().ok())
                           session.end();
                       done(response.outcome());
                   });
}

void http_authentication::open_session(const http_request& request, completion<user> done)
{
    m_client.send(request, [&session = m_session, done = std::move(done)](const http_response& response) {
        // current_user() is dereferenced only once begin() has accepted the answer's body.
        if (response.ok() && session.begin(response.body))
            done(*session.current_user());
        else
            done(response.error());
    });
}

} // namespace platform
