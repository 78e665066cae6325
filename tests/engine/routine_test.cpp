/*
 * Checks how engine routines run, nest, stop and fail, by the order of the entries in a trace. The
 * helpers step and around add one entry after their wait and another from a scope_exit, so a
 * routine that finishes leaves both and one that is unwound leaves only the second. Time moves on
 * through run_frames, so each test decides how far a wait gets.
 */
#include "engine/routine.h"

#include "engine/log.h"
#include "engine/pending.h"
#include "engine/scope_exit.h"
#include "support/frames.h"

#include <gmock/gmock.h>

namespace {

using support::run_frames;
using testing::ElementsAre;
using testing::HasSubstr;
using trace = std::vector<std::string>;

routine step(trace* steps, std::string name, double length)
{
    const engine::scope_exit left([=] { steps->push_back("left " + name); });
    co_await seconds(length);
    steps->push_back("did " + name);
}

routine around(trace* steps, routine nested)
{
    const engine::scope_exit left([=] { steps->push_back("left outer"); });
    co_await std::move(nested);
    steps->push_back("did outer");
}

struct window : engine::tracked {
    routine show(trace* steps, routine nested)
    {
        co_await std::move(nested);
        steps->push_back(title);
    }
    routine wait_for_title()
    {
        co_await until([this] { return title.empty(); });
    }
    // A string on the heap is freed with its window, so a routine that read it afterwards would
    // touch freed memory.
    std::string title = "a title long enough to live on the heap";
};

TEST(routine, runs_at_once_and_resumes_its_caller_in_the_frame_in_which_it_ends)
{
    trace steps;
    const auto started = engine::start_routine(around(&steps, step(&steps, "inner", 1)));
    // The wait of one second is still open after 58 frames and over by the 60th, when both
    // routines have to end.
    run_frames(58);
    EXPECT_TRUE(steps.empty());
    run_frames(2);
    EXPECT_THAT(steps, ElementsAre("did inner", "left inner", "did outer", "left outer"));
    EXPECT_FALSE(started.is_running());
    started.stop();
}

TEST(routine, stopping_unwinds_the_nested_routine_first)
{
    trace steps;
    engine::start_routine(around(&steps, step(&steps, "inner", 1))).stop();
    run_frames(70);
    EXPECT_THAT(steps, ElementsAre("left inner", "left outer"));
}

TEST(routine, one_that_stops_itself_ends_at_its_next_wait)
{
    trace steps;
    engine::running_routine self;
    // The pointers are parameters because those are kept in the coroutine's frame, while captures
    // would go with the temporary lambda.
    self = engine::start_routine([](trace* steps, engine::running_routine* self) -> routine {
        // Waiting a frame first lets start_routine return, so self already refers to this routine
        // when it calls stop.
        co_await next_frame();
        self->stop();
        steps->push_back("after the stop");
        co_await next_frame();
        steps->push_back("after the wait");
    }(&steps, &self));
    run_frames(3);
    EXPECT_THAT(steps, ElementsAre("after the stop"));
}

TEST(routine, ends_with_its_object_while_the_routine_nested_in_it_completes)
{
    trace steps;
    auto owner = std::make_unique<window>();
    // The window's own routine ends with it and never adds the title, while the step nested in it
    // belongs to no window and runs on.
    engine::start_routine(owner->show(&steps, step(&steps, "world change", 0.1)));
    const auto waiting = engine::start_routine(owner->wait_for_title());
    owner.reset();
    run_frames(10);
    EXPECT_THAT(steps, ElementsAre("did world change", "left world change"));
    EXPECT_FALSE(waiting.is_running());
}

TEST(routine, a_failure_is_logged_and_ends_only_that_routine)
{
    trace steps;
    // The exception passes through around, which is unwound and so adds its second entry without
    // the first.
    engine::start_routine(around(&steps, []() -> routine {
        co_await next_frame();
        throw std::runtime_error("out of snacks");
    }()));
    engine::start_routine(step(&steps, "bystander", 0.1));
    run_frames(10);
    EXPECT_THAT(steps, ElementsAre("left outer", "did bystander", "left bystander"));
    EXPECT_THAT(engine::log::take_problems(), ElementsAre(HasSubstr("out of snacks")));
}

TEST(routine, a_pending_result_may_arrive_after_its_routine_was_stopped)
{
    std::function<void(int)> answer;
    engine::start_routine([](std::function<void(int)>* answer) -> routine {
        // The callback is copied out and outlives result, which goes when the routine is stopped
        // at its wait.
        engine::pending<int> result;
        *answer = result.callback();
        co_await result;
        ADD_FAILURE();
    }(&answer))
        .stop();
    answer(7);
    run_frames();
}

} // namespace
