/*
 * Drives commands by hand with fixed time steps. The first test pushes commands into a processor
 * and records the order of their start and end callbacks. The card tests tick one animation
 * directly and read the result from a card in a small scene, so each needs no processor.
 */
#include "common/dormant/commands/card_commands.h"
#include "common/dormant/commands/command_processor.h"
#include "support/small_scene.h"

#include <gmock/gmock.h>

namespace {

using namespace commands;

TEST(commands, each_is_started_ticked_and_finished_once)
{
    std::vector<std::string> trace;
    // Copies `step` into the returned callback, which runs long after the argument is gone, but
    // refers to `trace`, which outlives the processor.
    const auto note = [&](std::string step) { return [&trace, step] { trace.push_back(step); }; };
    float elapsed = 0;
    command_processor processor;

    processor.push(
        std::make_unique<custom_command>([&](float seconds) { elapsed += seconds; }, [&] { return elapsed >= 3; }),
        note("slow starts"), note("slow ends"));
    // Without functions the command is over at once. Its end callback pushes another while the
    // processor is at work, so `push` has to be possible from inside a callback.
    processor.push(std::make_unique<custom_command>(nullptr, nullptr), note("quick starts"),
                   [&] { processor.push(std::make_unique<command>(), note("sequel starts"), note("sequel ends")); });
    for (int i = 0; i < 5; ++i)
        processor.tick(1);

    EXPECT_THAT(trace,
                testing::ElementsAre("slow starts", "quick starts", "sequel starts", "sequel ends", "slow ends"));
    // Five ticks were given, but the slow command gets no more once it has finished at 3.
    EXPECT_EQ(elapsed, 3);
}

struct card_commands : testing::Test {
    support::small_scene scene{R"(Item { property string source: "back"; x: 100; y: 100; width: 40; height: 60 })"};
    engine::image card = scene.root();
};

TEST_F(card_commands, a_card_flies_to_its_place_and_rests_there)
{
    // Two seconds of flight and one of rest: halfway after 1 second, in place at 2.5, finished at
    // 3.
    card_flying_animation_command flight(card, {200, 0}, 2, 1);
    flight.tick(1);
    EXPECT_EQ(card.position(), (engine::vector2{150, 50}));
    flight.tick(1.5f);
    EXPECT_EQ(card.position(), (engine::vector2{200, 0}));
    EXPECT_NEAR(card.number("rotation"), 0, 10);
    EXPECT_FALSE(flight.finished());
    flight.tick(0.5f);
    EXPECT_TRUE(flight.finished());
}

TEST_F(card_commands, a_card_changes_its_picture_while_it_stands_on_edge)
{
    card_side_swap_animation_command flip(card, "front", 4, 0);
    flip.tick(1);
    EXPECT_EQ(card.string("source"), "back");
    flip.tick(1);
    // Halfway through the 4 seconds the width is 0, which hides the change of picture. The height
    // is midway from 60 to 120.
    EXPECT_EQ(card.size(), (engine::vector2{0, 90}));
    EXPECT_EQ(card.string("source"), "front");
    flip.tick(2);
    // Twice the size about the same centre: 100 + 40 / 2 and 80 + 80 / 2 are both 120.
    EXPECT_EQ(card.screen_rect(), (engine::rect{80, 70, 80, 120}));
}

TEST_F(card_commands, a_command_ends_with_its_card)
{
    card_size_animation_command growth(card, 3, 4);
    growth.tick(1);
    // One second of four, on the way from 1 to 3: 1 + 2 / 4 = 1.5.
    EXPECT_EQ(card.scale(), 1.5f);
    card.destroy();
    growth.tick(1);
    // Two of the four seconds are still to come, but without its card the command must not hold up
    // whoever waits for it.
    EXPECT_TRUE(growth.finished());
}

} // namespace
