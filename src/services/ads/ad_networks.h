#pragma once

#include <optional>
#include <string>

// The short names under which ad networks appear in analytics events.
namespace mollarks::ad_networks {

// None for a network that the game does not know.
std::optional<std::string> known_alias(std::string_view name);

// The name in lower case, with underscores for blanks.
std::string plain_alias(std::string_view name);

} // namespace mollarks::ad_networks
