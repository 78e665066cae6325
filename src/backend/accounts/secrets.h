#pragma once

#include <string>
#include <string_view>

// Random names, and the forms in which tokens and passwords are stored.
namespace backend::secrets {

std::string new_user_id();
std::string new_token();
std::string hash_token(std::string_view token);

std::string hash_password(std::string_view password);
bool password_matches(std::string_view password, const std::string& hash);

} // namespace backend::secrets
