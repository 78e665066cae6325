/*
 * Brings up analytics and remote settings at boot, then turns the platform's authentication
 * answers into the game's own. Calls that wait for the service pass it a completion, which logs a
 * failure and reduces the outcome to a credential_result or a bool. Failures arrive as English
 * text and are sorted by the phrase table. Separately, a change of sign-in state or token leads to
 * report_change, which switches cloud save off and sends on_loged_out when nobody is signed in.
 * Questions about the user are put to the service each time, so no copy of the user can go stale
 * here.
 */
#include "services/cloud/cloud_services.h"

#include "core/application.h"
#include "core/boot/boot_progress.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"
#include "services/cloud/remote_config.h"

#include <array>

namespace mollarks::cloud_services {
namespace {

using enum credential_result;

// The first phrase that a failure's text contains decides.
constexpr std::array<std::pair<std::string_view, credential_result>, 7> failure_phrases{{
    {"The email address is badly formatted", email_badly_formated},
    {"The given email is invalid", email_badly_formated},
    {"A password must be provided", passport_must_be_provideed},
    {"The given password is invalid", passport_is_invalid},
    {"An email address must be provided", email_must_be_provideed},
    {"There is no user record corresponding to this identifier", user_not_found},
    {"The email address is already in use by another account", email_already_in_use},
}};

// Set by yield_initialize and never cleared.
bool m_initialized = false;

platform::authentication& auth()
{
    return *platform::services().auth;
}

// Stands in an empty user while signed out, so that the getters below need no check of their own.
platform::user user_or_nobody()
{
    return auth().current_user().value_or(platform::user());
}

std::string without_blanks(std::string email)
{
    // Blanks inside the address go as well as those around it: " jo e@x" becomes "joe@x". Tabs and
    // line breaks stay.
    std::erase(email, ' ');
    return email;
}

// Logs a failed call; true when it succeeded.
template <class T>
bool succeeded(std::string_view call, const platform::result<T>& outcome)
{
    if (!outcome.ok())
        debug::error(fmt::format("{} encountered an error: {}", call, outcome.error()));
    return outcome.ok();
}

// The error text is looked up only after a failure. It serves results with a user and results
// without a value alike.
template <class T>
credential_result to_credential_result(std::string_view call, const platform::result<T>& outcome)
{
    return succeeded(call, outcome) ? success : convert_backend_error_string_to_credential_result(outcome.error());
}

// Builds the completion that all three ways of signing in share, so that they log and answer
// alike.
platform::completion<platform::user> reporting_user(std::string call, std::string success_text,
                                                    credential_callback on_ready)
{
    // Everything is captured by copy, because the answer comes after the caller's strings and
    // callback are gone.
    return [=](const platform::result<platform::user>& user) {
        if (user.ok())
            debug::log(fmt::format("{}: {} ({})", success_text, user.value().display_name, user.value().id));
        on_ready(to_credential_result(call, user));
    };
}

void report_change(std::string_view what)
{
    // Asks the service for the current user instead of relying on the event, so a token change
    // without a user counts as a sign-out too.
    if (!is_signed_in()) {
        // Left on, cloud save would write this record over the copy of whoever signs in next.
        application::instance().switch_cloud_save_off();
        // Sent after the switch, so that listeners already find cloud save off.
        on_loged_out().send();
    }
    debug::error(fmt::format("{} changed: sender_user != null: {}", what, is_signed_in()));
    // The game has one authentication instance, so the sender's user is always the current one.
    debug::error(fmt::format("{} changed: sender_user != auth.CurrentUser: {}", what, false));
}

void handle_auth_state_changed()
{
    report_change("state");
}

void handle_auth_token_changed()
{
    report_change("token");
}

} // namespace

// Runs as a routine because the settings fetch is waited for. The figures reported must keep
// rising: remote_config reports 10.41 to 10.44 between the 10.4 and the 10.5 here.
routine yield_initialize(std::chrono::seconds timeout_duration, platform::value_map defaults)
{
    // The clients bring all that they depend on and log through the game's own log, so these two steps only report.
    boot_progress::report(10.1F, "Backend: check dependencies");
    boot_progress::report(10.2F, "Backend: log level");
    boot_progress::report(10.3F, "Analytics: start");
    platform::services().analytics->set_collection_enabled(true);
    platform::services().analytics->set_session_timeout(timeout_duration);

    boot_progress::report(10.4F, "RemoteConfig: start");
    co_await remote_config::yield_initialize(std::move(defaults));
    // Also reached when the fetch failed, since that routine ends either way. The flag therefore
    // says that start-up has run, not that the backend has answered.
    m_initialized = true;
    boot_progress::report(10.5F, "RemoteConfig: ready");

    // Connected after the wait, so neither handler runs while the settings are being fetched.
    auth().state_changed.listen(handle_auth_state_changed);
    auth().token_changed.listen(handle_auth_token_changed);
}

bool is_initialized()
{
    return m_initialized;
}

const empty_stream& on_loged_out()
{
    // Built on the first call, so a listener may connect before yield_initialize has run.
    static const empty_stream stream;
    return stream;
}

bool is_signed_in()
{
    return auth().current_user().has_value();
}

// Judged by the address alone: a user without one, such as an anonymous player, counts as signed
// in but not with e-mail.
bool is_signed_in_with_email()
{
    return !get_user_email().empty();
}

std::string get_user_id()
{
    return user_or_nobody().id;
}

std::string get_user_email()
{
    return user_or_nobody().email;
}

std::string get_display_name()
{
    return user_or_nobody().display_name;
}

void sign_in_with_email_and_password(const std::string& email, const std::string& password,
                                     credential_callback on_ready)
{
    // Only the address is cleaned. Blanks in a password are part of it and are passed on.
    auth().sign_in(without_blanks(email), password,
                   reporting_user("Sign-in", "User signed in successfully", std::move(on_ready)));
}

void sign_up_with_email_and_password(const std::string& email, const std::string& password,
                                     credential_callback on_ready)
{
    auth().sign_up(without_blanks(email), password,
                   reporting_user("Sign-up", "User created successfully", std::move(on_ready)));
}

void reset_password(const std::string& email, credential_callback on_ready)
{
    auth().send_password_reset(without_blanks(email), [on_ready = std::move(on_ready)](const platform::result<>& sent) {
        if (sent.ok())
            debug::log("Password reset email sent successfully.");
        on_ready(to_credential_result("Password reset", sent));
    });
}

void reauthenticate(const std::string& email, const std::string& password, std::function<void(bool)> on_ready)
{
    if (!is_signed_in_with_email())
        return;
    auth().reauthenticate(without_blanks(email), password,
                          [on_ready = std::move(on_ready)](const platform::result<platform::user>& user) {
                              on_ready(succeeded("ReauthenticateAsync", user));
                          });
}

// Wraps the bool callback to fit the shared completion. Every result other than success becomes
// false, so the caller doesn't learn the reason.
void sign_in_as_anonymously(std::function<void(bool)> on_ready)
{
    auth().sign_in_anonymously(
        reporting_user("Anonymous sign-in", "User signed in anonymously",
                       [on_ready = std::move(on_ready)](credential_result result) { on_ready(result == success); }));
}

// Leaves cloud save alone. That is switched off in report_change, once the service reports the
// change.
void sign_out()
{
    auth().sign_out();
    debug::error("user signed out!");
}

void delete_user_account(std::function<void(bool)> on_ready)
{
    if (!is_signed_in())
        return on_ready(false);
    auth().delete_user([on_ready = std::move(on_ready)](const platform::result<>& deleted) {
        on_ready(succeeded("DeleteAsync", deleted));
    });
}

// Matches a phrase anywhere in the text, with case counting: "Error: The given password is
// invalid." gives passport_is_invalid. Text that holds none of the phrases, an empty one included,
// gives unknown_error.
credential_result convert_backend_error_string_to_credential_result(std::string_view text)
{
    debug::error(fmt::format("text:{}", text));
    for (const auto& [phrase, result] : failure_phrases) {
        if (text.find(phrase) != std::string_view::npos)
            return result;
    }
    return unknown_error;
}

// The names stand in the order of the enum, whose value is the index: user_not_found is 2 and
// takes the third name. A new enumerator needs its name at the same place. A value past the end
// makes at() throw.
std::string_view name_of(credential_result result)
{
    constexpr std::array names{"success",
                               "unknown_error",
                               "user_not_found",
                               "email_already_in_use",
                               "email_badly_formated",
                               "email_must_be_provideed",
                               "passport_must_be_provideed",
                               "passport_is_invalid"};
    return names.at(static_cast<std::size_t>(result));
}

// Clamps before converting. The limit is rounded down to whole milliseconds, so the limit itself
// still fits into ticks, and a timestamp of the largest 64-bit value yields the latest date
// instead of wrapping round.
engine::date_time database_timestamp_to_datetime(std::int64_t timestamp_in_milliseconds)
{
    // Beyond this the ticks would overflow.
    constexpr std::int64_t limit = std::chrono::floor<std::chrono::milliseconds>(engine::ticks::max()).count();
    return engine::date_time(std::chrono::milliseconds(std::clamp(timestamp_in_milliseconds, -limit, limit)));
}

} // namespace mollarks::cloud_services
