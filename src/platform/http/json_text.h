#pragma once

#include <nlohmann/json.hpp>

namespace platform {

// Broken UTF-8 in a text is replaced, where a plain dump would throw.
inline std::string json_text(const nlohmann::json& value)
{
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Never throws. Leaves out what is nested so deeply that writing it again would overflow the stack.
inline nlohmann::json parse_shallow_json(const std::string& text)
{
    constexpr int deepest = 32;
    return nlohmann::json::parse(text, [](int depth, auto, auto&) { return depth <= deepest; }, false);
}

} // namespace platform
