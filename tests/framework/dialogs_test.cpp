/*
 * Plays the game's dialogs and windows as a user would and checks what they show, when they close
 * and what they answer. Most tests run in the whole game through support::play, and the one for
 * the window factories builds a bare stage of its own. Dialogs are started with execute and not
 * awaited, so the test goes on as the player while they are open. The waits between the steps
 * matter, since several windows treat a tap differently while they appear, hide or count down.
 */
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/main_screen/dormant/intro_video_controller.h"
#include "core/main_screen/dormant/language.h"
#include "framework/dialogs/common_congrats.h"
#include "framework/dialogs/common_energy_congrats.h"
#include "framework/dialogs/common_info_controller.h"
#include "framework/dialogs/dormant/connection_lost.h"
#include "framework/dialogs/dormant/new_version_available_controller.h"
#include "framework/dialogs/dormant/update_app.h"
#include "framework/dialogs/dormant/user_name.h"
#include "framework/popups/dormant/games.h"
#include "framework/popups/dormant/loading_indicator.h"
#include "framework/popups/dormant/screens.h"
#include "framework/popups/dormant/windows.h"
#include "framework/popups/popups2.h"
#include "support/bare_stage.h"
#include "support/device.h"
#include "support/resource_folder.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;
using testing::ElementsAre;

// A tap here misses the buttons of a dialog and lands on the background around it.
constexpr engine::vector2 corner_of_the_screen{5, 940};

template <class T>
engine::ref<T> make_dormant(driver& player, const std::string& folder)
{
    // The class name is also the name of the prefab: update_app in the folder dialogs is made from
    // prefabs/dialogs/dormant/update_app. The new object is placed under m_layer_0.
    return engine::instantiate("prefabs/" + folder + "/dormant/" + std::string(engine::component_name<T>()),
                               player.find("m_layer_0"));
}

TEST(yes_no_dialog, takes_questions_in_turn_and_ignores_its_background)
{
    support::play([](driver& player) {
        std::vector<bool> answers;
        // Both questions are asked before either is answered, so the second has to wait its turn.
        // The amounts 1 and 30 also cover the singular and the plural of the coin.
        for (const int amount : {1, 30}) {
            execute(disasters_controller::instance->show_prompt_spending_mind_crystals_and_wait(
                amount, [&](bool yes) { answers.push_back(yes); }));
        }
        player.wait(0.3);
        // The first question is still there after this tap, so the background counts neither as a
        // yes nor as a no.
        player.tap_at(corner_of_the_screen);
        EXPECT_EQ(player.text("yes_no_dialog/m_message"), "Are you sure you want to spend 1 Golden Coin");
        player.tap("yes_no_dialog/m_yes_button");
        player.wait(0.5);
        EXPECT_EQ(player.text("yes_no_dialog/m_message"), "Are you sure you want to spend 30 Golden Coins");
        support::shot(player, "yes_no_dialog");
        player.tap("yes_no_dialog/m_no_button");
        player.until_gone("yes_no_dialog");
        // Gives the routine that waits for the dialog one more frame to hand over its answer
        // before the answers are compared.
        player.frames(1);
        EXPECT_THAT(answers, ElementsAre(true, false));

        // Asks again after the queue has run empty, this time for the other currency, to show that
        // the same dialog can be opened anew.
        execute(disasters_controller::instance->show_prompt_spending_crypto_coins_and_wait(
            2, [&](bool yes) { answers.push_back(yes); }));
        player.wait(0.5);
        EXPECT_EQ(player.text("yes_no_dialog/m_message"), "Are you sure you want to spend 2 Energy Coins");
        player.tap("yes_no_dialog/m_yes_button");
        player.until_gone("yes_no_dialog");
        player.frames(1);
        EXPECT_THAT(answers, ElementsAre(true, false, true));
    });
}

TEST(message_popups, are_made_once_and_close_on_the_first_tap_after_they_have_appeared)
{
    support::play([](driver& player) {
        // The popup is fetched before the message is shown. That it is active afterwards proves
        // that show_message used this same object and did not make another.
        const auto popup = popups2::instance->unique<common_congrats>();
        execute(show_message("Done! Time is added."));
        // Comes while the popup is still appearing and has to be ignored, so the popup is still
        // open a second later. The same tap closes it after that.
        player.tap_at(corner_of_the_screen);
        player.wait(1);
        EXPECT_TRUE(popup.is_active());
        EXPECT_FALSE(disasters_controller::is_main_screen_only());
        support::shot(player, "common_congrats");
        player.tap_at(corner_of_the_screen);
        player.wait(0.3);
        EXPECT_TRUE(disasters_controller::is_main_screen_only());

        // An amount of zero hides its part of the popup, so only the 5 of the second kind is
        // shown.
        execute(disasters_controller::instance->m_common_energy_congrats->show_and_wait(0, 5));
        player.wait(0.3);
        EXPECT_FALSE(player.shows("common_energy_congrats/m_energy2"));
        EXPECT_TRUE(player.shows("common_energy_congrats/m_dark_energy2"));
        support::shot(player, "common_energy_congrats");
    });
}

