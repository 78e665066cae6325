#include "backend/api/json_input.h"

#include "backend/failure.h"

#include <algorithm>

namespace backend::json_input {
namespace {

// Copying and writing JSON recurse, so its depth must not be the client's choice.
constexpr int max_depth = 64;

bool is_deeper_than(const nlohmann::json& value, int depth)
{
    const auto is_too_deep = [depth](const nlohmann::json& inner) { return is_deeper_than(inner, depth - 1); };
    return value.is_structured() && (depth == 0 || std::any_of(value.begin(), value.end(), is_too_deep));
}

} // namespace

nlohmann::json parse_object(std::string_view text)
{
    nlohmann::json value;
    try {
        value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::out_of_range&) {
        throw failure(status::bad_request, "A number is out of range");
    } catch (const nlohmann::json::parse_error&) {
    }
    // The parser takes a zero byte for the end, and would overlook what follows it.
    if (!value.is_object() || text.find('\0') != std::string_view::npos)
        throw failure(status::bad_request, "Expected a JSON object");
    if (is_deeper_than(value, max_depth))
        throw failure(status::bad_request, "The JSON is nested too deeply");
    return value;
}

std::string text_field(const nlohmann::json& object, const std::string& name)
{
    const auto field = object.find(name);
    if (field == object.end() || field->is_null())
        return "";
    if (!field->is_string())
        throw failure(status::bad_request, "\"" + name + "\" must be text");
    return *field;
}

} // namespace backend::json_input
