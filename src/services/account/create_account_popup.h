/*
 * Supplies account_form with the two parts that differ for a sign-up: the button and the submit
 * step.
 */
#pragma once

#include "services/account/account_form.h"

namespace mollarks {

// The sign-up window.
class create_account_popup : public account_form {
public:
    using account_form::account_form;

private:
    void prepare() override { prepare_form(m_sign_up_button); }
    routine submit() override;

    const engine::button m_sign_up_button = child("m_sign_up_button");
};

} // namespace mollarks
