#include "services/cloud/server_reward.h"

#include "core/game.h"
#include "core/save/record_storage.h"
#include "engine/pending.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"
#include "services/analytics/analytics.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace mollarks::server_reward {
namespace {

using node_answer = platform::result<std::optional<std::string>>;
using mark_t = common_save_data::server_reward_mark;

bool has_value(const node_answer& answer)
{
    return answer.ok() && answer.value();
}

struct reward_entry_t {
    std::int64_t mind_crystals = 0;
    // The mark of the last grant in the node. A server that does not number its grants gives none.
    std::optional<std::int64_t> granted;
};

// This device's own mark for each user. It pays a record from before records held the mark, and is kept up still for
// such records and for older versions of the game.
std::string paid_mark_key(const std::string& user_id)
{
    return "mollarks_server_reward_paid_through_" + user_id;
}

std::int64_t device_mark(const std::string& user_id)
{
    const std::string text = platform::settings_store::instance().get_string(paid_mark_key(user_id));
    std::int64_t mark = 0;
    std::from_chars(text.data(), text.data() + text.size(), mark);
    return mark;
}

// The marks go with the coins, so that a record taken from the cloud or from another device is paid only what it lacks.
// A record holds none of the grants of a player whom it has no mark for.
std::int64_t paid_mark(const std::string& user_id)
{
    const common_save_data& common = game::common();
    const mark_t& last = common.server_reward;
    const std::vector<mark_t>& marks = common.server_reward_marks;
    if (last.paid_through < 0 && marks.empty())
        return device_mark(user_id);

    // A record in the one-mark form holds its only mark in `last`.
    const auto mark = std::ranges::find(marks, user_id, &mark_t::user_id);
    const std::int64_t through = mark != marks.end()       ? mark->paid_through
                                 : last.user_id == user_id ? last.paid_through
                                                           : 0;
    return std::max<std::int64_t>(through, 0);
}

// The player's mark goes first, and into the one-mark form. The mark of a record in that form is carried into the list
// first, so that the player paid before keeps it.
void mark_paid(common_save_data& common, const std::string& user_id, std::int64_t through)
{
    std::vector<mark_t>& marks = common.server_reward_marks;
    const mark_t& last = common.server_reward;
    const bool is_listed = std::ranges::find(marks, last.user_id, &mark_t::user_id) != marks.end();
    if (last.paid_through >= 0 && !last.user_id.empty() && !is_listed)
        marks.insert(marks.begin(), last);
    std::erase_if(marks, [&](const mark_t& mark) { return mark.user_id == user_id; });
    marks.insert(marks.begin(), {.user_id = user_id, .paid_through = through});
    if (marks.size() > common_save_data::server_reward_marks_kept)
        marks.resize(common_save_data::server_reward_marks_kept);
    common.server_reward = marks.front();
}

std::optional<std::int64_t> whole_number_in(const nlohmann::json& entry, const char* field)
{
    if (!entry.contains(field) || !entry[field].is_number_unsigned() ||
        std::cmp_greater(entry[field].get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return static_cast<std::int64_t>(entry[field].get<std::uint64_t>());
}

// None when the node holds nothing that can be paid.
std::optional<reward_entry_t> read_entry(const std::string& node)
{
    const auto entry = nlohmann::json::parse(node, nullptr, false);
    const auto amount = whole_number_in(entry, "mind_crystals");
    if (!amount)
        return std::nullopt;
    const auto granted = whole_number_in(entry, "granted");
    if (entry.contains("granted") && (!granted || *granted < *amount))
        return std::nullopt;
    return reward_entry_t{*amount, granted};
}

// What waits holds the coins granted after the mark that is paid through, and maybe older ones that were paid but not
// yet removed, for instance when a delete failed or the game was closed before it.
std::int64_t unpaid_coins(const reward_entry_t& reward, std::int64_t paid_through)
{
    if (!reward.granted)
        return reward.mind_crystals;
    return *reward.granted <= paid_through ? 0 : std::min(reward.mind_crystals, *reward.granted - paid_through);
}

// The coins and the new mark, in the record and beside it, reach the disk together, or none does: unstored coins are
// taken back, and the grant then waits for the next launch.
bool pay(const std::string& user_id, const reward_entry_t& reward)
{
    const std::int64_t coins = unpaid_coins(reward, paid_mark(user_id));
    const auto room = std::numeric_limits<std::int64_t>::max() - std::max<std::int64_t>(game::common().crystals, 0);
    if (coins > room) {
        debug::error("the reward is not an amount that can be paid");
        return false;
    }

    if (coins == 0)
        return true; // paid before, and only to be removed now
    common_save_data& common = game::common();
    const mark_t earlier = common.server_reward;
    std::vector<mark_t> earlier_marks = common.server_reward_marks;
    platform::settings_store::changes beside;
    if (reward.granted) {
        mark_paid(common, user_id, *reward.granted);
        beside[paid_mark_key(user_id)] = std::to_string(*reward.granted);
    }
    common.crystals += coins;
    if (!application::instance().save(beside)) {
        common.crystals -= coins;
        common.server_reward = earlier;
        common.server_reward_marks = std::move(earlier_marks);
        return false;
    }
    debug::error(fmt::format("reward.mind_crystals:{}", coins));
    return true;
}

// Only what was paid goes: coins granted after the read stay for the next check.
std::string removal_path(const std::string& path, const reward_entry_t& reward)
{
    return reward.granted ? fmt::format("{}?through={}", path, *reward.granted) : path;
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

    const auto reward = read_entry(*node.value().value());
    if (!reward) {
        debug::error("the reward is not an amount that can be paid");
    } else if (pay(user_id, *reward) && reward->mind_crystals != 0) {
        platform::services().realtime->remove(removal_path(path, *reward));
        debug::error("reward removed");
    }
}

} // namespace mollarks::server_reward
