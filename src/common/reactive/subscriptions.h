#pragma once

#include "common/reactive/subscription.h"
#include "engine/routine.h"
#include "engine/signal.h"

#include <vector>

// All the connections of one window or service, which are paused, started and cancelled together.
class subscriptions : public engine::tracked {
public:
    subscriptions() = default;
    subscriptions(const subscriptions&) = delete;
    subscriptions& operator=(const subscriptions&) = delete;

    void add(subscription member);
    void add(engine::link link);

    void pause();
    void start();
    void cancel();

    // Ignores the group's inputs for some game time; they come back by themselves.
    void pause_for_seconds(double length);

private:
    routine wait_impl(double length, std::function<void()> action);
    void require_not_iterating() const;
    void for_each_member(void (subscription::*operation)());

    std::vector<subscription> m_subscription;
    bool m_iterating = false;
};
