/*
 * Drives the running game with simulated taps and checks the two windows that describe disasters:
 * the details of one and the list of their names. The first test writes straight into the live
 * world before it opens the details, so the figures on screen must follow from that state. The
 * second opens and closes the list twice within one run, since rows left over from an earlier
 * opening would only show up then.
 */
#include "core/game.h"
#include "core/simulation/logic.h"
#include "support/device.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using namespace mollarks;
using playtest::driver;

// The place is looked up once, before the first tap, so the second tap lands on the same spot
// whatever the first one opened there.
void tap_twice(driver& player, std::string_view path)
{
    const engine::vector2 position = player.find(path).screen_rect().center();
    player.tap_at(position);
    player.wait(0.1);
    player.tap_at(position);
    player.wait(1);
}

TEST(disasters, the_details_give_whole_multipliers_of_any_size)
{
    support::play([](driver& player) {
        game::world().disasters[0].crystal_upgrades_count = 1;
        player.tap("disaster_item_controller[0]/m_info_button");
        player.wait(1);
        EXPECT_EQ(player.text("antihero_controller/m_title"), "Static Cling");
        EXPECT_EQ(player.text("antihero_controller/m_speed"), "Personal Speed Multiplier: x1");
        EXPECT_EQ(player.text("antihero_controller/m_profit"), "Personal Profit Multiplier: x7") << "7.77, cut";
        support::shot(player, "disaster_details");
        player.tap("antihero_controller/m_close_button");
        player.until_gone("antihero_controller");

        // A reference into the live world: filling it with 0, 1, 2 and so on up to the last index
        // marks every energy upgrade as bought.
        std::vector<int>& bought = game::world().actived_upgrades;
        bought.resize(game::logic().m_all_energy_upgrades.size());
        std::iota(bought.begin(), bought.end(), 0);
        game::world().disasters[0].level = game::logic().get_max_level(0);
        player.tap("disaster_item_controller[0]/m_info_button");
        player.wait(1);
        // The whole text must match, so the number has at least 21 digits and no exponent,
        // separator or fraction. A 64-bit integer ends at 20 digits and could not hold it.
        EXPECT_THAT(player.text("antihero_controller/m_profit"), testing::MatchesRegex(".*: x[1-9][0-9]{20,}"));
        support::shot(player, "disaster_details_late");
    });
}

TEST(disasters, the_list_names_each_once_however_often_it_opens)
{
    support::play([](driver& player) {
        for (int opening = 0; opening < 2; ++opening) {
            tap_twice(player, "m_disasters_button");
            // Index 9 is the last of ten rows. If the second opening added its rows to the old
            // ones, index 10 would exist.
            EXPECT_EQ(player.text("disasters_info_item_controller[9]/m_name"), "Monster Stomp");
            EXPECT_FALSE(player.shows("disasters_info_item_controller[10]"));
            support::shot(player, "disasters_list");
            // A tap near the corner, outside the list, closes it. The wait keeps the next round
            // from tapping while the window is still there.
            player.tap_at({5, 5});
            player.until_gone("disasters_info_controller");
        }
    });
}

} // namespace
