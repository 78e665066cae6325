/*
 * Drives the upgrades window mostly as a player would, by tapping paths and reading texts, and
 * compares the outcome with the live state in game::world(), game::common() and game::logic(). A
 * case plays on the usual tables, or through play_with_small_tables when its sums must be known to
 * the last unit. Money is written straight into the state, usually followed by a short wait so
 * that the open window can catch up. Cases about saving play the same device twice and check the
 * state in the second run.
 */
#include "common/localization/localization.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "support/device.h"
#include "support/resource_folder.h"
#include "windows/upgrades/upgrade_item_controller.h"
#include "windows/upgrades/upgrade_table.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Indexes count from 0 and follow the rows as they stand now, so after a purchase the same path
// can lead to another offer. For example, row(14, "m_name") gives
// "upgrades_controller/upgrade_item_controller[14]/m_name".
std::string row(int index, std::string_view item = "m_buy_button")
{
    return fmt::format("upgrades_controller/upgrade_item_controller[{}]/{}", index, item);
}

// Needs a screen on which m_upgrades_button can be tapped. The wait lets the window come in before
// the tab is looked up inside it.
void open_upgrades(driver& player, std::string_view tab = "m_tab_button_energy")
{
    player.tap("m_upgrades_button");
    player.wait(1);
    player.tap(fmt::format("upgrades_controller/{}", tab));
}

// Plays with small tables of known prices in place of the first world's.
void play_with_small_tables(const support::scenario& steps)
{
    // Declared before the device and so destroyed after it, which keeps the tables in place for
    // the whole play.
    const support::resource_folder tables;
    // An offer's id is its place in the table, counted from 0. The 500 stands in the middle so
    // that a purse of 45 has to step over it to reach the 20 behind it.
    tables.write("worlds/0/energy_upgrades.csv", "name,profit,price\n2,2,10\n2,3,500\nALL,4,20\n2,5,30\n");
    // The prices lie around two percent of 1000, the mutagen that the purchase cases start with:
    // 20 is exactly on the limit, 352 far above it and 5 well below. 19.9 is under the limit at
    // first, but over it once the balance has shrunk to 975.
    tables.write("worlds/0/dark_energy_upgrades.csv", "name,profit,price\n0,plus10,20\nDE,1,352\nALL,3,5\n0,2,19.9\n");

    support::device device;
    device.options.resources = tables.path();
    device.play(steps);
}

TEST(upgrades, the_list_shows_fifteen_and_refills_after_a_purchase_that_closing_saves)
{
    support::device device;
    device.play([](driver& player) {
        const double price = game::logic().m_all_energy_upgrades[0].m_price;
        open_upgrades(player);
        // This tap comes before the energy is granted and must buy nothing.
        player.tap(row(0));
        EXPECT_THAT(game::world().actived_upgrades, IsEmpty());
        // Fifteen rows have the indexes 0 to 14, so a row 15 must not exist.
        EXPECT_FALSE(player.shows(row(15)));
        EXPECT_FALSE(player.shows("fast_activate_item_controller"));
        const std::string fifteenth = player.text(row(14, "m_name"));

        // The extra 7 is what the second run must find after the price has been paid.
        game::world().energy = price + 7;
        player.wait(0.1);
        support::shot(player, "upgrades");
        player.tap(row(0));
        // The sold offer leaves the top and the others move up by one, so the name read from row
        // 14 is now in row 13 and a further offer fills row 14.
        EXPECT_EQ(player.text(row(13, "m_name")), fifteenth);
        EXPECT_TRUE(player.shows(row(14)));
        EXPECT_FALSE(player.shows(row(15)));

        // The window is closed before the kill because closing is what has to save the purchase
        // for the second play.
        player.tap("upgrades_controller/m_close_button");
        support::device::kill();
    });
    device.play([](driver&) {
        EXPECT_THAT(game::world().actived_upgrades, ElementsAre(0));
        EXPECT_EQ(game::world().energy, 7);
    });
}

TEST(upgrades, the_lists_are_whole_once_the_window_is_in_and_right_after_buying_all)
{
    support::play([](driver& player) {
        // This is all the time a window gets here: by then the first list must already have its
        // twentieth row, index 19.
        constexpr double slide_seconds = 0.2;
        game::world().fast_upgrade = true;
        player.tap("m_villains_button");
        player.wait(slide_seconds);
        EXPECT_TRUE(player.shows("managers_controller/upgrade_item_controller[19]"));

        // The price of offer 30 is spent on a run of earlier offers instead, enough to sell every
        // row that was on screen.
        game::world().energy = game::logic().m_all_energy_upgrades[30].m_price;
        player.tap("m_upgrades_button");
        player.wait(slide_seconds);
        player.tap("m_energy_fast_activate/m_buy_button");
        // Taken after the bulk purchase and kept as a separate list, so left[3] still names the
        // offer in row 3 after that row has been sold and refilled.
        const std::vector<offer> left = upgrade_table::energy.offers();
        // A first unsold id above 15 means that the fifteen offers first on screen are gone, so
        // each row compared below must have been refilled. There is no wait in between, as the
        // rows have to be right at once.
        ASSERT_GT(left.front().id, 15);
        for (int index = 0; index < 15; ++index)
            EXPECT_EQ(player.text(row(index, "m_name")), left[index].name);

        game::world().energy = left[3].price;
        player.wait(0.1);
        player.tap(row(3));
        EXPECT_EQ(game::world().actived_upgrades.back(), left[3].id) << "a reused row sells its new offer";
    });
}

