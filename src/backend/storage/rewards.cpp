#include "backend/storage/rewards.h"

#include "backend/storage/database.h"

#include <algorithm>
#include <limits>

namespace backend::rewards {

// The row stays when all is collected, with nothing waiting, so that the mark never starts again from 0.
std::int64_t grant(database& data, const std::string& user_id, std::int64_t coins)
{
    if (coins < 1)
        throw std::runtime_error("a reward is at least one coin");
    if (data.read("SELECT id FROM users WHERE id = ?", {user_id}).empty())
        throw std::runtime_error("there is no such user");

    // What waits is never more than the mark, so a mark that fits leaves room for the sum too.
    const auto sum = data.write("INSERT INTO rewards (user_id, mind_crystals, granted) VALUES (?, ?, ?)"
                                " ON CONFLICT (user_id) DO UPDATE SET"
                                " mind_crystals = rewards.mind_crystals + excluded.mind_crystals,"
                                " granted = rewards.granted + excluded.granted"
                                " WHERE rewards.granted <= ? RETURNING mind_crystals",
                                {user_id, coins, coins, std::numeric_limits<std::int64_t>::max() - coins});
    if (sum.empty())
        throw std::runtime_error("the waiting reward would be too large");
    return std::stoll(sum.front());
}

std::optional<waiting> find(database& data, const std::string& user_id)
{
    const auto found =
        data.read("SELECT mind_crystals, granted FROM rewards WHERE user_id = ? AND mind_crystals > 0", {user_id});
    if (found.empty())
        return std::nullopt;
    return waiting{.mind_crystals = std::stoll(found.at(0)), .granted = std::stoll(found.at(1))};
}

std::optional<std::int64_t> take(database& data, const std::string& user_id, std::optional<std::int64_t> through)
{
    std::optional<std::int64_t> taken;
    data.transact([&](sql_connection& sql) {
        taken.reset();
        // Changing nothing locks the row, so that no grant lands between this look and the change.
        const auto found = sql.query("UPDATE rewards SET mind_crystals = mind_crystals"
                                     " WHERE user_id = ? AND mind_crystals > 0 RETURNING mind_crystals, granted",
                                     {user_id});
        if (found.empty())
            return;
        const std::int64_t before = std::stoll(found.at(0));
        const std::int64_t granted = std::stoll(found.at(1));
        // The coins granted after the mark are the last ones that came, and they stay.
        const std::int64_t left =
            std::min(before, granted - std::clamp<std::int64_t>(through.value_or(granted), 0, granted));
        sql.query("UPDATE rewards SET mind_crystals = ? WHERE user_id = ?", {left, user_id});
        taken = before - left;
    });
    return taken;
}

} // namespace backend::rewards
