#pragma once

#include "backend/server_options.h"

#include <string>
#include <string_view>

namespace backend {

// Hands plain-text mail to a sendmail program, or files it in the outbox folder when there is none.
class mailer {
public:
    explicit mailer(const server_options& options);

    // `address` must have passed `credentials::checked_email`. Throws when the mail was not taken.
    void send(const std::string& address, std::string_view subject, std::string_view text) const;

private:
    void pipe_to_sendmail(const std::string& mail) const;
    void file_in_outbox(const std::string& mail) const;

    std::string m_sender;
    std::string m_sendmail;
    std::filesystem::path m_outbox;
    clock_function m_clock;
};

} // namespace backend
