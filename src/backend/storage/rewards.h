#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The coins that an operator has granted and the player's game has not collected yet.
namespace backend {

class database;

namespace rewards {

// Adds to what waits and yields the sum. Throws for an unknown user, an amount below 1 or a sum beyond 64 bits.
std::int64_t grant(database& data, const std::string& user_id, std::int64_t coins);

std::optional<std::int64_t> find(database& data, const std::string& user_id);
std::optional<std::int64_t> take(database& data, const std::string& user_id);

} // namespace rewards
} // namespace backend