TEST(upgrades, buy_all_passes_over_what_is_too_dear_and_names_keep_their_place)
{
    play_with_small_tables([](driver& player) {
        game::world().fast_upgrade = true;
        // The purchase goes down the table: 45 - 10 leaves 35, 500 is passed over, 35 - 20 leaves
        // 15, and 30 is then too dear. That gives offers 0 and 2 and a rest of 15.
        game::world().energy = 45;
        open_upgrades(player);
        player.tap("m_energy_fast_activate/m_buy_button");
        EXPECT_THAT(game::world().actived_upgrades, ElementsAre(0, 2));
        EXPECT_EQ(game::world().energy, 15);
        // Offers 1 and 3 are left, so row 1 is offer 3. Its key ends in 2 because it is the third
        // offer for disaster 2, counted from 0, with the ALL offer left out and the sold one still
        // counted.
        EXPECT_EQ(player.text(row(1, "m_name")), localization::localize("UE_2_2"));
        EXPECT_EQ(player.text(row(1, "m_description")), "Cloudburst makes x5 energy");

        // Enough for the remaining 500 and 30 together, which empties the list.
        game::world().energy = 1000;
        player.wait(0.1);
        player.tap("m_energy_fast_activate/m_buy_button");
        player.wait(0.1);
        EXPECT_TRUE(player.shows("upgrades_controller/m_empty_note"));
        EXPECT_FALSE(player.find("m_energy_fast_activate/m_buy_button").flag("interactable"));
        support::shot(player, "upgrades_sold_out");
    });
}

TEST(upgrades, mutagen_is_spent_at_once_up_to_two_percent_and_after_a_question_above)
{
    play_with_small_tables([](driver& player) {
        game::world().dark_energy = 1000;
        open_upgrades(player, "m_tab_button_dark_energy");
        support::shot(player, "upgrades_mutagen");
        // The price of 20 is exactly two percent of 1000, and the limit itself still counts as
        // cheap.
        player.tap(row(0));
        EXPECT_FALSE(player.shows("yes_no_dialog"));
        EXPECT_EQ(game::world().disasters[0].level, 11);

        // Both calls tap the top row, which holds the offer for 352 once the first one is sold.
        // The balance is 980 each time, since a no spends nothing, and the share is cut to 35
        // rather than rounded to 36. Waiting for the dialog to go keeps it out of the way of the
        // next tap.
        const auto answer = [&](std::string_view button) {
            player.tap(row(0));
            player.wait(1);
            EXPECT_THAT(player.text("yes_no_dialog/m_message"), HasSubstr(" 35% ")) << "352 of 980 is 35.9 %";
            player.tap(button);
            player.until_gone("yes_no_dialog");
        };
        answer("yes_no_dialog/m_no_button");
        EXPECT_THAT(game::world().actived_dark_upgrades, ElementsAre(0));
        answer("yes_no_dialog/m_yes_button");
        EXPECT_THAT(game::world().actived_dark_upgrades, ElementsAre(0, 1));
        // 1000 - 20 - 352 leaves 628, and the spent total is 20 + 352.
        EXPECT_EQ(game::world().dark_energy, 628);
        EXPECT_EQ(game::world().spent_dark_energy, 372);
    });
}

TEST(upgrades, the_mutagen_buy_all_takes_only_what_is_cheap_at_its_turn)
{
    play_with_small_tables([](driver& player) {
        game::world().fast_upgrade = true;
        game::world().dark_energy = 1000;
        open_upgrades(player, "m_tab_button_dark_energy");
        // The limit follows the balance from offer to offer: 20 passes at 1000, 352 fails at 980,
        // 5 passes at 980, and at 975 the limit is 19.5. Nothing cheap enough remains, so the
        // button goes dead.
        player.tap("m_dark_energy_fast_activate/m_buy_button");
        player.wait(0.1);

        EXPECT_THAT(game::world().actived_dark_upgrades, ElementsAre(0, 2)) << "19.9 is over 2 % of the 975 left";
        EXPECT_FALSE(player.shows("yes_no_dialog"));
        EXPECT_FALSE(player.find("m_dark_energy_fast_activate/m_buy_button").flag("interactable"));
    });
}

