/*
 * Checks the queue of touch events, the routines that wait on it and the lines that debug keeps.
 * Events are only stored by add_event and reach the listeners in late_update, so each test calls
 * that itself. The last two tests work on the shared current context.
 */
#include "framework/context/context.h"

#include "common/routines/coroutines.h"
#include "core/config/config.h"
#include "framework/log/debug.h"
#include "support/frames.h"

#include <gmock/gmock.h>

using namespace mollarks;
using testing::ElementsAre;

namespace {

routine wait_for_touch_end()
{
    co_await context::current().m_events.wait<events::end_touch_event>();
}

} // namespace

TEST(events, are_delivered_once_and_in_order_even_when_a_listener_fails)
{
    events bus;
    subscriptions group;
    std::vector<float> seen;
    bus.on_event.subscribe(group, [&](const events::event_base& event) {
        seen.push_back(dynamic_cast<const events::touch_event&>(event).position.x);
        if (seen.size() == 2)
            throw std::runtime_error("listener failed");
    });

    bus.add_event(events::begin_touch_event({1, 0}));
    bus.add_event(events::touching_event({2, 0}));
    bus.add_event(events::end_touch_event({3, 0}));
    EXPECT_TRUE(seen.empty());
    EXPECT_THROW(bus.late_update(), std::runtime_error);
    bus.late_update();
    // The failure at 2 ends that delivery for good: the second update neither repeats 2 nor brings
    // the 3 queued behind it.
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST(events, a_wait_ends_on_its_own_kind_and_leaves_no_listener)
{
    events& bus = context::current().m_events;
    const coroutine waiting = execute(wait_for_touch_end());
    // This wait is stopped before any event arrives, so the count of zero at the end also covers a
    // listener whose wait never finished.
    execute(wait_for_touch_end()).stop();

    bus.add_event(events::touching_event({0, 0}));
    bus.late_update();
    support::run_frames();
    EXPECT_TRUE(waiting.is_running());

    bus.add_event(events::end_touch_event({0, 0}));
    bus.late_update();
    support::run_frames();
    EXPECT_FALSE(waiting.is_running());
    EXPECT_EQ(bus.on_event.subscriber_count(), 0);
}

TEST(debug, keeps_only_the_texts_written_while_show_log_is_on)
{
    debug::log("too early");
    context::current().m_config.show_log = true;
    debug::warning("kept");
    // The number and the bright line are written while show_log is on, yet neither is among the
    // kept lines.
    debug::log(42);
    debug::bright_log("green");

    EXPECT_THAT(debug::kept_lines(), ElementsAre("kept"));
}
