/*
 * Runs work through three runners: coroutines advanced by frames, hand-written procedures advanced
 * by ticks, and thread tasks. The routines write notes when they begin and end, which exposes the
 * start order and the moment a wait finishes. The task test proves parallel work with a latch that
 * a single thread could not pass.
 */
#include "common/routines/coroutines.h"
#include "common/routines/dormant/own_coroutines.h"
#include "common/routines/dormant/threading.h"
#include "engine/log.h"
#include "support/frames.h"

#include <gmock/gmock.h>

#include <array>
#include <latch>
#include <ranges>

namespace {

struct counter : own_coroutines::coroutine {
    bool move_next() override
    {
        // Returning false reports the end, yet the counter keeps counting if it is stepped again,
        // which makes such steps visible.
        current = ++steps;
        return false;
    }
    int steps = 0;
};

struct job : threading::task {
    explicit job(std::function<void()> work) : work(std::move(work)) {}
    void execute() override { work(); }
    std::function<void()> work;
};

// The name is taken by value because a coroutine copies its parameters into its own frame and may
// run long after the call. The list is only pointed to and must outlive it. With 0 frames the body
// ends without suspending.
routine frames_then_note(std::vector<std::string>* notes, std::string name, int frames)
{
    notes->push_back("began " + name);
    for (; frames > 0; --frames)
        co_await next_frame();
    notes->push_back("ended " + name);
}

std::vector<routine> three_routines(std::vector<std::string>* notes)
{
    std::vector<routine> bodies;
    bodies.push_back(frames_then_note(notes, "long", 3));
    bodies.push_back(frames_then_note(notes, "brief", 0));
    bodies.push_back(frames_then_note(notes, "short", 1));
    return bodies;
}

TEST(coroutines, start_many_routines_in_order_and_wait_for_the_last)
{
    std::vector<std::string> notes;
    // Each routine runs up to its first wait before the next one starts, so brief has already
    // ended when short begins.
    const std::vector<coroutine> started = coroutines::instance().execute(three_routines(&notes));
    EXPECT_THAT(notes, testing::ElementsAre("began long", "began brief", "ended brief", "began short"));
    ASSERT_EQ(started.size(), 3);
    EXPECT_TRUE(started[0].is_running());
    EXPECT_FALSE(started[1].is_running());
    EXPECT_TRUE(started[2].is_running());
    // Stopping a routine that has already ended must be harmless.
    started[1].stop();
    started[0].stop();
    support::run_frames(5);
    EXPECT_EQ(notes.back(), "ended short") << "a stopped routine never ends by itself";

    notes.clear();
    const coroutine all = execute(coroutines::instance().wait_all(three_routines(&notes)));
    EXPECT_THAT(notes, testing::ElementsAre("began long", "began brief", "ended brief", "began short"));
    // Two frames are enough for short but not for long, which needs three.
    support::run_frames(2);
    EXPECT_TRUE(all.is_running()) << "the first routine runs on";
    support::run_frames(2);
    EXPECT_FALSE(all.is_running());
    EXPECT_EQ(notes.back(), "ended long");
}

TEST(own_coroutines, every_tick_steps_even_the_ended_ones)
{
    auto procedure = std::make_unique<counter>();
    // Moving the unique_ptr leaves the object in place, so this reference stays usable while the
    // runner keeps the procedure, even after it has reported its end.
    const counter& watched = *procedure;
    own_coroutines runner;
    runner.execute(std::make_unique<own_coroutines::wait>());
    runner.execute(std::move(procedure));
    runner.tick();
    runner.tick();
    EXPECT_EQ(watched.steps, 2);
}

TEST(threading, tasks_run_at_once_or_side_by_side_in_wait)
{
    std::atomic<int> done = 0;
    // Built with false, the group runs a task inside add, so no wait is needed.
    threading::tasks(false).add(std::make_shared<job>([&] { ++done; }));
    EXPECT_EQ(done, 1);

    // The same job is added twice, and each run blocks until the other arrives. Running them one
    // after another would hang here.
    std::latch meeting(2);
    const auto meet = std::make_shared<job>([&] {
        meeting.arrive_and_wait();
        ++done;
    });
    threading::tasks later(true);
    later.add(meet);
    later.add(std::make_shared<job>([] { throw std::runtime_error("broken"); }));
    later.add(meet);
    EXPECT_EQ(done, 1);

    later.wait();
    // The second wait must find nothing left to run, or done would rise above 3. The exception of
    // the broken task is logged and does not leave wait.
    later.wait();
    EXPECT_EQ(done, 3);
    EXPECT_THAT(engine::log::take_problems(), testing::ElementsAre(testing::HasSubstr("broken")));
}

} // namespace
