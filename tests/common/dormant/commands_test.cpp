#include "common/dormant/commands/command_processor.h"

#include <gmock/gmock.h>

namespace {

using namespace commands;

TEST(commands, each_is_started_ticked_and_finished_once)
{
    std::vector<std::string> trace;
    const auto note = [&](std::string step) { return [&trace, step] { trace.push_back(step); }; };
    float elapsed = 0;
    command_processor processor;

    processor.push(
        std::make_unique<custom_command>([&](float seconds) { elapsed += seconds; }, [&] { return elapsed >= 3; }),
        note("slow starts"), note("slow ends"));
    processor.push(std::make_unique<custom_command>(nullptr, nullptr), note("quick starts"),
                   [&] { processor.push(std::make_unique<command>(), note("sequel starts"), note("sequel ends")); });
    for (int i = 0; i < 5; ++i)
        processor.tick(1);

    EXPECT_THAT(trace,
                testing::ElementsAre("slow starts", "quick starts", "sequel starts", "sequel ends", "slow ends"));
    EXPECT_EQ(elapsed, 3);
}

} // namespace
