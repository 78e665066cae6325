/*
 * Drives the cheats panel as a developer would and checks both the live game and the stored
 * record. Rows are found by the start of their label, pressed, and, where they ask for a number,
 * answered through the input field. The first test kills the launch right after its last change,
 * so the second launch shows what had been stored by then.
 */
#include "common/helpers.h"
#include "core/game.h"
#include "support/device.h"

#include <gtest/gtest.h>

using namespace mollarks;
using playtest::driver;

namespace {

void open_panel(driver& player)
{
    player.press("m_menu_button");
    player.press("m_cheats");
}

// Fails when no button's label begins so.
void press_row(driver& player, std::string_view label)
{
    // Labels can carry a current value, as in "(now is False)", so just their start is compared,
    // and the first match wins. The dots in "Add Energy..." matter for this: "Add Energy" would
    // fit the row for coins too.
    for (int i = 0;; ++i) {
        const std::string row = "cheats_controller/button_row[" + std::to_string(i) + "]";
        if (player.text(row + "/m_text").starts_with(label))
            return player.press(row);
    }
}

void answer_prompt(driver& player, std::string_view label, std::string_view typed)
{
    press_row(player, label);
    player.type("m_input_field", typed);
    support::shot(player, "cheats_prompt");
    player.press("m_done");
}

struct cheats : testing::Test {
    cheats() { phone.options.developer = true; }

    support::device phone;
};

} // namespace

TEST_F(cheats, every_change_is_stored_at_once)
{
    phone.play([](driver& player) {
        game::common().purchases = {1.99f};
        game::common().sessions_count = 4;
        open_panel(player);
        player.press("cheats_controller/m_close_button");
        // No menu button this time: the menu is still open behind the panel.
        player.press("m_cheats");
        support::shot(player, "cheats");
        EXPECT_FALSE(player.shows("cheats_controller/text_row[2]")) << "the first opening's rows are still there";
        EXPECT_EQ(player.text("button_row[3]/m_text"), "Block ads availability (now is False)");
        EXPECT_EQ(player.text("button_row[4]/m_text"), "Using local time (now is False)");

        // Three steps up and one down leave 100, as tenfold steps from 1 do: 1000, then back to
        // 100. The sessions go from 4 to 5.
        for (const char* row : {"Increase", "Increase", "Increase", "Decrease", "Block ads", "Using local time",
                                "Clear purchases", "Add session"})
            press_row(player, row);
        EXPECT_EQ(player.text("text_row[0]/m_text"), "Global profit multiplier: 100");
        EXPECT_EQ(player.text("button_row[3]/m_text"), "Block ads availability (now is True)");
        EXPECT_EQ(player.text("button_row[4]/m_text"), "Using local time (now is True)");
        EXPECT_EQ(game::common().sessions_count, 5);

        press_row(player, "Ads mediation");
        player.press("mediation_debugger/m_close_button");
        // For energy the number typed is a power of ten, so 6 gives 1e6; the two kinds of crystals
        // get the number itself.
        answer_prompt(player, "Add Energy...", "6");
        answer_prompt(player, "Add Energy Coins", "20");
        answer_prompt(player, "Add Super Serum", "30");
        support::device::kill();
    });
    phone.play([](driver& player) {
        EXPECT_EQ(game::system().cheats.multiplier, 100);
        EXPECT_TRUE(game::system().cheats.blocked_ads);
        EXPECT_TRUE(game::system().cheats.use_local_time);
        EXPECT_TRUE(game::common().purchases.empty());
        EXPECT_EQ(game::world().energy, 1e6);
        EXPECT_EQ(game::common().power_crystals, 20);
        EXPECT_EQ(game::common().reality_crystals, 30);

        open_panel(player);
        game::world().disasters[0].level = 9;
        press_row(player, "Reset all currencies");
        EXPECT_EQ(game::world().energy, 0);
        EXPECT_EQ(game::common().power_crystals + game::common().reality_crystals, 0);
        press_row(player, "Reset progress");
        EXPECT_EQ(game::world().disasters[0].level, 1);
    });
}

TEST_F(cheats, only_whole_numbers_count_and_nothing_overflows)
{
    phone.play([](driver& player) {
        constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
        struct entry {
            std::int64_t before;
            const char* typed;
            std::int64_t after;
        };
        open_panel(player);
        // Spaces and a plus sign are accepted, so 10 becomes 15, but a fraction or trailing words
        // change nothing. 2147483648 is one past the largest 32-bit integer and is refused, while
        // 2147483647 is taken; added to one less than the 64-bit maximum, it stops at that maximum
        // instead of wrapping round.
        for (const entry& each : {entry{10, " +5 ", 15},
                                  {10, "-3", 7},
                                  {10, "1.5", 10},
                                  {10, "5 coins", 10},
                                  {10, "2147483648", 10},
                                  {most - 1, "2147483647", most}}) {
            game::common().crystals = each.before;
            answer_prompt(player, "Add Gold", each.typed);
            EXPECT_EQ(game::common().crystals, each.after) << each.typed;
        }

        // Closed without m_done, the 9 must be dropped; taken, it would add 1e9.
        press_row(player, "Add Energy...");
        player.type("m_input_field", "9");
        player.press("cheats_input_field_controller/m_close_button");
        EXPECT_EQ(game::world().energy, 0);

        // Stored in the frame of the tap, before a tick could clamp it.
        answer_prompt(player, "Add Energy...", "999");
        EXPECT_EQ(nlohmann::json::parse(*player.stored())["worlds"]["worlds"][0]["energy"], helpers::max_double_number);
    });
}

TEST_F(cheats, the_tutorial_can_be_skipped)
{
    phone.launch([](driver& player) {
        // At this step the tutorial only waits for energy, so the menu can be reached.
        application::instance().initialize_save_data();
        // Set and saved after the record exists and before start(), so the boot meets a tutorial
        // already at this step.
        game::common().tutorial_step = 2;
        game::save();
        player.start();
        ASSERT_TRUE(game::common().tutorial);

        open_panel(player);
        press_row(player, "Skip base tutorial");
        EXPECT_FALSE(game::common().tutorial);
    });
}
