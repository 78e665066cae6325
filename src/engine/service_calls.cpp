/*
 * Queues callbacks under a mutex until `deliver` runs them, and counts the living `under_way`
 * objects in an atomic of its own.
 */
#include "engine/service_calls.h"

#include "engine/guarded.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace engine::service_calls {
namespace {

std::atomic<int> s_under_way = 0;
std::mutex s_mutex;
std::vector<std::function<void()>> s_posted;

} // namespace

void post(std::function<void()> action)
{
    const std::lock_guard lock(s_mutex);
    s_posted.push_back(std::move(action));
}

under_way::under_way()
{
    ++s_under_way;
}

under_way::~under_way()
{
    --s_under_way;
}

bool any_under_way()
{
    return s_under_way > 0;
}

void deliver()
{
    std::unique_lock lock(s_mutex);
    const auto posted = std::exchange(s_posted, {});
    // Unlocked before the actions run, so that one may call `post` without a deadlock; its action
    // waits for the next `deliver`.
    lock.unlock();
    for (const auto& action : posted)
        guarded("service callback", action);
}

} // namespace engine::service_calls
