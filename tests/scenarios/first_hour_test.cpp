/*
 * Plays by taps until a villain and an upgrade are owned, leaves the game closed for an hour, and
 * then compares what was earned meanwhile with the rate measured live. Both launches use the same
 * device, so the second one starts from what the first stored.
 */
#include "core/game.h"
#include "core/simulation/logic.h"
#include "support/device.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;

constexpr double an_hour = 3600;
constexpr double a_while = 20;

// Does what the tutorial insists on; otherwise runs the first disaster and buys its early levels.
void take_a_turn(driver& player)
{
    constexpr int enough_levels = 15;
    // While the filter is up, the only tap made is on the hand, and a turn without a hand just
    // waits. From level 15 on, a turn runs the disaster but spends no more energy on levels.
    if (!player.shows("m_filter")) {
        player.tap("disaster_item_controller[0]/m_run_button");
        if (game::world().disasters[0].level < enough_levels)
            player.tap("disaster_item_controller[0]/m_upgrade_button_new");
    } else if (player.shows("hand")) {
        player.tap("hand");
    }
    player.wait(1.1);
}

TEST(first_hour, taps_alone_lead_to_a_villain_and_an_upgrade_who_earn_while_the_game_is_closed)
{
    support::device device;
    device.launch([](driver& player) {
        player.start();
        // Ends at the first villain or after 300 turns, which is at least 330 seconds of play. The
        // assertion below tells the two apart.
        for (int turn = 0; turn < 300 && !game::logic().has_any_villain(); ++turn)
            take_a_turn(player);
        ASSERT_TRUE(game::world().disasters[0].has_manager);

        player.tap("m_upgrades_button");
        player.wait(1);
        const engine::node buy = player.find("upgrades_controller/upgrade_item_controller[0]/m_buy_button");
        // The villain's earnings have to pay for the upgrade, so the button is polled until it can
        // be pressed, for 180 seconds at most.
        player.until_true([&] { return buy.flag("interactable"); }, 180);
        player.tap("upgrades_controller/upgrade_item_controller[0]/m_buy_button");
    });

    device.pass(an_hour);
    device.launch([](driver& player) {
        // Read from the record before the start, because the start pays for the absence and
        // changes the energy.
        const auto left_with = nlohmann::json::parse(player.stored().value())["worlds"]["worlds"][0]["energy"];
        player.start();
        player.wait(1);

        EXPECT_THAT(game::world().actived_upgrades, testing::ElementsAre(0));
        const double back_with = game::world().energy;
        player.wait(a_while);
        const double per_second = (game::world().energy - back_with) / a_while;
        // Turns the gain back into seconds. Left with 100, back with 7300 and earning 2 a second
        // gives 3600; anything from 3060 to 4140 passes.
        EXPECT_NEAR((back_with - left_with.get<double>()) / per_second, an_hour, an_hour * 0.15)
            << "the margin is for the frames that each cycle loses while the game is open";
    });
}

} // namespace
