/*
 * Fetches a JSON object of settings and looks values up by key and type. Values pass through two
 * stages: fetch fills m_fetched, and lookups see them once activate has copied them to m_active.
 * Lookups fall back from there to the defaults.
 */
#include "platform/http/http_remote_settings.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

value_map plain_values(const nlohmann::json& object)
{
    value_map values;
    for (const auto& [key, member] : object.items()) {
        // An unsigned number above 9,223,372,036,854,775,807 does not fit std::int64_t and would
        // change its value there, so it is kept as a double.
        const bool too_large = member.is_number_unsigned() && !std::in_range<std::int64_t>(member.get<std::uint64_t>());
        // The order matters, as is_number is true for whole numbers too. Nulls, arrays and nested
        // objects match no branch and are left out.
        if (member.is_boolean())
            values[key] = member.get<bool>();
        else if (member.is_number_integer() && !too_large)
            values[key] = member.get<std::int64_t>();
        else if (member.is_number())
            values[key] = member.get<double>();
        else if (member.is_string())
            values[key] = member.get<std::string>();
    }
    return values;
}

template <class T>
std::optional<T> find(const value_map& values, const std::string& key)
{
    const auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    // Types must match exactly, apart from a whole number read as a double: 5 gives 5.0, but the
    // text "5" is not found as a number.
    if (const auto* exact = std::get_if<T>(&found->second))
        return *exact;
    if constexpr (std::is_same_v<T, double>) {
        if (const auto* whole = std::get_if<std::int64_t>(&found->second))
            return static_cast<double>(*whole);
    }
    return std::nullopt;
}

} // namespace

void http_remote_settings::fetch(completion<> done)
{
    m_client.send(m_request, while_alive([this, done = std::move(done)](const http_response& response) {
                      const auto settings = nlohmann::json::parse(response.body, nullptr, false);
                      // A failed fetch leaves the values of the last good one in place.
                      if (!response.ok() || !settings.is_object())
                          return done(response.error());
                      m_fetched = plain_values(settings);
                      done({});
                  }));
}

template <class T>
T http_remote_settings::get(const std::string& key) const
{
    // An active value of the wrong type counts as missing, so the default is used, and then false,
    // 0 or an empty string.
    return find<T>(m_active, key).value_or(find<T>(m_defaults, key).value_or(T()));
}

bool http_remote_settings::get_bool(const std::string& key) const
{
    return get<bool>(key);
}

std::int64_t http_remote_settings::get_long(const std::string& key) const
{
    return get<std::int64_t>(key);
}

double http_remote_settings::get_double(const std::string& key) const
{
    return get<double>(key);
}

std::string http_remote_settings::get_string(const std::string& key) const
{
    return get<std::string>(key);
}

} // namespace platform
