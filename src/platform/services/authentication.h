#pragma once

#include "engine/signal.h"
#include "platform/services/result.h"

namespace platform {

// An account. An anonymous one has an empty e-mail.
struct user {
    std::string id;
    std::string email;
    std::string display_name;
};

// Anonymous and e-mail accounts. Whoever is signed in stays so across launches.
class authentication {
public:
    virtual ~authentication() = default;

    virtual std::optional<user> current_user() const = 0;

    virtual void sign_in_anonymously(completion<user> done) = 0;
    virtual void sign_in(const std::string& email, const std::string& password, completion<user> done) = 0;
    virtual void sign_up(const std::string& email, const std::string& password, completion<user> done) = 0;
    virtual void send_password_reset(const std::string& email, completion<> done) = 0;
    virtual void sign_out() = 0;

    // Makes the current user's sign-in recent again. Another user's credentials are refused.
    virtual void reauthenticate(const std::string& email, const std::string& password, completion<user> done) = 0;

    // Refused unless the last sign-in is recent.
    virtual void delete_user(completion<> done) = 0;

    // Sent when another user, or nobody, becomes the current one: also when the service revokes the session.
    engine::signal<> state_changed;
    engine::signal<> token_changed;
};

} // namespace platform
