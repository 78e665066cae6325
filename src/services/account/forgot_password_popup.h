#pragma once

#include "services/account/account_form.h"

namespace mollarks {

// Asks for the mail with a link that resets the password.
class forgot_password_popup : public account_form {
public:
    using account_form::account_form;

private:
    void prepare() override { prepare_form(m_reset_password_button); }
    routine submit() override;

    const engine::button m_reset_password_button = child("m_reset_password_button");
};

} // namespace mollarks
