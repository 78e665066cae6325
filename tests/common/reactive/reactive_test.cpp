/*
 * Exercises variables, streams and the subscription groups that own their handlers, mostly at
 * awkward moments: changes during a send, failing handlers, and objects destroyed while in use.
 * Handlers append what they receive to a shared list, so both the values and the order of calls
 * can be compared. Later tests cover waits that link a stream or a pending result to a coroutine,
 * with frames and seconds advanced by hand.
 */
#include "common/reactive/dormant/waits.h"
#include "common/reactive/stream.h"
#include "common/reactive/variable.h"
#include "common/routines/coroutines.h"
#include "engine/log.h"
#include "support/frames.h"

#include <gmock/gmock.h>

namespace {

using support::run_frames;
using support::run_seconds;
using testing::ElementsAre;
using testing::IsEmpty;

struct reactive : testing::Test {
    std::function<void(const int&)> note(int offset = 0)
    {
        // The offset tells handlers apart in the shared list: with 100 and 200, the event 1 is
        // noted as 101 or 201.
        return [this, offset](int value) { seen.push_back(value + offset); };
    }

    // Members are destroyed in reverse order, so the group lets go of its handlers while the list
    // they write to still exists.
    std::vector<int> seen;
    stream<int> events;
    subscriptions group;
};

TEST_F(reactive, a_variable_tells_its_value_at_once_and_then_only_changes)
{
    variable<int> level(1);
    level.subscribe(group, note());
    level.set_data(1);
    level.set_data(2);

    group.pause();
    level.set_data(3);
    // The 3 set during the pause is not delivered later, and a second start must not subscribe the
    // handler twice, or 4 would be noted twice.
    group.start();
    group.start();
    level.set_data(4);

    group.cancel();
    group.start();
    level.set_data(5);
    EXPECT_THAT(seen, ElementsAre(1, 2, 4));
}

TEST_F(reactive, toggling_and_setting_none_always_notify)
{
    toggle_variable sounds(true);
    sounds.subscribe(group, [this](bool on) { seen.push_back(on); });
    sounds.toggle();
    sounds.toggle();
    EXPECT_THAT(seen, ElementsAre(1, 0, 1));

    int calls = 0;
    variable<std::optional<std::string>> name;
    name.subscribe(group, [&](const auto&) { ++calls; });
    // None replaces none here and still notifies, unlike the equal int in the test above. The
    // other call comes from subscribing.
    name.set_data(std::nullopt);
    EXPECT_EQ(calls, 2);
}

TEST_F(reactive, the_rest_of_an_outer_notification_gets_the_outer_value)
{
    variable<int> level;
    level.subscribe(group, [&](int value) { level.set_data(std::min(value, 10)); });
    level.subscribe(group, note());
    // The first handler sets 10 inside this call, and that inner notification reaches the second
    // handler first. The outer one then continues with its own 99, so the last value noted differs
    // from the stored 10.
    level.set_data(99);
    EXPECT_THAT(seen, ElementsAre(0, 10, 99));
    EXPECT_EQ(level.data(), 10);
}

TEST_F(reactive, a_send_keeps_the_handlers_that_it_began_with)
{
    // The first send works on the handlers present at its start: the cancelled one still notes
    // 101, and the one added meanwhile waits for the second send and notes 202.
    events.subscribe(group, [this] {
        group.cancel();
        events.subscribe(group, note(200));
    });
    events.subscribe(group, note(100));
    events.send(1);
    events.send(2);
    EXPECT_THAT(seen, ElementsAre(101, 202));
}

TEST_F(reactive, a_failing_handler_ends_the_send_after_the_value_is_stored)
{
    variable<int> level;
    // The handler must accept 0, because subscribing calls it at once with the current value.
    level.subscribe(group, [](int value) { value == 0 ? void() : throw std::runtime_error("refused"); });
    level.subscribe(group, note());
    EXPECT_THROW(level.set_data(1), std::runtime_error);
    EXPECT_EQ(level.data(), 1);
    EXPECT_THAT(seen, ElementsAre(0));
}

TEST_F(reactive, a_failing_stop_action_leaves_the_later_members_and_the_list)
{
    bool stuck = true;
    group.add(subscription({}, [&] { stuck ? throw std::runtime_error("stuck") : void(); }));
    events.subscribe(group, note());
    // The exception leaves cancel at the first member, so the events handler stays subscribed. The
    // list is kept too, which lets the second cancel finish the work.
    EXPECT_THROW(group.cancel(), std::runtime_error);
    EXPECT_EQ(events.subscriber_count(), 1u);

    stuck = false;
    group.cancel();
    EXPECT_EQ(events.subscriber_count(), 0u);
}

TEST_F(reactive, a_group_refuses_changes_from_its_own_actions)
{
    // This start action tries to add to the group that is just running it. The group throws, and
    // the count below shows that the refused subscription left no handler behind.
    group.add(subscription([this] { events.subscribe(group, note()); }, {}));
    group.pause();
    EXPECT_THROW(group.start(), std::logic_error);

    group.cancel();
    EXPECT_EQ(events.subscriber_count(), 0u);
}

TEST_F(reactive, a_timed_pause_ends_by_itself_and_spares_new_members)
{
    events.subscribe(group, note(100));
    group.pause_for_seconds(0.25);
    events.subscribe(group, note(200));
    run_seconds(0.2);
    events.send(1);
    run_seconds(0.1);
    // By now 0.3 seconds have passed and the pause of 0.25 is over. The resumed handler subscribes
    // anew behind the newer one, hence 202 before 102.
    events.send(2);
    EXPECT_THAT(seen, ElementsAre(201, 202, 102));
}

TEST_F(reactive, a_group_may_be_destroyed_during_its_timed_pause)
{
    auto doomed = std::make_unique<subscriptions>();
    events.subscribe(*doomed, note());
    doomed->pause_for_seconds(0.25);
    doomed.reset();

    // This runs well past the end of the pause. The pending resume must neither subscribe the
    // handler again nor touch the destroyed group.
    run_seconds(1);
    events.send(1);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_THAT(engine::log::take_problems(), IsEmpty());
}

TEST_F(reactive, a_group_and_its_source_may_die_in_either_order)
{
    auto source = std::make_unique<empty_stream>();
    {
        subscriptions brief;
        source->subscribe(brief, note());
    }
    EXPECT_EQ(source->subscriber_count(), 0u);

    // The source is destroyed in the middle of its own send. The second handler still has to run,
    // and the later pause, start and cancel must cope with a source that is gone.
    source->subscribe(group, [&] { source.reset(); });
    source->subscribe(group, note());
    source->send();
    group.pause();
    group.start();
    group.cancel();
    EXPECT_THAT(seen, ElementsAre(0));
}

// The coroutine keeps only the pointer, so the wait object has to outlive it.
routine wait_for(engine::wait_instruction* wait)
{
    co_await *wait;
}

TEST_F(reactive, a_stream_wait_takes_only_the_first_event)
{
    wait_stream<int> wait(events, note());
    const coroutine waiting = execute(wait_for(&wait));
    run_frames(3);
    EXPECT_TRUE(waiting.is_running());

    events.send(1);
    events.send(2);
    run_frames();
    EXPECT_FALSE(waiting.is_running());
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST_F(reactive, a_stream_wait_may_die_during_the_send)
{
    const empty_stream signal;
    std::unique_ptr<wait_empty_stream> wait;
    signal.subscribe(group, [&] { wait.reset(); });
    // The wait subscribes after the handler that destroys it, so it is gone when its turn comes in
    // the same send. Its callback must then stay silent, although a send otherwise keeps its
    // handlers.
    wait = std::make_unique<wait_empty_stream>(signal, [] { ADD_FAILURE(); });
    signal.send();
}

TEST_F(reactive, a_task_wait_ends_with_the_result)
{
    const engine::pending<int> task;
    yield_task wait(task);
    EXPECT_TRUE(wait.keep_waiting());
    task.set(5);
    EXPECT_FALSE(wait.keep_waiting());
    EXPECT_EQ(wait.Task().value(), 5);
}

} // namespace