TEST(window_controller, outlasts_a_double_tap_on_its_opener_but_not_a_later_tap)
{
    support::play([](driver& player) {
        const std::pair<const char*, const char*> openers[] = {{"m_menu_button", "settings_controller"},
                                                               {"m_shop_button", "shop_controller"},
                                                               {"m_warp_button", "common_congrats"}};
        game::common().quick_warps_available = 1;
        for (const auto& [button, window] : openers) {
            // The second press follows the first at once or after 0.2 seconds. Both count as a
            // double tap, which must not close the window that the first tap opened.
            for (const double gap : {0.0, 0.2}) {
                player.tap(button);
                player.wait(gap);
                player.press(button);
                ASSERT_TRUE(player.shows(window)) << window << " after a gap of " << gap;
                // A further tap outside does close the window, which also leaves the main screen
                // free for the next round.
                player.tap_at(corner_of_the_screen);
                player.until_gone(window, 1);
            }
        }
    });
}

TEST(popups2, makes_a_popup_from_the_template_of_its_class)
{
    support::play([](driver&) {
        EXPECT_TRUE(popups2::instance->unique<loading_indicator>().get());
        // For this class the result is an empty reference and not an exception, so a caller has to
        // check it.
        EXPECT_FALSE(popups2::instance->create_new<common_info_controller>());
    });
}

TEST(window_factories, make_each_window_from_the_template_named_after_its_class)
{
    for (const auto& [folder, path] : {std::pair{windows::layout::games, "prefabs/windows/games/ui_block"},
                                       {windows::layout::screens, "prefabs/windows/screens/ui_block"},
                                       {windows::layout::popups, "prefabs/windows/popups/ui_block"}})
        EXPECT_EQ(windows::path_of(folder, "ui_block"), path);

    // One node carries all three factories, so each instance refers to the same object and every
    // block has to end up under it. The template inside the scene and the files written below give
    // their roots different names, which tells where a block came from.
    support::on_bare_stage(R"(
        Item { objectName: "factory"; property string component: "windows games screens"
            Template { objectName: "ui_block"; Item { objectName: "from_a_template"; property string component: "ui_block" } } })",
                           [](driver&, engine::node root) {
                               // Has to stay alive while the blocks are made, since the prefabs
                               // for games and popups are written into it.
                               const support::resource_folder resources;
                               for (const std::string folder : {"games", "popups"}) {
                                   resources.write("prefabs/windows/" + folder + "/ui_block.qml",
                                                   "import QtQuick\nItem { objectName: \"from_" + folder +
                                                       "\"; property string component: \"ui_block\" }");
                               }
                               const engine::node factory = root.child("factory");
                               ASSERT_EQ(engine::node(windows::instance), factory);
                               ASSERT_EQ(engine::node(games::instance), factory);
                               ASSERT_EQ(engine::node(screens::instance), factory);

                               // The flag says whether the block is shown as soon as it is made.
                               // The games factory takes none and leaves its block hidden.
                               const std::pair<engine::ref<ui_block>, const char*> made[] = {
                                   {windows::instance->create<ui_block>(windows::layout::popups, true), "from_popups"},
                                   {windows::instance->create<ui_block>(windows::layout::popups, false), "from_popups"},
                                   {games::instance->create<ui_block>(), "from_games"},
                                   {screens::instance->create<ui_block>(true), "from_a_template"},
                                   {screens::instance->create<ui_block>(false), "from_a_template"}};
                               for (const auto& [block, name] : made) {
                                   // Stops at an empty reference before its name and parent are
                                   // read.
                                   ASSERT_TRUE(block.get()) << name;
                                   EXPECT_EQ(block.name(), name);
                                   EXPECT_EQ(block.parent(), factory);
                               }
                               EXPECT_TRUE(made[0].first->is_shown());
                               EXPECT_FALSE(made[1].first->is_shown());
                               EXPECT_FALSE(made[2].first->is_shown()) << "a block starts hidden";
                               EXPECT_TRUE(made[3].first->is_shown());
                               EXPECT_FALSE(made[4].first->is_shown());
                           });
}

