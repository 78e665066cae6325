#pragma once

#include "backend/accounts/mailer.h"
#include "backend/server_options.h"

#include <cstdint>
#include <string>

namespace backend {

class database;
class sql_connection;

// One sign-in of a user. An anonymous user has no e-mail.
struct session {
    std::string user_id;
    std::string email;
    std::string token;
    std::int64_t signed_in_at = 0;
};

// Users, their sign-ins and their password resets. A refusal throws a `failure`.
class accounts {
public:
    accounts(database& data, const server_options& options);

    session sign_in_anonymously();
    session sign_up(const std::string& given_email, const std::string& password);
    // `source` is where the request came from, as `network_source` counts it.
    session sign_in(const std::string& given_email, const std::string& password, const std::string& source);
    session authenticate(const std::string& token);
    void sign_out(const session& current);
    void delete_account(const session& current);

    // Mails `link_prefix` followed by a new reset token, unless enough links that are still good have been mailed.
    void mail_reset_link(const std::string& given_email, const std::string& link_prefix, const std::string& source);
    void check_reset_token(const std::string& token);
    void reset_password(const std::string& token, const std::string& password);

private:
    session open_session(sql_connection& sql, std::string user_id, std::string email) const;
    std::int64_t now() const { return m_clock().count(); }

    database& m_data;
    clock_function m_clock;
    mailer m_mailer;
};

} // namespace backend
