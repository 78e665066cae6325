/*
 * Checks the limited offers and the free rewards from the button on the main screen to the stored
 * save. The tests write an offer's version, end time or reward straight into game::common(), let
 * the game show it, and then buy, watch or close as a player would. Balances are mostly read back
 * from the stored record, which shows that the payment was saved and not just displayed. Several
 * tests also move an end time into the past under an open popup, where the offer has to stay as it
 * is until the popup closes.
 */
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "services/ads/ads.h"
#include "services/offers/special_offer_controller.h"
#include "services/store/purchaser.h"
#include "support/device.h"
#include "support/shopping.h"

#include <gtest/gtest.h>

namespace mollarks {
namespace {

using playtest::driver;
using support::popup_seconds;
using ending = platform::test_store::ending;
using texts = std::vector<std::string>;

// Plays a first session in which the offers have begun already.
void play_with_offers(int version, const support::scenario& steps)
{
    // The settings go in before play, so that the game has them from its start. With both session
    // counts at 1, the first session is already late enough for the offers.
    support::device device;
    device.remote_settings.update({{"special_offers_version", version},
                                   {"sessions_for_special_offer", 1},
                                   {"sessions_for_first_time_buyer_offer", 1}});
    device.play([&](driver& player) {
        // The steps buy things, so they wait for the store to be initialized, and then for the
        // time that popups need.
        player.until_true([] { return purchaser::instance->is_initialized(); });
        player.wait(popup_seconds);
        steps(player);
    });
}

// Reads the last stored record and not the live state, so a check through it fails if a payment
// was never saved.
common_save_data stored_common(driver& player)
{
    return save_data_json_serializer::deserialize(player.stored().value()).common;
}

TEST(special_offer, each_pack_is_shown_with_its_contents_and_discount)
{
    struct expected {
        std::string coins, pile, multiplier, warp, discount, price;
    };
    // The position in this list is the offer version, from 0 to 5; the fourth entry, version 3, is
    // the pack of 300 coins that the purchase test buys.
    const std::vector<expected> versions{
        {"50", "coins_3", "x3 Multiplier", "1-Day Time Warp", "62%", "1.99 USD"},
        {"90", "coins_3", "x3 Multiplier", "7-Days Time Warp", "50%", "4.99 USD"},
        {"150", "coins_4", "x12 Multiplier", "7-Days Time Warp", "44%", "9.99 USD"},
        {"300", "coins_4", "x24 Multiplier", "7-Days Time Warp", "40%", "19.99 USD"},
        {"700", "coins_5", "x54 Multiplier", "14-Days Time Warp", "35%", "49.99 USD"},
        {"3500", "coins_6", "x135 Multiplier", "14-Days Time Warp", "69%", "99.99 USD"},
    };
    play_with_offers(0, [&](driver& player) {
        const auto text = [&](const std::string& name) { return player.text("special_offer_controller/" + name); };
        for (int version = 0; const expected& pack : versions) {
            // The increment comes after the value is taken, so the first pack is shown as version
            // 0.
            game::common().offer_version = version++;
            player.press("m_special_offer_button");
            support::shot(player, "special_offer");
            // Comparing whole lists prints all five texts when one differs. The outer parentheses
            // keep the macro from splitting its arguments at the commas inside the braces.
            EXPECT_EQ((texts{text("m_crystals_amount"), text("m_multiplier_title"), text("m_time_warp_title"),
                             text("m_discount_percentage"), text("m_price")}),
                      (texts{pack.coins, pack.multiplier, pack.warp, pack.discount, pack.price}));
            // Only the end of the image path is compared, so the folder it lies in does not
            // matter.
            EXPECT_TRUE(player.find("special_offer_controller/m_crystals_icon").string("source").ends_with(pack.pile));
            EXPECT_TRUE(text("m_time_warp_desc").ends_with(" Make sure you have Villains!"));
            player.press("special_offer_controller/m_close_button");
        }
    });
}

TEST(special_offer, it_stays_on_sale_until_it_is_bought)
{
    play_with_offers(0, [](driver& player) {
        game::common().offer_version = 3;
        // Buying comes last because it removes the offer; the two rounds before it must leave the
        // offer on sale.
        for (const ending end : {ending::cancel, ending::fail, ending::buy}) {
            // Runs at the top of each round, so in the second and third it shows that the
            // cancelled and the failed purchase paid nothing.
            EXPECT_EQ(game::common().crystals, 0);
            player.store(end);
            player.press("m_special_offer_button");
            EXPECT_EQ(player.text("special_offer_controller/m_available"), "Available 1/1");
            player.press("special_offer_controller/m_buy_button");
            EXPECT_FALSE(player.shows("special_offer_controller"));
        }

        // Taken before the reward windows are tapped through: the goods have to be in the save by
        // then, so that closing the game at that point would not lose them.
        const save_data stored = save_data_json_serializer::deserialize(player.stored().value());
        EXPECT_EQ(stored.common.crystals, 300);
        EXPECT_EQ(stored.common.time_warps_7d, 1);
        EXPECT_EQ(stored.worlds.worlds[0].permanent_multipliers, 24);
        // The price is compared as the same float literal, so no tolerance is needed. The list
        // also shows that the cancelled and failed attempts were not recorded.
        EXPECT_EQ(stored.common.purchases, std::vector{19.99F});
        EXPECT_EQ(support::take_purchase(player),
                  (texts{"300 Golden Coins", "x24 Permanent Multiplier", "7-Days Time Warp"}));
        EXPECT_FALSE(player.shows("m_special_offer_button"));
        EXPECT_TRUE(disasters_controller::is_main_screen_only());
    });
}

TEST(special_offer, it_is_not_renewed_under_the_open_popup)
{
    play_with_offers(0, [](driver& player) {
        game::common().offer_version = 4;
        player.press("m_special_offer_button");
        // Long past, so the offer has run out while its popup is open. The time remaining must
        // stop at 0s and not turn negative.
        game::common().offer_end_time = 1;
        player.wait(popup_seconds);
        EXPECT_EQ(player.text("special_offer_controller/m_time_remain"), "Time remaining: 0s");
        EXPECT_EQ(game::common().offer_version, 4);

        player.press("special_offer_controller/m_close_button");
        // Closing the popup lets the renewal go ahead: version 4 stayed under the popup and
        // becomes 1 now.
        EXPECT_EQ(game::common().offer_version, 1);
    });
}

TEST(special_offer, a_version_without_a_product_opens_nothing)
{
    play_with_offers(0, [](driver& player) {
        // Beyond the six versions that have a pack, 0 to 5.
        game::common().offer_version = 9;
        player.press("m_special_offer_button");
        EXPECT_TRUE(disasters_controller::is_main_screen_only());
        // A popup that never opened must not leave renewal blocked, since in the test above it is
        // the closing of the popup that lets the offer renew.
        EXPECT_FALSE(special_offer_controller::s_block_renew);
    });
}

TEST(first_time_offer, one_purchase_ends_it_for_good)
{
    play_with_offers(1, [](driver& player) {
        const std::string popup = "first_time_buyer_special_offer_controller/";
        player.press("m_first_time_buyer_specrial_offer_button");
        support::shot(player, "first_time_offer");
        EXPECT_TRUE(player.shows(popup + "m_first_time_image"));
        EXPECT_EQ(player.text(popup + "m_discount_percentage"), "50%");
        player.press(popup + "m_buy_button");
        // No ending was chosen with player.store in this test, so the store's own window asks, and
        // the test answers it by its buttons.
        player.press("test_store/m_cancel_button");

        // An earlier purchase takes the first-time image away but leaves the offer on sale; buying
        // the offer itself is what ends it.
        game::common().purchases = {1.99F};
        player.press("m_first_time_buyer_specrial_offer_button");
        EXPECT_FALSE(player.shows(popup + "m_first_time_image"));
        player.press(popup + "m_buy_button");
        player.press("test_store/m_buy_button");

        // The offer is ended by an end time in the past, and that is stored, so it stays ended in
        // later launches.
        EXPECT_LT(stored_common(player).first_time_offer_end_time, game::now());
        EXPECT_EQ(support::take_purchase(player),
                  (texts{"155 Golden Coins", "x3 Permanent Multiplier", "1-Day Time Warp"}));
        EXPECT_FALSE(player.shows("m_first_time_buyer_specrial_offer_button"));
    });
}

// Puts a reward in place of whatever the game holds, with an hour to run so that it does not
// expire during a test. It returns once the game has had a moment to take it up and an ad is
// available, because the reward is paid for watching one.
void put_free_reward(driver& player, std::int64_t type, std::int64_t amount)
{
    game::common().free_reward_type = type;
    game::common().free_reward_amount = amount;
    game::common().free_reward_end_time = game::now() + 3600;
    player.wait(0.1);
    player.until_true([] { return ads::instance().ads_available(); });
}

TEST(free_reward, each_kind_is_paid_for_an_ad)
{
    struct kind {
        std::int64_t amount;
        std::string name;
        // A pointer to the balance that this kind pays into, which lets one loop check three
        // different fields.
        std::int64_t common_save_data::* balance;
    };
    // The position is the reward type: 0 pays Golden Coins, 1 Quick Time Warps and 2 Energy Coins.
    const std::vector<kind> kinds{{2, "2 Golden Coins", &common_save_data::crystals},
                                  {1, "1 Quick Time Warp", &common_save_data::quick_warps_available},
                                  {3, "3 Energy Coins", &common_save_data::power_crystals}};
    support::play([&](driver& player) {
        player.ads(playtest::ad_behaviour::reward);
        for (int type = 0; const kind& each : kinds) {
            const std::int64_t before = game::common().*each.balance;
            put_free_reward(player, type, each.amount);
            EXPECT_NE(player.text("m_free_reward_timer"), "");
            player.press("m_free_reward_button");
            // The type moves on here, after put_free_reward has used it, so the picture's number
            // matches the kind shown.
            support::shot(player, "free_reward_" + std::to_string(type++));
            EXPECT_TRUE(player.text("free_reward_controller/m_name").ends_with(each.name));

            player.tap("free_reward_controller/m_watch_button");
            // A second tap at once must not start a second payment; the stored balance below has
            // to rise by the amount exactly once.
            player.tap("free_reward_controller/m_watch_button");
            EXPECT_EQ(support::take_rewards(player), texts{each.name});
            EXPECT_EQ(stored_common(player).*each.balance, before + each.amount);
            // An amount of 0 marks the reward as taken, and the button goes with it.
            EXPECT_EQ(stored_common(player).free_reward_amount, 0);
            EXPECT_FALSE(player.shows("m_free_reward_button"));
        }
    });
}

TEST(free_reward, it_outlasts_an_unpaid_ad_and_is_not_rerolled_under_the_popup)
{
    support::play([](driver& player) {
        // Lets the game roll a new reward in this first session, which the last check relies on.
        game::config().sessions_for_free_reward = 1;
        player.ads(playtest::ad_behaviour::close);
        // The last check tells a new reward from this one by its amount alone, so 77 has to be an
        // amount that a roll does not give.
        put_free_reward(player, 0, 77);
        player.press("m_free_reward_button");
        player.tap("free_reward_controller/m_watch_button");
        // Leaves time for the ad to close and for a wrong payment to arrive before the balance is
        // checked.
        player.wait(15);
        EXPECT_EQ(game::common().crystals, 0);

        player.press("m_free_reward_button");
        // Expires the reward under its open popup. It must still be 77 after the wait, and be
        // replaced once the popup is closed.
        game::common().free_reward_end_time = 1;
        player.wait(popup_seconds);
        EXPECT_EQ(game::common().free_reward_amount, 77);
        player.press("free_reward_controller/m_close_button");
        EXPECT_NE(game::common().free_reward_amount, 77);
    });
}

TEST(free_reward, a_separated_slot_pays_its_own_reward_once_a_day)
{
    support::device device;
    device.remote_settings["use_separated_free_rewards"] = true;
    device.play([](driver& player) {
        player.ads(playtest::ad_behaviour::reward);
        // Makes room for three slots; the wait that follows gives the game time to show them.
        game::common().free_rewards.resize(3);
        player.wait(popup_seconds);
        player.until_true([] { return ads::instance().ads_available(); });
        support::shot(player, "separated_free_rewards");
        // The test does not choose the amount, so it notes what the slot offers before the reward
        // is collected.
        const std::int64_t amount = game::common().free_rewards[2].amount;

        player.press("m_free_reward_buttons[2]");
        player.tap("free_reward_controller/m_watch_button");
        support::take_rewards(player);
        EXPECT_EQ(stored_common(player).power_crystals, amount);
        // Taking one slot must hide that slot and leave its neighbour to be collected.
        EXPECT_TRUE(player.shows("m_free_reward_buttons[1]"));
        EXPECT_FALSE(player.shows("m_free_reward_buttons[2]"));
    });
}

} // namespace
} // namespace mollarks
