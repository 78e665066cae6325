#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The coins that an operator has granted and the player's game has not collected yet.
namespace backend {

class database;

namespace rewards {

// What waits, and the mark of the last grant: all the coins ever granted to the user, collected or not. The mark only
// grows, so a game that remembers the mark it has paid through can tell a grant it has paid from a new one.
struct waiting {
    std::int64_t mind_crystals = 0;
    std::int64_t granted = 0;
};

// Adds to what waits and yields the sum. Throws for an unknown user, an amount below 1 or a mark beyond 64 bits.
std::int64_t grant(database& data, const std::string& user_id, std::int64_t coins);

std::optional<waiting> find(database& data, const std::string& user_id);

// Removes the coins granted up to the mark `through`, or all of them without one, and yields how many that took.
// None when nothing waited.
std::optional<std::int64_t> take(database& data, const std::string& user_id, std::optional<std::int64_t> through);

} // namespace rewards
} // namespace backend
