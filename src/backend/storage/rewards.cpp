#include "backend/storage/rewards.h"

#include "backend/storage/database.h"

#include <limits>

namespace backend::rewards {
namespace {

std::optional<std::int64_t> amount_in(const sql_connection::row& found)
{
    return found.empty() ? std::nullopt : std::optional<std::int64_t>(std::stoll(found.front()));
}

} // namespace

std::int64_t grant(database& data, const std::string& user_id, std::int64_t coins)
{
    if (coins < 1)
        throw std::runtime_error("a reward is at least one coin");
    if (data.read("SELECT id FROM users WHERE id = ?", {user_id}).empty())
        throw std::runtime_error("there is no such user");

    const auto sum =
        amount_in(data.write("INSERT INTO rewards (user_id, mind_crystals) VALUES (?, ?) ON CONFLICT (user_id)"
                             " DO UPDATE SET mind_crystals = rewards.mind_crystals + excluded.mind_crystals"
                             " WHERE rewards.mind_crystals <= ? RETURNING mind_crystals",
                             {user_id, coins, std::numeric_limits<std::int64_t>::max() - coins}));
    if (!sum)
        throw std::runtime_error("the waiting reward would be too large");
    return *sum;
}

std::optional<std::int64_t> find(database& data, const std::string& user_id)
{
    return amount_in(data.read("SELECT mind_crystals FROM rewards WHERE user_id = ?", {user_id}));
}

std::optional<std::int64_t> take(database& data, const std::string& user_id)
{
    return amount_in(data.write("DELETE FROM rewards WHERE user_id = ? RETURNING mind_crystals", {user_id}));
}

} // namespace backend::rewards
