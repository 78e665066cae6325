#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// Reads JSON that cannot be trusted. Anything unexpected throws a `failure`.
namespace backend::json_input {

nlohmann::json parse_object(std::string_view text);

// Empty when the field is missing or null.
std::string text_field(const nlohmann::json& object, const std::string& name);

} // namespace backend::json_input
