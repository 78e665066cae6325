/*
 * Covers the boosters window with its time warps, multipliers and coins, the quick warps, the
 * reward popup and the look of buttons that cost coins. Scenarios fill the purse in
 * game::common(), buy through the interface, and compare the purse and the energy afterwards.
 * Warps pay from the production of the first disaster, so their scenarios first give it a manager.
 * Two scenarios kill the game in the middle of a purchase and launch the same device again, to see
 * that what was paid and what was received are saved together.
 */
#include "core/game.h"
#include "core/simulation/logic.h"
#include "support/colours.h"
#include "support/device.h"
#include "windows/rewards/reward_receive_controller.h"
#include "windows/shop_list/dormant/news_item.h"
#include "windows/shop_list/new_shop_group.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;
using testing::Contains;
using testing::HasSubstr;

constexpr double hour = 3600;
constexpr double day = 24 * hour;

void open_boosters(driver& player)
{
    player.press("m_boosts_button");
}

void buy_warp(driver& player, int row)
{
    player.press(fmt::format("time_warp_shop_item[{}]/m_buy_button", row));
}

void hire_a_villain(driver& player)
{
    // A warp is refused while no disaster has a manager, so scenarios that expect a payout need
    // this first.
    game::world().disasters[0].has_manager = true;
    // Runs the logic once by hand so that it takes in the new manager, before the interface gets
    // half a second to follow.
    game::logic().run(0);
    player.wait(0.5);
}

// What the first disaster earns in that time, which dwarfs what it earns while a scenario runs.
auto is_income_of(double seconds)
{
    // Uses the production at the moment of the call, so the manager must already be at work. For
    // one day that is 86400 seconds of production, with a tolerance of 1%, or 864 seconds' worth.
    const double income = game::world().disasters[0].production_in_sec * seconds;
    return testing::DoubleNear(income, income / 100);
}

void sit_through_the_warp(driver& player)
{
    player.until("common_energy_congrats");
    player.wait(0.5);
    // A tap on the open screen, not on a button, dismisses the congratulations.
    player.tap_at({270, 900});
    player.until_gone("common_energy_congrats");
}

void accept_reward(driver& player, std::string_view name)
{
    player.wait(0.5);
    // Checked before the tap, so a reward out of order is reported by its own name.
    EXPECT_EQ(player.text("reward_receive_controller/m_name"), name);
    player.tap("reward_receive_controller/m_ok");
}

TEST(reward_popup, shows_each_kind_in_order_and_lets_callers_take_turns)
{
    support::play([](driver& player) {
        // An empty set of rewards must not open a popup.
        execute(show_rewards({}));
        EXPECT_FALSE(player.shows("reward_receive_controller"));

        // The values are matched to fields by position, so reordering the fields would change this
        // test.
        execute(show_rewards({3, 2, 2, 1, 1, 12, 1, 10}));
        execute(show_rewards({.power_crystals = 2}));
        // All three requests are made before the first popup is accepted. The first supplies the
        // names up to the 14-day warp, then come the 2 Energy Coins and the 1 Golden Coin of the
        // other two.
        execute(game::logic().show_reward(1, 0));
        int count = 0;
        for (const char* name :
             {"3 Golden Coins", "2 Quick Time Warps", "1 Energy Coin", "10 Super Serums", "x12 Permanent Multiplier",
              "1-Day Time Warp", "7-Days Time Warp", "14-Days Time Warp", "2 Energy Coins", "1 Golden Coin"}) {
            player.wait(0.5);
            support::shot(player, fmt::format("reward_{}", count++));
            accept_reward(player, name);
        }
        player.until_gone("reward_receive_controller");
    });
}

TEST(boosters, each_time_warp_sells_its_days_of_energy)
{
    support::play([](driver& player) {
        hire_a_villain(player);
        // Exactly the price of all three warps: 75 less 10 is 65, less 25 is 40, less 40 is 0.
        game::common().crystals = 75;
        open_boosters(player);
        support::shot(player, "boosters");

        const struct {
            int days, coins_left;
        } warps[]{{1, 65}, {7, 40}, {14, 0}};
        int row = 0;
        for (const auto& [days, coins_left] : warps) {
            // Emptied before each purchase, so that every warp is measured by itself.
            game::world().energy = 0;
            buy_warp(player, row++);
            player.tap("m_yes_button");
            sit_through_the_warp(player);
            EXPECT_THAT(game::world().energy, is_income_of(days * day));
            EXPECT_EQ(game::common().crystals, coins_left);
            EXPECT_THAT(player.events(), Contains(fmt::format("buy_time_warp_{}", days)));
        }

        // With an empty purse the same button leads to the shop.
        buy_warp(player, 0);
        EXPECT_TRUE(player.shows("shop_controller"));
    });
}

