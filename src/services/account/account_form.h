#pragma once

#include "engine/pending.h"
#include "engine/text_field.h"
#include "framework/popups/dismissible_window.h"
#include "services/account/credentials_input_controller.h"

namespace mollarks {

// A window with an e-mail field, perhaps a password field, and a button that sends them. Enter presses that button.
class account_form : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

protected:
    using input_type = credentials_input_controller::input_type;
    using answer = engine::pending<cloud_services::credential_result>;

    // Empties the form and binds it. `submit` runs once no field is empty.
    void prepare_form(const engine::button& submit_button);
    virtual routine submit() = 0;

    // Signs in or up with what was typed, behind a fence, and shows a refusal in the error lines.
    routine send_credentials(input_type type, answer result);

    // A fence or another window stops taps but not typing, so the form also lets go of the keyboard meanwhile.
    routine without_keyboard(routine body);

    const engine::text_field m_email_input_field = child("m_email_input_field");
    const engine::ref<credentials_input_controller> m_credentials_input_controller =
        child("m_credentials_input_controller");

private:
    void submit_if_filled_in();

    const engine::text_field m_password_input_field = self().find("m_password_input_field");
};

} // namespace mollarks