TEST(window_controller, stays_open_when_it_is_shown_again_while_it_hides)
{
    support::play([](driver& player) {
        const auto info = disasters_controller::instance->m_common_info_controller;
        execute(info->show("First", "text"));
        player.wait(0.3);
        // Starts the hiding, and the next line shows the window again without any wait in between.
        player.tap("common_info_controller/m_close_button");
        execute(info->show("Energy", "Disasters make it, and everything else costs it."));
        // Long enough for the interrupted hiding to have run out. Had it gone on, the window would
        // be gone or faded, so an alpha of 1 shows that the second show has won.
        player.wait(1);
        EXPECT_EQ(player.text("common_info_controller/m_title"), "Energy");
        EXPECT_EQ(player.find("common_info_controller/m_window").alpha(), 1);
        support::shot(player, "common_info_controller");
    });
}

TEST(dormant_dialogs, the_retry_button_counts_down_and_the_second_kind_insists_on_a_network)
{
    support::play([](driver& player) {
        execute(make_dormant<connection_lost>(player, "dialogs")->show({}));
        // The count starts at 5 and drops by one each second, so 3 is shown between the second and
        // the third second.
        player.wait(2.5);
        EXPECT_EQ(player.text("m_retry_label"), "3");
        // Falls within the countdown and must do nothing, because the window is still needed for
        // the tap after 5.5 seconds that closes it.
        player.tap("m_retry_button");
        player.wait(3);
        support::shot(player, "connection_lost");
        player.tap("m_retry_button");
        player.until_gone("connection_lost", 1);

        // The network has to be off before the second kind is shown and tapped.
        player.network(false);
        player.until("wait_internet_connection");
        execute(make_dormant<connection_lost_2>(player, "dialogs")->show({}));
        player.wait(5.5);
        // The countdown is over, but without a network this tap only starts it again. The network
        // returns right after it, and the label is back at 5 half a second later.
        player.tap("m_retry_button");
        player.network(true);
        player.wait(0.5);
        EXPECT_EQ(player.text("m_retry_label"), "5");
        support::shot(player, "connection_lost_2");
        // Together with the half second before, this outlasts the new countdown, and with the
        // network back the tap closes the window.
        player.wait(5);
        player.tap("m_retry_button");
        player.until_gone("connection_lost_2", 1);
    });
}

TEST(dormant_dialogs, open_do_their_job_and_close)
{
    support::play([](driver& player) {
        // Ends each dialog the same way: lets it appear, takes its picture, taps the given button
        // and waits until the window has gone.
        const auto finish = [&](const std::string& window, const std::string& button) {
            player.wait(0.5);
            support::shot(player, window);
            player.tap(window + "/" + button);
            player.until_gone(window, 1);
        };

        execute(make_dormant<update_app>(player, "dialogs")->show({}));
        finish("update_app", "m_update_button");

        execute(make_dormant<new_version_available_controller>(player, "dialogs")->show_and_wait());
        finish("new_version_available_controller", "m_update_button");
        // Both update buttons have been tapped by now, yet exactly one link is expected, so only
        // one of the two dialogs may open the store.
        EXPECT_THAT(player.links(), ElementsAre(application::get_store_url()));

        std::string name;
        execute(make_dormant<user_name>(player, "dialogs")->show_and_wait("Player", [&](auto given) { name = given; }));
        player.wait(0.5);
        // The name has 19 characters and is cut to 15, the 14 letters of the first word and the
        // space. The limit counts characters and not bytes, as those 15 take 29 bytes in UTF-8.
        // The suggested name is replaced, not added to.
        player.type("user_name/m_input", "Повелительница бурь");
        finish("user_name", "m_ok_button");
        EXPECT_EQ(name, "Повелительница ");

        // Read before the switch, so that the comparison below shows that a label already on the
        // main screen changes its language without a restart.
        const std::string english_name = player.text("disaster_item_controller/m_name");
        execute(make_dormant<language>(player, "main_screen")->show({}));
        player.wait(0.5);
        player.tap("language/m_russian");
        finish("language", "m_close_button");
        EXPECT_NE(player.text("disaster_item_controller/m_name"), english_name);

        // The two overlays have different types, so they are turned into nodes to share one list,
        // and each is then taken by its common base ui_block.
        for (const engine::ref<ui_block> overlay :
             {engine::node(make_dormant<loading_indicator>(player, "dialogs")),
              engine::node(make_dormant<intro_video_controller>(player, "main_screen"))}) {
            // An overlay starts hidden and appears only when it is told to.
            EXPECT_FALSE(overlay->is_shown());
            overlay->show();
            support::shot(player, overlay.string("component"));
            overlay->hide();
        }
    });
}

} // namespace
