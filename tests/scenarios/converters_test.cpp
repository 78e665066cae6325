/*
 * Buys coins and serum from the two converters and checks prices, limits, messages and what is
 * stored. Each test runs twice, once through the tabs of the multiverse screen and once through
 * popups, with open() hiding the difference. A purchase that succeeds ends in collect(), which
 * sits through the animation and closes the reward, after which the next purchase can start.
 */
#include "core/game.h"
#include "support/device.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;
using testing::Contains;

constexpr double first_price = 1e33;
// A purchase costs only the price of its last coin: 1e33 * 991^(n - 1), where n counts the coins
// created so far, this purchase included. Two from the start cost 1e33 * 991, and three cost 991
// times more.
constexpr double price_growth = 991;

// A converter is reached through its tab or as a popup, and must behave alike in both.
class converters : public testing::TestWithParam<std::string> {
protected:
    static bool in_tab() { return GetParam() == "tab"; }

    static void open(driver& player, const char* tab_button, const char* popup_button)
    {
        player.tap(in_tab() ? "m_multivers_button" : popup_button);
        player.wait(1);
        if (in_tab())
            player.tap(std::string("multiverse_controller/") + tab_button);
    }

    // Reads the reward's name before the tap on m_ok, as the popup is gone afterwards.
    static std::string collect(driver& player, const std::string& animation)
    {
        player.until(animation);
        player.wait(1);
        support::shot(player, animation + "_before");
        player.wait(1.1);
        support::shot(player, animation + "_after");
        player.until("reward_receive_controller");
        player.wait(1);
        const std::string reward = player.text("reward_receive_controller/m_name");
        player.tap("reward_receive_controller/m_ok");
        player.until_gone("reward_receive_controller");
        return reward;
    }

    static nlohmann::json stored_common(const driver& player)
    {
        return nlohmann::json::parse(*player.stored())["common"];
    }
};

TEST_P(converters, the_concentrator_turns_energy_into_ever_dearer_coins)
{
    support::play([](driver& player) {
        const auto enabled = [&](const char* button) { return player.find(button).flag("interactable"); };
        // One and a half times the price of two coins: enough for two, leaving 0.5 of that price,
        // and about 660 times too little for three.
        game::world().energy = first_price * price_growth * 1.5;
        open(player, "m_crypto_coins_tab_button", "m_button_power_crystals");
        EXPECT_FALSE(enabled("m_decrease_button"));

        player.tap("m_increase_button");
        support::shot(player, "concentrator_" + GetParam());
        player.tap("m_increase_button");
        player.tap("m_create_power_crystals_button");
        EXPECT_EQ(game::common().power_crystals, 0) << "three are too dear";

        player.tap("m_decrease_button");
        player.tap("m_create_power_crystals_button");
        EXPECT_EQ(stored_common(player)["power_crystals"], 2) << "stored before the animation";
        EXPECT_NEAR(game::world().energy / (first_price * price_growth), 0.5, 1e-9);
        EXPECT_EQ(collect(player, "create_power_crystals_animation"), "2 Energy Coins");
        EXPECT_EQ(player.text("m_power_crystals_to_create"), "1");
        EXPECT_FALSE(enabled("m_create_power_crystals_button")) << "the third costs what three did before";
        EXPECT_THAT(player.events(), Contains("buy_pc"));

        // The 92nd is the last below the largest number.
        game::world().power_crystals_created = 90;
        // One coin is chosen at first, which would be the 91st. This step reaches the 92nd, at
        // about 4.4e305; a 93rd would cost about 4.4e308, past the largest double of about
        // 1.8e308.
        player.tap("m_increase_button");
        EXPECT_FALSE(enabled("m_increase_button"));
        support::shot(player, "concentrator_limit_" + GetParam());
    });
}

TEST_P(converters, serum_is_bought_for_energy_coins_at_once_and_for_golden_coins_after_a_question)
{
    support::play([](driver& player) {
        // Ten serums cost all 90. After that there are no Energy Coins for even one, and the 25
        // golden ones are too few for ten, which gives the two refusals below.
        game::common().power_crystals = 90;
        game::common().crystals = 25;
        open(player, "m_super_serum_tab_button", "m_button_reality_crystals");
        support::shot(player, "serum_lab_" + GetParam());

        player.tap("m_buy_10rc_using_pc_button");
        EXPECT_EQ(stored_common(player)["power_crystals"], 0);
        EXPECT_EQ(collect(player, "create_reality_crystals_animation"), "10 Super Serums");

        for (const auto& [button, missing] : {std::pair{"m_buy_1rc_using_pc_button", "Energy Coins"},
                                              std::pair{"m_buy_10rc_using_mc_button", "Golden Coins"}}) {
            player.tap(button);
            player.wait(1);
            EXPECT_THAT(player.text("common_congrats/m_message"), testing::HasSubstr(missing));
            player.tap("common_congrats");
            player.until_gone("common_congrats");
        }

        // The check at the top of the second pass shows that the answer No cost nothing. Yes then
        // takes 20, which leaves 5, and the serum makes 11 with the ten from before.
        for (const char* answer : {"m_no_button", "m_yes_button"}) {
            EXPECT_EQ(game::common().crystals, 25);
            player.tap("m_buy_1rc_using_mc_button");
            player.wait(1);
            player.tap(answer);
            player.until_gone("yes_no_dialog");
        }
        EXPECT_EQ(collect(player, "create_reality_crystals_animation"), "1 Super Serum");
        EXPECT_EQ(stored_common(player)["crystals"], 5);
        EXPECT_EQ(stored_common(player)["reality_crystals"], 11);
        EXPECT_THAT(player.events(), testing::IsSupersetOf({"buy_rc_10", "buy_rc_1"}));

        // Each button for more leads to where that coin is had: first the concentrator, then the
        // shop.
        player.tap("m_get_more_power_crystals_button");
        player.wait(1);
        player.tap("energy_concentrator_controller/m_close_button");
        player.until_gone("energy_concentrator_controller");
        player.tap("m_get_more_mind_crystals_button");
        player.until("shop_controller");
    });
}

INSTANTIATE_TEST_SUITE_P(as, converters, testing::Values("tab", "popup"),
                         [](const auto& instance) { return instance.param; });

} // namespace
