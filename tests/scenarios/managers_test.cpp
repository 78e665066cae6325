/*
 * Plays the managers window: it buys villains with energy and dark energy and checks the world
 * data, the rows and the next launch. Paths to rows are built from their place in the list, and a
 * bought offer leaves the list, so the same index can mean another offer after a purchase.
 * Balances are written directly to put each purchase just within or just out of reach.
 */
#include "common/localization/localization.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "engine/prefab.h"
#include "support/device.h"
#include "windows/managers/dormant/manager_item_controller.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;

std::string row(int index, std::string_view item = "m_buy_button")
{
    return fmt::format("managers_controller/upgrade_item_controller[{}]/{}", index, item);
}

void open_managers(driver& player, std::string_view tab = "m_tab_button_energy_villains")
{
    player.tap("m_villains_button");
    // The window gets a second to open before one of its tabs is tapped.
    player.wait(1);
    player.tap(tab);
}

TEST(managers, a_hired_villain_starts_at_once_and_is_saved)
{
    support::device device;
    device.play([](driver& player) {
        const std::vector<logic::villain>& villains = game::logic().m_villains;
        // The sum pays for exactly the first two offers, so the balance must end at 0 and the
        // third stays out of reach.
        game::world().energy = villains[0].price + villains[1].price;
        open_managers(player);
        support::shot(player, "managers");

        // The taps go from the bottom up, because buying row 1 does not move row 0. Afterwards row
        // 0 holds the offer that stood third, and its description is the one read.
        player.tap(row(2));
        player.tap(row(1));
        player.tap(row(0));
        EXPECT_EQ(game::world().energy, 0);
        EXPECT_EQ(player.text(row(0, "m_description")), "Keeps Cloudburst running for you");

        player.wait(10);
        EXPECT_GT(game::world().energy, 0);
        EXPECT_THAT(player.events(), testing::Contains("first_every_manager_bought").Times(1));
        // The game is cut off here, so whatever the second launch finds must have been saved
        // before this point.
        support::device::kill();
    });
    device.play([](driver&) {
        EXPECT_TRUE(game::world().disasters[0].has_manager);
        EXPECT_TRUE(game::world().disasters[1].has_manager);
        EXPECT_FALSE(game::world().disasters[2].has_manager);
    });
}

TEST(managers, every_offer_can_be_bought_until_both_tabs_are_empty)
{
    support::play([](driver& player) {
        // The balance is so large that subtracting an ordinary price leaves the double unchanged,
        // so money does not run out.
        game::world().energy = game::world().dark_energy = 1e300;
        open_managers(player);
        for (const char* tab : {"m_tab_button_energy_villains", "m_tab_button_dark_energy_villains"}) {
            player.tap(tab);
            EXPECT_FALSE(player.shows("managers_controller/m_empty_note"));
            // The first row is tapped again and again as the list closes up. The limit of 30 ends
            // the loop if a purchase does not go through, and the check for the empty note then
            // fails.
            for (int taps = 0; taps < 30 && player.shows(row(0)); ++taps) {
                player.tap(row(0));
                player.wait(0.1);
            }
            EXPECT_TRUE(player.shows("managers_controller/m_empty_note"));
        }
        support::shot(player, "managers_all_hired");

        EXPECT_TRUE(game::world().fast_upgrade);
        for (const logic::disaster_desc& disaster : game::world().disasters)
            EXPECT_TRUE(disaster.has_manager && disaster.has_cheaper_manager && disaster.has_small_cheaper_manager);
    });
}

TEST(managers, a_confirmed_purchase_tests_the_mutagen_again)
{
    support::play([](driver& player) {
        const double price = game::logic().m_small_discount_villains[0].price;
        // The balance equals the price when the row is tapped, which brings up the dialog, and is
        // replaced while the question is open. The answer therefore has to be judged by the new
        // balance.
        const auto confirm_with = [&](double balance_at_the_answer) {
            game::world().dark_energy = price;
            player.wait(0.1);
            player.tap(row(0));
            player.wait(1);
            game::world().dark_energy = balance_at_the_answer;
            player.tap("yes_no_dialog/m_yes_button");
            player.until_gone("yes_no_dialog");
        };
        open_managers(player, "m_tab_button_dark_energy_villains");

        // One short at the answer: nothing is bought and nothing is taken. The second round
        // succeeds, and spent_dark_energy equal to a single price shows that the first was not
        // booked.
        confirm_with(price - 1);
        EXPECT_FALSE(game::world().disasters[0].has_small_cheaper_manager);
        EXPECT_EQ(game::world().dark_energy, price - 1);

        confirm_with(price);
        EXPECT_TRUE(game::world().disasters[0].has_small_cheaper_manager);
        EXPECT_EQ(game::world().dark_energy, 0);
        EXPECT_EQ(game::world().spent_dark_energy, price);
    });
}

TEST(managers, the_spare_row_template_has_all_its_items)
{
    support::play([](driver& player) {
        // The test creates this row itself and fills its parts one after another, so a part that
        // the prefab does not supply shows up here.
        const engine::ref<manager_item_controller> spare =
            engine::instantiate("prefabs/managers/dormant/manager_item_controller", player.find("m_layer_1"));
        const logic::villain& manager = game::logic().m_villains[1];
        spare->m_manager_name.set_text(localization::localize(manager.localization_id));
        spare->m_description.set_text(localization::format("MANAGER_RULES", localization::localize("DN_1")));
        spare->m_icon.set_sprite(manager.icon);
        spare->m_price.set_text("4.5");
        spare->m_price_power.set_text("12");
        spare->self().set_screen_position({0, 400});
        EXPECT_TRUE(spare->m_buy_button.is_active());
        support::shot(player, "manager_item_controller");
    });
}

} // namespace
