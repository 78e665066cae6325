#include "services/cloud/server_reward.h"

#include "core/game.h"
#include "engine/pending.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"
#include "services/analytics/analytics.h"

#include <nlohmann/json.hpp>

namespace mollarks::server_reward {
namespace {

using node_answer = platform::result<std::optional<std::string>>;

bool has_value(const node_answer& answer)
{
    return answer.ok() && answer.value();
}

struct reward_entry_t {
    std::int64_t mind_crystals = 0;
};

std::optional<reward_entry_t> payable_entry(const std::string& node)
{
    const auto entry = nlohmann::json::parse(node, nullptr, false);
    if (!entry.contains("mind_crystals") || !entry["mind_crystals"].is_number_unsigned())
        return std::nullopt;
    const auto amount = entry["mind_crystals"].get<std::uint64_t>();
    const auto room = std::numeric_limits<std::int64_t>::max() - std::max<std::int64_t>(game::common().crystals, 0);
    if (std::cmp_greater(amount, room))
        return std::nullopt;
    return reward_entry_t{static_cast<std::int64_t>(amount)};
}

// Coins that cannot be stored are taken back: the grant then waits for the next launch.
bool pay(const reward_entry_t& reward)
{
    game::common().crystals += reward.mind_crystals;
    if (!game::save()) {
        game::common().crystals -= reward.mind_crystals;
        return false;
    }
    debug::error(fmt::format("reward.mind_crystals:{}", reward.mind_crystals));
    return true;
}

} // namespace

routine check_for_rewards(std::string user_id)
{
    if (user_id.empty())
        co_return;
    analytics::log_event("check_for_rewards");

    const std::string path = "rewards/" + user_id;
    engine::pending<node_answer> first;
    platform::services().realtime->read(path, first.callback());
    co_await first;
    const bool exists = has_value(first.value());
    debug::log(fmt::format("reward_exists:{}", exists));
    if (!exists)
        co_return;

    // What is paid is what the node holds now: another device may have taken the grant meanwhile.
    engine::pending<node_answer> node;
    platform::services().realtime->read(path, node.callback());
    co_await node;
    if (!has_value(node.value()))
        co_return;

    const auto reward = payable_entry(*node.value().value());
    if (!reward) {
        debug::error("the reward is not an amount that can be paid");
    } else if (pay(*reward) && reward->mind_crystals != 0) {
        platform::services().realtime->remove(path);
        debug::error("reward removed");
    }
}

} // namespace mollarks::server_reward
