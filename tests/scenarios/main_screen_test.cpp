#include "core/game.h"
#include "core/simulation/logic.h"
#include "support/device.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;

constexpr const char* first_upgrade_button = "disaster_item_controller[0]/m_upgrade_button_new";

TEST(main_screen, a_disaster_is_run_levelled_and_joined_by_a_second)
{
    support::play([](driver& player) {
        player.tap("disaster_item_controller[0]/m_run_button");
        player.wait(2);
        EXPECT_GT(game::world().energy, 0);

        player.tap("disaster_item_controller[1]/m_notactive_buy_button");
        EXPECT_FALSE(game::world().disasters[1].active) << "not affordable yet";

        game::world().energy = 1000;
        player.tap("disaster_item_controller[1]/m_notactive_buy_button");
        player.tap(first_upgrade_button);
        EXPECT_TRUE(game::world().disasters[1].active);
        EXPECT_THAT(player.text("disaster_item_controller[0]/m_level"), testing::StartsWith("2/"));
        support::shot(player, "main_screen_early");
    });
}

} // namespace
