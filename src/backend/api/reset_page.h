#pragma once

#include "backend/http/message.h"

#include <string_view>

// What a player sees in the browser after following a mailed reset link.
namespace backend::reset_page {

response password_form(std::string_view action, std::string_view token);
response done();
response refused(const failure& reason);

} // namespace backend::reset_page
