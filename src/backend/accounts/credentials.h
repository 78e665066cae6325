#pragma once

#include <string>
#include <string_view>

// The rules for addresses and passwords. A breach throws a `failure`.
namespace backend::credentials {

// The game recognises account failures by these phrases.
inline constexpr const char* email_missing = "An email address must be provided";
inline constexpr const char* email_malformed = "The email address is badly formatted";
inline constexpr const char* email_taken = "The email address is already in use by another account";
inline constexpr const char* password_missing = "A password must be provided";
inline constexpr const char* password_invalid = "The given password is invalid";
inline constexpr const char* user_unknown = "There is no user record corresponding to this identifier";

inline constexpr int min_password_length = 8;

// The address in lower case, as it is stored; safe to put into a mail header.
std::string checked_email(std::string_view email);
void check_password_given(std::string_view password);
void check_new_password(std::string_view password);

} // namespace backend::credentials
