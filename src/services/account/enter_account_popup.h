/*
 * Extends account_form with a sign-in submit step and two further buttons, which is why prepare is
 * written out in the source file and not inline.
 */
#pragma once

#include "services/account/account_form.h"

namespace mollarks {

// The sign-in window.
class enter_account_popup : public account_form {
public:
    using account_form::account_form;

private:
    void prepare() override;
    routine submit() override;

    const engine::button m_sign_in_button = child("m_sign_in_button");
    const engine::button m_sign_up_button = child("m_sign_up_button");
    const engine::button m_forgot_password_button = child("m_forgot_password_button");
};

} // namespace mollarks
