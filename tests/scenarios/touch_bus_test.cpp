/*
 * Checks which touch events one press produces frame by frame, and that a routine waiting for the
 * end of the touch sleeps through the others. The subscriber writes each event into a list as a
 * word, and the test adds bars between its own steps.
 */
#include "common/routines/coroutines.h"
#include "framework/context/context.h"
#include "support/device.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using testing::ElementsAre;

routine wait_for_touch_end()
{
    co_await context::current().m_events.wait<events::end_touch_event>();
}

std::string kind_of(const events::event_base& event)
{
    if (dynamic_cast<const events::begin_touch_event*>(&event))
        return "begin";
    return dynamic_cast<const events::end_touch_event*>(&event) ? "end" : "touching";
}

TEST(touch_bus, reports_each_frame_of_a_touch_and_a_wait_ends_only_when_the_finger_lifts)
{
    support::play([](playtest::driver& player) {
        subscriptions group;
        std::vector<std::string> seen;
        context::current().m_events.on_event.subscribe(
            group, [&seen](const events::event_base& event) { seen.push_back(kind_of(event)); });
        const engine::vector2 header{270, 5};

        player.finger(0, true, header);
        seen.emplace_back("|");
        const coroutine waiting = execute(wait_for_touch_end());
        player.frames(1);
        seen.emplace_back("|");
        player.frames(1);
        seen.emplace_back("|");
        EXPECT_TRUE(waiting.is_running());

        player.finger(0, false, header);
        seen.emplace_back("|");
        player.frames(1);
        EXPECT_FALSE(waiting.is_running());
        // Pressing and lifting each report two events, the change and then "touching". A held
        // frame reports one, and the frame after the lift none, so nothing follows the last bar.
        EXPECT_THAT(seen,
                    ElementsAre("begin", "touching", "|", "touching", "|", "touching", "|", "end", "touching", "|"));
    });
}

} // namespace
