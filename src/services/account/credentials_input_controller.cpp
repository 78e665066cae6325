/*
 * Turns local checks and server answers into the error lines of an account form. The two boolean
 * checks look for empty fields, while check maps a server result to a line and a text key. A shown
 * line stays up until one of the clear methods hides its holder.
 */
#include "services/account/credentials_input_controller.h"

#include "common/localization/localization.h"

namespace mollarks {

namespace {

// The form's kind picks the text for an unknown error; a type that is neither sign_in nor sign_up
// gets the password reset text.
std::string_view general_failure_key(credentials_input_controller::input_type type)
{
    using enum credentials_input_controller::input_type;
    if (type == sign_in)
        return "SIGN_IN_FAILED_MESSAGE";
    return type == sign_up ? "SIGN_UP_FAILED_MESSAGE" : "RESET_PASSWORD_FAILED_MESSAGE";
}

} // namespace

ENGINE_COMPONENT(credentials_input_controller);

void credentials_input_controller::error_line::show(std::string_view key) const
{
    holder.set_active(true);
    text.set_text(localization::localize(key));
}

bool credentials_input_controller::check_credentials(const std::string& email, const std::string& password) const
{
    if (password.empty())
        m_password_error.show("PASSWORD_IS_EMPTY");
    // check_email stands first so that it runs even when the password is empty: with both fields
    // empty, both lines show and the result is false.
    return check_email(email) && !password.empty();
}

bool credentials_input_controller::check_email(const std::string& email) const
{
    if (email.empty())
        m_email_error.show("EMAIL_IS_EMPTY");
    return !email.empty();
}

void credentials_input_controller::check(input_type type, cloud_services::credential_result result) const
{
    using enum cloud_services::credential_result;
    switch (result) {
    // Success shows nothing and hides nothing; old lines go only through the clear methods.
    case success: break;
    case unknown_error: m_other_errors.show(general_failure_key(type)); break;
    case email_badly_formated: m_email_error.show("EMAIL_IS_INVALID"); break;
    case email_must_be_provideed: m_email_error.show("EMAIL_IS_EMPTY"); break;
    case passport_must_be_provideed: m_password_error.show("PASSWORD_IS_EMPTY"); break;
    case passport_is_invalid: m_password_error.show("PASSWORD_INCORRECT"); break;
    // Shown for a sign-in only; the other types get no line for this result.
    case user_not_found:
        if (type == input_type::sign_in)
            m_other_errors.show("SIGN_IN_USER_NOT_FOUND");
        break;
    case email_already_in_use:
        if (type == input_type::sign_up)
            m_other_errors.show("SIGN_UP_EMAIL_ALREADY_USED");
        break;
    }
}

void credentials_input_controller::clear_errors() const
{
    clear_email_errors();
    clear_password_errors();
    m_other_errors.holder.set_active(false);
}

} // namespace mollarks
