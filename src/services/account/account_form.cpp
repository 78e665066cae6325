/*
 * Gives windows with credentials one shared path from typing to sending. The button and Enter both
 * lead to `submit_if_filled_in`, which checks the fields and runs the derived `submit` with the
 * keyboard released. A derived window can then call `send_credentials` to sign in or up, and reads
 * the answer from the `pending` it passed in.
 */
#include "services/account/account_form.h"

#include "common/reactive/binders.h"
#include "core/application.h"
#include "engine/scope_exit.h"
#include "framework/log/debug.h"
#include "framework/popups/scoped_fence.h"
#include "framework/sound/sounder2.h"

namespace mollarks {

void account_form::prepare_form(const engine::button& submit_button)
{
    const auto errors = m_credentials_input_controller;
    const auto prepare_field = [this](const engine::text_field& field, std::function<void()> clear_error) {
        // The field is emptied before its change handler is bound, so this does not count as
        // typing.
        field.set_text("");
        tmp_input_field_extensions::on_value_changed(field, m_subscriptions,
                                                     [=](const std::string&) { clear_error(); });
        m_subscriptions.add(field.submit_link([this] {
            sounder2::instance->play_button_click();
            submit_if_filled_in();
        }));
    };
    prepare_field(m_email_input_field, [errors] { errors->clear_email_errors(); });
    // The password field is optional: `find` gives an empty handle when the window has none, and
    // the form then works with the e-mail alone.
    if (m_password_input_field)
        prepare_field(m_password_input_field, [errors] { errors->clear_password_errors(); });
    errors->clear_errors();

    bind_with_pause(submit_button, [this] { submit_if_filled_in(); });
    m_email_input_field.take_keyboard();
}

void account_form::submit_if_filled_in()
{
    const credentials_input_controller& errors = *m_credentials_input_controller;
    const std::string email = m_email_input_field.text();
    errors.clear_errors();
    // Old errors are gone by now, so what shows after a failed check belongs to this attempt.
    if (m_password_input_field ? errors.check_credentials(email, m_password_input_field.text())
                               : errors.check_email(email))
        execute(without_keyboard(submit()));
}

routine account_form::without_keyboard(routine body)
{
    // Declared before the flag is cleared, so the keyboard comes back whether `body` finishes or
    // the routine is dropped. The guard holds its own handle to the window and does not reach
    // through `this`.
    const engine::scope_exit give_back([window = m_window] { window.set_flag("enabled", true); });
    m_window.set_flag("enabled", false);
    co_await std::move(body);
}

routine account_form::send_credentials(input_type type, answer result)
{
    // Left on, cloud save would write this record over the account's copy before the player has chosen between them.
    application::instance().switch_cloud_save_off();

    const bool signs_in = type == input_type::sign_in;
    const auto send =
        signs_in ? cloud_services::sign_in_with_email_and_password : cloud_services::sign_up_with_email_and_password;
    // The fence lasts to the end of the routine, so the error lines are filled in before taps get
    // through again.
    const scoped_fence fence;
    send(m_email_input_field.text(), m_password_input_field.text(), result.callback());
    co_await result;

    debug::log(fmt::format("{}:{}", signs_in ? "sign in" : "sign up", cloud_services::name_of(result.value())));
    m_credentials_input_controller->check(type, result.value());
}

} // namespace mollarks
