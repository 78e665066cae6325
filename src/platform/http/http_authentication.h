/*
 * Declares the account operations over one http_client and one http_session, both held by
 * reference, so both must outlive this object. The signed-in user is read straight from the
 * session, so no copy kept here can go stale. Operations that yield a user hand it to a completion
 * instead of returning it.
 */
#pragma once

#include "platform/http/http_session.h"

namespace platform {

// The backend's accounts.
class http_authentication final : public authentication, public engine::tracked {
public:
    http_authentication(http_client& client, http_session& session);

    std::optional<user> current_user() const override { return m_session.current_user(); }

    void sign_in_anonymously(completion<user> done) override;
    void sign_in(const std::string& email, const std::string& password, completion<user> done) override;
    void sign_up(const std::string& email, const std::string& password, completion<user> done) override;
    void send_password_reset(const std::string& email, completion<> done) override;
    void sign_out() override;
    void reauthenticate(const std::string& email, const std::string& password, completion<user> done) override;
    void delete_user(completion<> done) override;

private:
    void open_session(const http_request& request, completion<user> done);

    http_client& m_client;
    http_session& m_session;
};

} // namespace platform