TEST(boosters, a_kill_during_the_animation_keeps_price_and_energy_together)
{
    support::device phone;
    phone.play([](driver& player) {
        hire_a_villain(player);
        game::common().crystals = 10;
        open_boosters(player);
        buy_warp(player, 0);
        player.tap("m_yes_button");
        player.until("time_warp_animation");
        player.wait(0.8);
        support::shot(player, "time_warp_charging");
        player.wait(0.7);
        support::shot(player, "time_warp_bursting");
        // About 1.5 seconds into the animation, well before the congratulations. Price and energy
        // must therefore be settled when the purchase is confirmed, not when the animation ends.
        support::device::kill();
    });
    phone.play([](driver&) {
        EXPECT_EQ(game::common().crystals, 0);
        EXPECT_THAT(game::world().energy, is_income_of(day));
    });
}

TEST(boosters, a_free_warp_is_used_before_coins_and_without_a_question)
{
    support::play([](driver& player) {
        hire_a_villain(player);
        // Just enough to pay for the 7-day warp, so the unchanged purse later proves that the free
        // one was used.
        game::common().crystals = 25;
        game::common().time_warps_7d = 1;
        open_boosters(player);
        EXPECT_FALSE(player.shows("time_warp_shop_item[0]/m_free_use_holder"));
        EXPECT_EQ(player.text("time_warp_shop_item[1]/m_free_count_text"), "1");
        support::shot(player, "boosters_free_warp");

        // No tap on a yes button follows, since a free warp asks no question.
        buy_warp(player, 1);
        sit_through_the_warp(player);
        EXPECT_THAT(game::world().energy, is_income_of(7 * day));
        EXPECT_EQ(game::common().crystals, 25);
        EXPECT_FALSE(player.shows("time_warp_shop_item[1]/m_free_use_holder"));
        EXPECT_THAT(player.events(), Contains("use_free_time_warp_7"));
    });
}

TEST(boosters, without_a_manager_no_warp_is_spent_on_a_single_run)
{
    support::play([](driver& player) {
        game::common().crystals = 10;
        game::common().time_warps_7d = 1;
        game::common().quick_warps_available = 1;
        // An hour keeps the run started by hand from finishing during the scenario.
        game::world().disasters[0].duration = hour;
        player.tap("disaster_item_controller[0]/m_run_button");
        // The running disaster would still bring some energy, so the refusals below come from the
        // missing manager and not from a gain of zero. Without this they would prove little.
        ASSERT_GT(game::logic().get_energy_after_time(day, 0, 0), 0.01);

        const auto expect_refusal = [&](const char* message) {
            EXPECT_THAT(player.text("common_congrats/m_message"), HasSubstr(message));
            player.press("common_congrats/m_message");
        };
        player.press("m_warp_button");
        expect_refusal("No sense for Time Warp.");

        open_boosters(player);
        EXPECT_THAT(player.text("time_warp_shop_item[0]/m_desc_text"), HasSubstr("Hire a villain first!"));
        // Row 0 would cost the 10 coins and row 1 would use up the free warp, so both ways of
        // paying are refused.
        for (const int row : {0, 1}) {
            buy_warp(player, row);
            expect_refusal("A warp would bring nothing yet.");
        }
        EXPECT_EQ(game::common().crystals, 10);
        EXPECT_EQ(game::common().time_warps_7d, 1);
        EXPECT_EQ(game::common().quick_warps_available, 1);
    });
}

TEST(boosters, a_multiplier_needs_a_yes_and_is_stored_before_its_popup_closes)
{
    support::device phone;
    phone.play([](driver& player) {
        game::common().crystals = 70;
        open_boosters(player);
        player.press("multiplier_shop_item[0]/m_buy_button");
        player.press("m_no_button");

        player.press("multiplier_shop_item[2]/m_buy_button");
        // 70 coins are too few for this one, so the shop opened instead. The event is logged all
        // the same.
        player.press("shop_controller/m_close_button");
        EXPECT_THAT(player.events(), Contains("buy_multiplier_27"));

        player.press("multiplier_shop_item[1]/m_buy_button");
        player.press("m_yes_button");
        EXPECT_EQ(player.text("reward_receive_controller/m_name"), "x12 Permanent Multiplier");
        // The popup is still open and its button untouched, so the multiplier must already be
        // stored. The x12 costs 50, which leaves 20 of the 70 coins.
        support::device::kill();
    });
    phone.play([](driver&) {
        EXPECT_EQ(game::common().crystals, 20);
        EXPECT_EQ(game::world().permanent_multipliers, 12);
    });
}

TEST(boosters, the_list_is_built_anew_at_each_opening_and_sells_coins)
{
    support::play([](driver& player) {
        const auto count_products = [&] { return player.find("boosters_controller").find_all("new_shop_item").size(); };
        open_boosters(player);
        EXPECT_EQ(count_products(), 5);
        player.press("boosters_controller/m_close_button");

        // The setting adds a product, but only a list built after the change can show it, hence
        // the closing and reopening.
        game::config().show_xsmall_crystals = true;
        open_boosters(player);
        EXPECT_EQ(count_products(), 6);

        // Waits until the blocker no longer covers the list, so that the next press reaches the
        // button.
        player.until_gone("boosters_controller/m_blocker_image");
        player.store(platform::test_store::ending::cancel);
        player.press("new_shop_item[5]/m_buy_button");
        support::shot(player, "boosters_coins");

        // Taken after the cancelled purchase, so the 20 coins can only come from the completed
        // one.
        const std::int64_t before = game::common().crystals;
        player.store(platform::test_store::ending::buy);
        player.tap("new_shop_item[0]/m_buy_button");
        player.until_true([&] { return game::common().crystals == before + 20; });
    });
}