TEST(upgrades, serum_for_every_disaster_unlocks_three_tiers_for_energy_coins)
{
    support::device device;
    device.play([](driver& player) {
        // The message is tapped away and waited out, so that it does not stand before the next
        // button.
        const auto expect_refusal = [&](std::string_view button, std::string_view message_key) {
            player.tap(button);
            player.wait(1);
            EXPECT_EQ(player.text("common_congrats/m_message"), localization::localize(message_key));
            player.tap("common_congrats/m_message");
            player.until_gone("common_congrats");
        };

        open_upgrades(player, "m_tab_button_crystals");
        expect_refusal("m_use_rc_button[0]", "NOT_ENOUGH_RC");
        // One more than the ten disasters use, which leaves the 1 that the second run looks for.
        game::common().reality_crystals = 11;
        player.wait(0.1);
        support::shot(player, "upgrades_serum");
        // Index 0 serves for all ten taps because a used button drops out and the next one takes
        // its place. The energy coin button must stay hidden until the last disaster has its
        // serum.
        for (int disaster = 0; disaster < 10; ++disaster) {
            EXPECT_FALSE(player.shows("m_use_pc_button"));
            player.tap("m_use_rc_button[0]");
            player.wait(0.1);
        }

        game::common().power_crystals = 9;
        expect_refusal("m_use_pc_button", "NOT_ENOUGH_PC");
        // The three tiers cost 90 together, so 5 are left, while 9 was too little even for the
        // first.
        game::common().power_crystals = 95;
        player.wait(0.1);
        support::shot(player, "upgrades_energy_coins");
        for (const char* multiplier : {"x77", "x777", "x7777"}) {
            player.tap("m_use_pc_button");
            EXPECT_EQ(player.text("upgrades_controller/m_current_multiplier"), multiplier);
        }
        EXPECT_FALSE(player.shows("m_use_pc_button"));
        support::device::kill();
    });
    device.play([](driver&) {
        EXPECT_TRUE(game::logic().is_all_disasters_used_reality_crystal());
        EXPECT_EQ(game::world().power_crystal_upgrades, 3);
        EXPECT_EQ(game::common().reality_crystals, 1);
        EXPECT_EQ(game::common().power_crystals, 5);
    });
}

TEST(upgrades, the_get_more_buttons_open_the_converters)
{
    support::play([](driver& player) {
        open_upgrades(player, "m_tab_button_crystals");
        player.tap("upgrades_controller/m_get_more_reality_crystals_button");
        player.wait(1);
        player.tap("reality_crystals_creator_controller/m_close_button");

        // Giving each disaster its crystal upgrade directly brings up the power crystal part of
        // the tab without any purchases.
        for (logic::disaster_desc& disaster : game::world().disasters)
            disaster.crystal_upgrades_count = 1;
        player.wait(1);
        player.tap("upgrades_controller/m_get_more_power_crystals_button");
        player.until("energy_concentrator_controller");
    });
}

TEST(upgrades, a_tab_loses_its_badge_only_when_it_is_looked_at)
{
    play_with_small_tables([](driver& player) {
        const changes_notifier& badges = game::logic().m_changes_notifier;
        // 100 covers the cheapest offer of either table. The window opens on the energy tab, so
        // that badge goes while the other has to stay until its own tab is tapped.
        game::world().energy = game::world().dark_energy = 100;
        open_upgrades(player);
        EXPECT_FALSE(badges.is_changed("upgrades_energy"));
        EXPECT_TRUE(badges.is_changed("upgrades_dark_energy"));

        player.tap("m_tab_button_dark_energy");
        EXPECT_FALSE(badges.is_changed("upgrades_dark_energy"));
    });
}

TEST(upgrades, prices_show_in_the_older_number_format_too)
{
    support::device device;
    // Set before the play begins, so the window is built with the older format from the start.
    device.remote_settings["use_new_numbers_format"] = false;
    device.play([](driver& player) {
        open_upgrades(player);
        EXPECT_FALSE(player.shows(row(14, "m_number_line_ui_controller")));
        EXPECT_NE(player.text(row(14, "m_power")), "");
        support::shot(player, "upgrades_old_numbers");
    });
}

TEST(upgrades, a_row_is_a_target_only_inside_its_band)
{
    support::play([](driver& player) {
        // A spare row under m_layer_1 stands outside the list, so it can be placed freely by hand.
        const engine::ref<upgrade_item_controller> spare =
            engine::instantiate("prefabs/upgrades/OfferRow", player.find("m_layer_1"));
        // Both ends of the band are outside it: 700 and 1200 are refused, while half a unit
        // further in is accepted.
        for (const auto& [y, is_target] : {std::pair{0.f, false},
                                           {700.f, false},
                                           {700.5f, true},
                                           {950.f, true},
                                           {1199.5f, true},
                                           {1200.f, false},
                                           {1500.f, false}}) {
            spare->self().set_screen_position({0, y});
            EXPECT_EQ(spare->IsTargetVisible(), is_target) << y;
        }
    });
}

} // namespace
