/*
 * Completes a world, refuses the reset once, accepts it the second time and checks what is left.
 * The first session is killed right after the reward shows, and a second session on the same
 * device reads the results, so they must have been stored by then.
 */
#include "core/game.h"
#include "core/simulation/logic.h"
#include "support/device.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;

void buy_the_last_level(driver& player)
{
    // Puts each disaster at its top level, so that a single purchase is all that separates the
    // world from its end.
    for (logic::disaster_desc& disaster : game::world().disasters) {
        disaster.active = true;
        disaster.level = disaster.max_level_reached = game::logic().get_max_level(disaster.index);
    }
    // The last group goal counts as paid, so that only the reset pays coins.
    game::world().max_reward_level_reached = game::world().disasters[0].level;
    // Must come after the reward level is copied, or that would be one short. With a top level of
    // 500, the level becomes 499 while the reward level and the highest level reached stay at 500.
    --game::world().disasters[0].level;
    // Close to the largest double, about 1.8e308, so that the last level can be paid for.
    game::world().energy = 1e307;
    player.wait(0.1);
    player.tap("disaster_item_controller[0]/m_upgrade_button_new");
    player.until("game_over_controller");
    player.wait(1);
}

// The button path decides the answer. The game over window must be open, and the offer of 100
// coins is checked whichever answer follows.
void answer_reset(driver& player, std::string_view button)
{
    player.tap("game_over_controller/m_reset_button");
    player.wait(1);
    EXPECT_THAT(player.text("yes_no_dialog/m_message"), testing::StartsWith("Reset game and get 100 Golden Coins."));
    support::shot(player, "game_over_question");
    player.tap(button);
    player.wait(1);
}

TEST(game_over, a_completed_world_is_reset_for_coins_once_the_player_agrees)
{
    support::device device;
    device.play([](driver& player) {
        // Starting from zero makes the 100 found in the second session exactly what the reset
        // paid.
        game::common().crystals = 0;
        buy_the_last_level(player);
        support::shot(player, "game_over");

        // Closing the window does not lose the offer: the button on the main screen brings it
        // back.
        player.tap("game_over_controller/m_close_button");
        player.until_gone("game_over_controller");
        player.tap("m_game_over_button");
        player.wait(1);

        answer_reset(player, "yes_no_dialog/m_no_button");
        // A refusal leaves the world completed and the window open, as the next call taps its
        // reset button straight away.
        EXPECT_TRUE(game::logic().is_game_over());
        answer_reset(player, "yes_no_dialog/m_yes_button");
        player.until("reward_receive_controller");
        EXPECT_FALSE(player.shows("game_over_controller"));
        EXPECT_FALSE(player.shows("m_game_over_button"));
        support::device::kill();
    });
    device.play([](driver&) {
        EXPECT_EQ(game::common().crystals, 100);
        EXPECT_EQ(game::world().num_game_overs, 1);
        EXPECT_FALSE(game::world().is_game_over);
        // The new world begins with the first disaster at level 1 and the second not yet active.
        EXPECT_EQ(game::world().disasters[0].level, 1);
        EXPECT_FALSE(game::world().disasters[1].active);
    });
}

} // namespace