TEST(quick_warps, a_pack_is_bought_when_none_is_left_and_each_warp_pays_its_hours)
{
    support::play([](driver& player) {
        hire_a_villain(player);
        game::common().quick_warps_available = 0;
        game::common().crystals = 30;
        player.press("m_warp_button");
        EXPECT_THAT(player.text("warps_controller/m_message"), HasSubstr("10. Each one brings you 3 hours"));
        support::shot(player, "quick_warps");

        player.press("warps_controller/m_buy_button");
        // One coin short of the price of 30. The purse has to be checked again at the yes, not
        // just when the question opens.
        game::common().crystals = 29;
        player.press("m_yes_button");
        EXPECT_EQ(game::common().quick_warps_available, 0) << "the coins went while the question was open";

        game::common().crystals = 30;
        player.press("warps_controller/m_buy_button");
        player.tap("m_yes_button");
        accept_reward(player, "10 Quick Time Warps");
        player.wait(0.5);
        EXPECT_EQ(game::common().crystals, 0);

        player.tap("m_warp_button");
        // The second tap lands before the first warp is over and must not spend another: 10 less 1
        // leaves 9.
        player.tap("m_warp_button");
        sit_through_the_warp(player);
        EXPECT_EQ(game::common().quick_warps_available, 9) << "a double tap spends one";
        EXPECT_THAT(game::world().energy, is_income_of(3 * hour));
        EXPECT_THAT(player.events(), testing::IsSupersetOf({"quick_warps_bought", "quick_time_warp"}));
    });
}

TEST(coin_buttons, show_not_yet_while_the_purse_is_short_and_still_lead_to_more_coins)
{
    // Each entry opens its window in its own way, then goes through the same steps with its own
    // button and price.
    const struct {
        const char* name;
        std::function<void(driver&)> open;
        const char* button;
        std::int64_t price;
    } buttons[]{
        {"quick_warps",
         [](driver& player) {
             hire_a_villain(player);
             // With no warps left the window offers a pack for coins, and that is the button being
             // tested.
             game::common().quick_warps_available = 0;
             player.press("m_warp_button");
         },
         "warps_controller/m_buy_button", 30},
        {"profit_boost", [](driver& player) { player.press("m_profit_boost_button"); },
         "profit_boost_controller_old/m_use_crystals_button", 10},
        {"time_warp", open_boosters, "time_warp_shop_item[0]/m_buy_button", 10},
    };
    for (const auto& [name, open, button, price] : buttons) {
        SCOPED_TRACE(name);
        support::play([&](driver& player) {
            // Looks the button up again at each call, so it reads the current colour and not an
            // earlier one.
            const auto face = [&] { return player.find(button).colour("faceColor"); };
            const auto hold_coins = [&](std::int64_t coins) {
                game::common().crystals = coins;
                // Gives the button a moment to repaint before its colour is read.
                player.wait(0.1);
            };
            // One coin short, for example 29 for the pack that costs 30, so the button opens
            // muted.
            hold_coins(price - 1);
            open(player);
            EXPECT_TRUE(support::is_colour(face(), support::muted));
            support::shot(player, fmt::format("{}_short", name));

            hold_coins(price);
            EXPECT_TRUE(support::is_colour(face(), support::amber)) << "it follows the purse while open";
            hold_coins(price - 1);
            EXPECT_TRUE(support::is_colour(face(), support::muted));

            // A muted button still reacts: it leads to the shop and takes no coins.
            player.press(button);
            EXPECT_TRUE(player.shows("shop_controller"));
            EXPECT_EQ(game::common().crystals, price - 1);
        });
    }
}

TEST(news_item, its_template_holds_every_field)
{
    support::play([](driver& player) {
        // Builds the row straight from its template on a layer of the running game, then fills its
        // four texts by hand for the picture.
        const news_item row(engine::instantiate("prefabs/shop_list/dormant/news_item", player.find("m_layer_1")));
        row.m_name.set_text("Pip");
        row.m_message.set_text("Sent you a gift!");
        row.m_amount.set_text("5");
        row.m_time.set_text("2h ago");
        support::shot(player, "news_item");
    });
}

TEST(new_shop_group, the_amount_before_a_bonus_rounds_half_to_even)
{
    // 115 with a bonus of 15% was 100. With 100% the amount halves: 5 gives 2.5 and rounds down to
    // 2, while 7 gives 3.5 and rounds up to 4, the even neighbour each time.
    EXPECT_EQ(new_shop_group::get_old_amount(115, 15), 100);
    EXPECT_EQ(new_shop_group::get_old_amount(5, 100), 2);
    EXPECT_EQ(new_shop_group::get_old_amount(7, 100), 4);
}

} // namespace
