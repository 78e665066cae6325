/*
 * Starts and stops a group of connections together, in the order of adding. A flag marks that
 * members are being gone through, and changes to the list are refused meanwhile, since they would
 * invalidate the loop.
 */
#include "common/reactive/subscriptions.h"

#include "common/routines/coroutines.h"
#include "engine/scope_exit.h"

#include <stdexcept>

void subscriptions::add(subscription member)
{
    require_not_iterating();
    m_subscription.push_back(std::move(member));
}

void subscriptions::add(engine::link link)
{
    // The connection attaches here, even if the group is paused; if the group refuses it, its
    // destructor detaches it again.
    add(subscription(std::move(link.attach), std::move(link.detach)));
}

void subscriptions::pause()
{
    for_each_member(&subscription::stop);
}

void subscriptions::start()
{
    for_each_member(&subscription::start);
}

void subscriptions::cancel()
{
    require_not_iterating();
    // The stop actions run here under the guard, so that destroying the members has nothing left
    // to stop.
    pause();
    m_subscription.clear();
}

void subscriptions::pause_for_seconds(double length)
{
    pause();
    coroutines::instance().execute(wait_impl(length, [this] { start(); }));
}

routine subscriptions::wait_impl(double length, std::function<void()> action)
{
    co_await seconds(length);
    action();
}

void subscriptions::require_not_iterating() const
{
    if (m_iterating)
        throw std::logic_error("a subscription group was changed by one of its own start or stop actions");
}

void subscriptions::for_each_member(void (subscription::*operation)())
{
    // Puts back the earlier value, not false: a pause nested in a start action must leave the
    // outer loop guarded.
    const engine::scope_exit restore([this, before = std::exchange(m_iterating, true)] { m_iterating = before; });
    for (subscription& member : m_subscription)
        (member.*operation)();
}
