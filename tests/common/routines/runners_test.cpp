#include "common/routines/dormant/own_coroutines.h"
#include "common/routines/dormant/threading.h"
#include "engine/log.h"

#include <gmock/gmock.h>

#include <latch>

namespace {

struct counter : own_coroutines::coroutine {
    bool move_next() override
    {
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

TEST(own_coroutines, every_tick_steps_even_the_ended_ones)
{
    auto procedure = std::make_unique<counter>();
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
    threading::tasks(false).add(std::make_shared<job>([&] { ++done; }));
    EXPECT_EQ(done, 1);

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
    later.wait();
    EXPECT_EQ(done, 3);
    EXPECT_THAT(engine::log::take_problems(), testing::ElementsAre(testing::HasSubstr("broken")));
}

} // namespace
