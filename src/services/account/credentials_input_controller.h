#pragma once

#include "engine/ui.h"
#include "services/cloud/cloud_services.h"

namespace mollarks {

// The error lines of an account form. A form leaves out the lines that it has no use for.
class credentials_input_controller : public engine::component {
public:
    enum class input_type { sign_in, sign_up, forgot_password };

    using component::component;

    // Each shows a line for what is empty, and is true when nothing is.
    bool check_credentials(const std::string& email, const std::string& password) const;
    bool check_email(const std::string& email) const;

    // Shows the line, if there is one, for the server's answer to that kind of form.
    void check(input_type type, cloud_services::credential_result result) const;

    void clear_email_errors() const { m_email_error.holder.set_active(false); }
    void clear_password_errors() const { m_password_error.holder.set_active(false); }
    void clear_errors() const;

private:
    struct error_line {
        void show(std::string_view key) const;

        engine::node holder;
        engine::label text;
    };

    const error_line m_email_error{self().find("m_email_error_holder"), self().find("m_email_error_text")};
    const error_line m_password_error{self().find("m_password_error_holder"), self().find("m_password_error_text")};
    const error_line m_other_errors{self().find("m_other_errors_holder"), self().find("m_other_errors_text")};
};

} // namespace mollarks
