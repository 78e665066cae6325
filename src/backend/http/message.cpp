/*
 * Decodes posted or query fields for lookup by name, and turns JSON values and error texts into
 * responses.
 */
#include "backend/http/message.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace backend {

form::form(std::string_view encoded)
{
    httplib::detail::parse_query_text(std::string(encoded), m_fields);
}

std::string form::operator[](const std::string& name) const
{
    // A name may have several values here, and `find` does not promise which one it yields.
    const auto field = m_fields.find(name);
    return field == m_fields.end() ? "" : field->second;
}

response response::json(const nlohmann::json& value)
{
    return {.body = value.dump()};
}

response response::error(status code, std::string_view text)
{
    return {.body = nlohmann::json{{"error", text}}.dump(), .code = code};
}

} // namespace backend
