#pragma once

#include "common/reactive/stream.h"
#include "engine/clock.h"
#include "engine/routine.h"
#include "platform/services/value.h"

// Starts the backend's clients at boot and fronts its accounts. Callbacks run in a later frame than the call.
namespace mollarks::cloud_services {

enum class credential_result {
    success,
    unknown_error,
    user_not_found,
    email_already_in_use,
    email_badly_formated,
    email_must_be_provideed,
    passport_must_be_provideed,
    passport_is_invalid,
};

using credential_callback = std::function<void(credential_result)>;

routine yield_initialize(std::chrono::seconds timeout_duration, platform::value_map defaults);
bool is_initialized();

// Sent whenever the service reports that nobody is signed in.
const empty_stream& on_loged_out();

bool is_signed_in();
bool is_signed_in_with_email();

// Empty while signed out.
std::string get_user_id();
std::string get_user_email();
std::string get_display_name();

// Blanks are removed from the address.
void sign_in_with_email_and_password(const std::string& email, const std::string& password,
                                     credential_callback on_ready);
void sign_up_with_email_and_password(const std::string& email, const std::string& password,
                                     credential_callback on_ready);
void reset_password(const std::string& email, credential_callback on_ready);

// Never answers unless the player is signed in with e-mail.
void reauthenticate(const std::string& email, const std::string& password, std::function<void(bool)> on_ready);
void sign_in_as_anonymously(std::function<void(bool)> on_ready);
void sign_out();

// Refused when the last sign-in is not recent. Signed out, it answers false at once.
void delete_user_account(std::function<void(bool)> on_ready);

credential_result convert_backend_error_string_to_credential_result(std::string_view text);
std::string_view name_of(credential_result result);
engine::date_time database_timestamp_to_datetime(std::int64_t timestamp_in_milliseconds);

} // namespace mollarks::cloud_services
