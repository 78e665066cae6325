/*
 * Plays the main screen and the boot through a driver that taps named nodes, moves the clock and
 * cuts the network, then compares the nodes with the world data. Steps often write that data
 * directly, and a frame or a wait must pass before the screen is read. support::play serves a
 * single run, while support::device carries a record and a clock from launch to launch. Its play
 * hands over a started game; its launch lets the test look at the record or boot screen before
 * calling start. Tests of time away turn atoms into seconds of work.
 */
#include "common/helpers.h"
#include "core/boot/main_object.h"
#include "core/boot/startup_screen.h"
#include "core/game.h"
#include "core/main_screen/disaster_color_preset.h"
#include "core/main_screen/disasters_controller.h"
#include "core/main_screen/dormant/remote_config_wait.h"
#include "core/main_screen/mollark_animated_controller.h"
#include "core/simulation/logic.h"
#include "core/time/network_time.h"
#include "engine/clock.h"
#include "framework/widgets/game_button.h"
#include "support/device.h"

#include <fmt/core.h>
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

        // The same button is tapped before and after this line, so the balance alone explains the
        // different outcome. The 1000 has to cover both the second disaster and one more level of
        // the first.
        game::world().energy = 1000;
        player.tap("disaster_item_controller[1]/m_notactive_buy_button");
        player.tap(first_upgrade_button);
        EXPECT_TRUE(game::world().disasters[1].active);
        EXPECT_THAT(player.text("disaster_item_controller[0]/m_level"), testing::StartsWith("2/"));
        support::shot(player, "main_screen_early");
    });
}

TEST(main_screen, a_row_offers_one_level_where_the_chosen_number_cannot_be_had)
{
    using type = world_save_data::upgrade_type_t;
    support::play([](driver& player) {
        // The first row's count, price and button, and the price of the second, which is not bought yet.
        const auto offers = [&](type chosen, double energy) {
            game::world().upgrade_type = chosen;
            game::world().energy = energy;
            // The rows redraw from the world data, so without this frame the texts would still
            // belong to the previous choice and balance.
            player.frames(1);
            return std::tuple{player.text("disaster_item_controller[0]/m_upgrade_multiplier"),
                              player.text("disaster_item_controller[0]/m_upgrade_price2/m_number"),
                              engine::ref<game_button>(player.find(first_upgrade_button))->interactable(),
                              player.text("disaster_item_controller[1]/m_buy_price2/m_value")};
        };
        // The baseline: with x1 chosen, both rows quote the price of one level, and the cases
        // below are compared with these two strings.
        const auto singles = offers(type::x1, 0);
        const std::string one_level = std::get<1>(singles);
        const std::string second_row_one_level = std::get<3>(singles);

        EXPECT_EQ(offers(type::Max, 0), std::tuple("x1", one_level, false, second_row_one_level))
            << "nothing affordable in Max";
        // Half of this sum cannot buy ten levels of the second disaster, so its row falls back to
        // the price of one. The first row is already bought and keeps x10 with the price of ten.
        const double second_row_ten_levels = game::logic().get_price_of_levels(1, 10);
        const auto [count, price, enabled, second_row] = offers(type::x10, second_row_ten_levels / 2);
        EXPECT_EQ(count, "x10") << "a bought disaster shows what it cannot pay for yet";
        EXPECT_NE(price, one_level);
        // Whether that half covers ten levels of the first disaster depends on the price table, so
        // the expected state of the button is computed here instead of being written down.
        EXPECT_EQ(enabled, game::logic().get_price_of_levels(0, 10) <= second_row_ten_levels / 2);
        EXPECT_EQ(second_row, second_row_one_level);
        // A balance equal to the price counts as enough: with exactly the sum for ten levels the
        // second row leaves its one-level price.
        EXPECT_NE(std::get<3>(offers(type::x10, second_row_ten_levels)), second_row_one_level);
    });
}

void hire_the_first_manager()
{
    // Both flags are written straight into the world, so no energy is spent and the disaster is
    // already running. The manager is part of the saved record, which is why later launches of the
    // same device do not hire again.
    game::world().disasters[0].has_manager = game::world().disasters[0].in_progress = true;
}

TEST(main_screen, the_buy_amounts_stop_at_the_maximum_level_where_the_bar_is_full)
{
    support::play([](driver& player) {
        const auto offered = [&] { return player.text("disaster_item_controller[0]/m_upgrade_multiplier"); };
        // The step to the next target is counted from level 1, where the first disaster starts. If
        // get_next(0, 1) gave 25, the label would be x24.
        const std::string to_next = "x" + std::to_string(game::logic().get_next(0, 1) - 1);
        for (const std::string& expected : {std::string("x10"), std::string("x100"), to_next, std::string("x1")}) {
            player.tap("m_upgrade_type_button");
            EXPECT_EQ(offered(), expected);
        }

        game::world().upgrade_type = world_save_data::upgrade_type_t::x100;
        // Three levels are left, so x100 has to shrink to x3. The huge balance on the next line
        // makes sure that the level limit, and not the price, is what cuts the number.
        game::world().disasters[0].level = game::logic().get_max_level(0) - 3;
        game::world().energy = 1e300;
        player.frames(1);
        EXPECT_EQ(offered(), "x3");
        // One tap buys the three remaining levels. At the maximum the button gives way to the
        // label, and the progress bar reads exactly 1.
        player.tap(first_upgrade_button);
        EXPECT_FALSE(player.shows(first_upgrade_button));
        EXPECT_TRUE(player.shows("disaster_item_controller[0]/m_max_lable"));
        EXPECT_EQ(player.find("disaster_item_controller[0]/m_level_progress").number("fill"), 1);
    });
}

TEST(main_screen, losing_the_network_saves_and_holds_the_game_until_it_is_back)
{
    support::play([](driver& player) {
        hire_the_first_manager();
        player.wait(5);
        player.network(false);
        player.until("wait_internet_connection");
        // Energy is read once the waiting window is up, and the stored record must hold the very
        // same number. That works only if the game saved on losing the network and made nothing
        // afterwards.
        const double energy = game::world().energy;
        EXPECT_EQ(nlohmann::json::parse(*player.stored())["worlds"]["worlds"][0]["energy"], energy);

        // This tap lands while the game is held. The exact comparison below fails if the tap
        // spends energy or if the hired villain goes on producing during the five seconds.
        player.tap(first_upgrade_button);
        player.wait(5);
        support::shot(player, "wait_internet_connection");
        EXPECT_EQ(game::world().energy, energy);

        player.network(true);
        player.until_gone("wait_internet_connection");
        player.wait(3);
        EXPECT_GT(game::world().energy, energy);
    });
}

TEST(main_screen, time_away_is_paid_once_however_the_player_was_away)
{
    static constexpr double absence = 3600;
    const auto minimised = [](driver& player) {
        player.blur();
        player.skip(absence);
        player.focus();
    };
    // The clock jumps with no blur or focus around it, so the game has to notice the absence from
    // the time alone.
    const auto asleep = [](driver& player) { player.skip(absence); };
    // The first return happens without a network and is broken off after half a second, and the
    // second one has it. The hour is skipped once, so it must be neither lost in the first return
    // nor paid again in the second.
    const auto twice_without_a_network = [](driver& player) {
        player.blur();
        player.skip(absence);
        player.network(false);
        player.focus();
        player.wait(0.5);
        player.blur();
        player.network(true);
        player.focus();
    };

    // The lambdas have different types, and support::scenario gives them a common one to loop
    // over. Each goes through its own support::play, so no absence adds to the atoms of another.
    for (const support::scenario& be_away :
         std::vector<support::scenario>{minimised, asleep, twice_without_a_network}) {
        support::play([&](driver& player) {
            hire_the_first_manager();
            player.wait(1);
            const double per_second = game::world().disasters[0].production_in_sec;
            be_away(player);
            player.wait(2);
            // Atoms divided by the rate give seconds worked: about 1 before leaving, 3600 away and
            // 2 after, so some 3603. An hour paid twice would give about 7200, far outside the
            // tolerance of 10.
            EXPECT_NEAR(game::world().lifetime_atoms / per_second, absence, 10);
        });
    }
}

constexpr double a_minute = 60;
constexpr double an_hour = 3600;
constexpr double a_day = 86400;

// A phone whose first disaster's villain is at work, after that long of play.
void hire_and_play(support::device& phone, double seconds)
{
    phone.play([&](driver& player) {
        hire_the_first_manager();
        player.wait(seconds);
    });
}

// How long the first disaster's villain has worked, by the energy made since the world held `atoms_before`.
double seconds_worked_since(double atoms_before)
{
    // The current rate is applied to the whole span, so the result holds only while nothing
    // changes production between the two readings. With 500 atoms more at 5 a second it gives 100.
    return (game::world().lifetime_atoms - atoms_before) / game::world().disasters[0].production_in_sec;
}

// The device's next launch pays the first disaster's villain for that long at its boot, give or take 10 s.
void expect_the_next_launch_to_pay(support::device& phone, double seconds)
{
    phone.launch([&](driver& player) {
        // The record has to be read before start, because the boot adds the pay for the time away
        // to lifetime_atoms. This is also why launch is used here and not play.
        const double atoms_before = nlohmann::json::parse(*player.stored())["worlds"]["worlds"][0]["lifetime_atoms"];
        player.start();
        EXPECT_NEAR(seconds_worked_since(atoms_before), seconds, 10);
    });
}

TEST(main_screen, a_launch_on_a_clock_set_back_adds_nothing_to_the_time_away)
{
    support::device phone;
    hire_and_play(phone, a_minute);
    // After a launch, options.time holds the moment at which it ended, and the lengths below are
    // worked out from it.
    const double first_end = *phone.options.time;
    phone.pass(-a_day);
    phone.play([](driver& player) { player.wait(60); });
    // The length covers boot and play together. If the first launch ends at T and the second runs
    // from T - 86400 to T - 86335, it lasted 65 seconds. At T + 3600 the next launch then owes
    // 3600 - 65 = 3535, since those 65 were already worked.
    const double second_length = *phone.options.time - (first_end - a_day);

    phone.options.time = first_end + an_hour;
    expect_the_next_launch_to_pay(phone, an_hour - second_length);
}

TEST(main_screen, a_clock_once_set_past_2100_pays_a_later_launch_only_its_time_away)
{
    static constexpr double start = 1'900'000'000;
    static constexpr double played = 60;
    static constexpr double in_2103 = 4'200'000'000;
    support::device phone;
    phone.options.time = start;
    hire_and_play(phone, played);
    const double first_end = *phone.options.time;

    // The game refuses a time past 2100, the server's and the device's alike, and the backend must not keep it either.
    double launches_since = 0;
    // The far clock comes first, so a time it left behind would spoil the launches after it. The
    // other two start at about the end of the first launch and a day before the start.
    for (const double set_to : {in_2103, start + played, start - a_day}) {
        phone.options.time = set_to;
        phone.play([](driver& player) { player.wait(1); });
        // Each length is measured from the time just set, so the jumps between launches do not
        // enter the sum. With a first end at start + 65 and three launches of 5 seconds, the last
        // one is owed 3600 - 65 - 15 = 3520.
        launches_since += *phone.options.time - set_to;
    }

    phone.options.time = start + an_hour;
    // Not a day more.
    expect_the_next_launch_to_pay(phone, start + an_hour - first_end - launches_since);
}

constexpr double in_2101 = 4'133'980'800;
constexpr double last_second_of_9999 = 253'402'300'799;

// The latest of the times that a stored record holds, in Unix seconds: every number under a name that speaks of time.
double latest_time_in(const nlohmann::json& record)
{
    // A record without a matching number yields 0, which passes any check against an upper limit.
    double latest = 0;
    for (const auto& [name, value] : record.items()) {
        // Objects and arrays are searched whatever their name; the name matters for plain numbers
        // alone. It is matched as a substring, so lifetime_atoms counts as well, and the atoms
        // made in these launches have to stay below the limit that the result is compared with.
        if (value.is_structured())
            latest = std::max(latest, latest_time_in(value));
        else if (value.is_number() && name.find("time") != std::string::npos)
            latest = std::max(latest, value.get<double>());
    }
    return latest;
}

TEST(main_screen, a_launch_on_a_clock_past_2100_pays_nothing_for_the_years_that_it_claims)
{
    static constexpr double start = 1'900'000'000;
    const double before_2100 = helpers::to_long(network_time::valid_before);
    support::device phone;
    phone.options.time = start;
    phone.play([](driver& player) {
        hire_the_first_manager();
        game::world().energy = 1e7;
        player.wait(a_minute);
    });
    const double first_end = *phone.options.time;

    // Each launch is paid what it is told, and must leave on disk no time that a later one would pay from.
    double launches_since = 0;
    // Sets the clock, checks the record that the previous launch left, then starts the game and
    // checks the pay. A bad time written by one launch therefore shows up at the beginning of the
    // next, before the new boot can overwrite it.
    const auto launch_and_expect = [&](double set_to, double paid) {
        phone.options.time = set_to;
        phone.launch([&](driver& player) {
            const nlohmann::json stored = nlohmann::json::parse(*player.stored());
            EXPECT_LT(latest_time_in(stored), before_2100) << "before the launch at " << set_to;
            const double atoms_before = stored["worlds"]["worlds"][0]["lifetime_atoms"];
            player.start();
            EXPECT_NEAR(seconds_worked_since(atoms_before), paid, 10) << set_to;
            // The game's own clock must stay below the limit even while the device's clock is
            // beyond it.
            EXPECT_LT(game::now(), before_2100);
            player.wait(1);
        });
        launches_since += *phone.options.time - set_to;
    };
    launch_and_expect(in_2101, 0);
    launch_and_expect(last_second_of_9999, 0);
    const double right_time = start + an_hour;
    // The sum is taken before the call, so it contains the lengths of the two launches on wrong
    // clocks but not that of this one. Their seconds were worked while they ran and are not owed
    // again.
    launch_and_expect(right_time, right_time - first_end - launches_since);
}

TEST(main_screen, a_return_on_a_clock_past_2100_pays_nothing_and_one_on_the_right_clock_pays_the_rest)
{
    support::play([](driver& player) {
        static constexpr double played = 2;
        hire_the_first_manager();
        player.wait(1);
        const double atoms_before = game::world().lifetime_atoms;
        // playtest moves its clock by less than a thousand years at a time.
        static constexpr double in_2920 = 30'000'000'000;
        for (const double wrong : {in_2101, in_2920}) {
            // The jump is computed afresh from the device's clock in each round, and skipping back
            // by the same amount leaves just the played seconds on the clock.
            const double jump = wrong - helpers::to_long(engine::clock::device_time());
            player.blur();
            player.skip(jump);
            player.focus();
            player.wait(played);
            player.blur();
            player.skip(-jump);
            player.focus();
            player.wait(played);
        }
        // Two wrong clocks with two waits of 2 seconds each make 8 seconds of work. Any pay for
        // the jumps would be counted in decades.
        EXPECT_NEAR(seconds_worked_since(atoms_before), 4 * played, 10);

        player.blur();
        player.skip(an_hour);
        player.focus();
        player.wait(played);
        // The fifth wait and the hour away bring the total to 10 + 3600 = 3610 seconds, which
        // shows that the refused times did not spoil the reference for an honest absence.
        EXPECT_NEAR(seconds_worked_since(atoms_before), 5 * played + an_hour, 10);
    });
}

TEST(main_screen, a_clock_wound_back_and_forward_in_a_launch_pays_it_and_the_next_ones_only_the_time_gone_by)
{
    support::device phone;
    hire_and_play(phone, a_minute);
    // Back and forward again without a blur, on the clock that is the embedded backend's steady clock too: only the
    // pauses went by, in this launch and for the next ones.
    phone.play([](driver& player) {
        static constexpr double a_pause = 2;
        const double atoms_before = game::world().lifetime_atoms;
        player.skip(-a_day);
        player.wait(a_pause);
        player.skip(a_day);
        player.wait(a_pause);
        EXPECT_NEAR(seconds_worked_since(atoms_before), 2 * a_pause, 10);
    });

    phone.pass(an_hour);
    // Two launches in a row are checked because a day left in the record could surface in either.
    // The second is owed 60 seconds, and a stray day would make that 86460.
    expect_the_next_launch_to_pay(phone, an_hour);
    phone.pass(a_minute);
    expect_the_next_launch_to_pay(phone, a_minute);
}

TEST(main_screen, a_mollark_tells_what_it_plays_and_takes_triggers_from_its_queue)
{
    using state = mollark_animated_controller::state;
    support::play([](driver& player) {
        const engine::ref<mollark_animated_controller> mollark =
            player.find("disaster_item_controller[0]/mollark_animated_controller");
        player.wait(1);
        EXPECT_EQ(mollark->get_state(), state::idle);

        // The manager keeps the disaster going after the tap, so the mollark is still in its run
        // state when it is looked at a second later.
        game::world().disasters[0].has_manager = true;
        player.tap("disaster_item_controller[0]/m_run_button");
        player.wait(1);
        EXPECT_EQ(mollark->get_state(), state::run);

        // This routine is what empties m_events, so the test starts it before filling the queue.
        // It must go on running once the queue is empty, or later triggers would stay unread.
        const auto dispatcher = engine::start_routine(mollark->dispatch_events());
        mollark->m_events = {"any_to_idle"};
        player.wait(1);
        EXPECT_TRUE(mollark->m_events.empty());
        EXPECT_EQ(mollark->get_state(), state::idle) << "the row asks for nothing while its disaster runs on";
        EXPECT_TRUE(dispatcher.is_running());
    });
}

TEST(main_screen, an_old_record_gets_the_prices_of_the_table_and_its_first_open_time)
{
    support::device phone;
    phone.play([](driver&) {
        world_save_data& world = game::world();
        // The first tuple fixes the types for both, so its zeros are written as 0.0; with plain 0
        // the 1.5 of the second would be cut to 1. The first stands for a record without prices,
        // the second for one that has its own.
        for (const auto& [index, level, initial_cost, coefficient, max_level_reached] :
             {std::tuple{1, 7, 0.0, 0.0, 0}, {2, 3, 2.0, 1.5, 9}}) {
            world_save_data::disaster_desc& disaster = world.disasters[index];
            disaster.level = level;
            disaster.initial_cost = initial_cost;
            disaster.coefficient = coefficient;
            disaster.max_level_reached = max_level_reached;
        }
        world.permanent_multipliers = 1.0;
        game::common().first_open_time = 0;
        game::save();
    });
    // The repair happens while the record is loaded, so it takes a second launch to see it.
    // Disaster 1 gets cost and coefficient from the table and its highest level from its level, 7.
    // Disaster 2 has a coefficient and keeps its 9 although its level is 3.
    phone.play([](driver&) {
        const world_save_data& world = game::world();
        EXPECT_EQ(world.disasters[1].initial_cost, game::logic().m_disasters[1].cost);
        EXPECT_EQ(world.disasters[1].coefficient, game::logic().m_disasters[1].coefficient);
        EXPECT_EQ(world.disasters[1].max_level_reached, 7);
        EXPECT_EQ(world.disasters[2].initial_cost, 2) << "a record with its own coefficient is left alone";
        EXPECT_EQ(world.disasters[2].coefficient, 1.5);
        EXPECT_EQ(world.disasters[2].max_level_reached, 9);
        EXPECT_EQ(world.permanent_multipliers, 0);
        EXPECT_NEAR(game::common().first_open_time, game::now(), 60);
    });
}

TEST(main_screen, a_badge_shows_while_any_of_its_names_has_news_except_in_the_tutorial)
{
    support::play([](driver& player) {
        changes_notifier& badges = game::logic().m_changes_notifier;
        int hired = 0;
        badges.register_badge("villains_energy", [] { return 0; }, std::less<>(), std::greater<>());
        // The getter reads the local variable by reference, so changing hired below is all it
        // takes to make news.
        badges.register_badge("villains_dark_energy", [&] { return hired; }, std::less<>(), std::greater<>());
        const auto badge_after_a_moment = [&] {
            player.wait(0.15);
            return player.shows("m_villains_button/m_controlled_object");
        };

        EXPECT_FALSE(badge_after_a_moment());
        hired = 1;
        EXPECT_TRUE(badge_after_a_moment()) << "the second of its names";
        // The tutorial hides the badge without using up the news, so the badge is back as soon as
        // the flag is cleared.
        game::common().tutorial = true;
        EXPECT_FALSE(badge_after_a_moment());
        game::common().tutorial = false;
        EXPECT_TRUE(badge_after_a_moment());
        // Visiting marks the present value as seen: hired stays 1, yet the badge goes away.
        badges.visited("villains_dark_energy");
        EXPECT_FALSE(badge_after_a_moment());
    });
}

TEST(main_screen, a_row_takes_the_colours_of_its_crystal_upgrade_until_every_row_takes_those_of_power)
{
    support::play([](driver& player) {
        const disasters_controller& screen = *disasters_controller::instance;
        const disaster_color_preset& world = screen.m_world_color_presets.at(game::common().world_index);
        const auto panels = [&] {
            player.frames(1);
            std::vector<engine::color> found;
            for (int row = 0; row < 3; ++row) {
                const engine::image panel =
                    player.find(fmt::format("disaster_item_controller[{}]/m_background_panel", row));
                found.push_back(panel.get_color());
            }
            return found;
        };
        // The expected colours come from the presets themselves, applied to a default colour, so a
        // change of palette does not break the test.
        const auto of = [](const disaster_color_preset& preset) {
            return preset.m_background_panel.get_modified_color({});
        };
        const engine::color plain = of(world);
        const engine::color serum = of(screen.m_reality_crystal_upgrade);
        const engine::color power = of(screen.m_power_crystal_upgrade);

        // One power upgrade is not enough while a row lacks its crystal upgrade, so only the
        // second row changes. The power colours need both conditions, and the two steps below
        // supply the rest and then take the power upgrade away.
        game::world().power_crystal_upgrades = 1;
        game::world().disasters[1].crystal_upgrades_count = 1;
        EXPECT_EQ(panels(), (std::vector{plain, serum, plain}));
        for (world_save_data::disaster_desc& disaster : game::world().disasters)
            disaster.crystal_upgrades_count = 1;
        EXPECT_EQ(panels(), (std::vector{power, power, power}));
        game::world().power_crystal_upgrades = 0;
        EXPECT_EQ(panels(), (std::vector{serum, serum, serum})) << "until a power upgrade is bought";
    });
}

TEST(main_screen, hiding_it_lets_go_of_its_buttons_for_good)
{
    support::play([](driver& player) {
        disasters_controller::instance->hide();
        player.frames(1);
        EXPECT_FALSE(player.shows("m_menu_button"));
        // The button is made visible again before the tap, so a settings window that stays shut is
        // due to the lost handler and not to a hidden button.
        disasters_controller::instance->show();
        player.frames(1);
        EXPECT_TRUE(player.shows("m_menu_button"));
        player.tap("m_menu_button");
        player.wait(1);
        EXPECT_FALSE(player.shows("settings_controller"));
    });
}

TEST(main_screen, every_setting_that_changes_it_has_its_look)
{
    support::device phone;
    // The settings are in place before the launch, and each switch picks one of two looks: what is
    // listed as shown below has its counterpart listed as hidden.
    phone.remote_settings.update({{"use_new_numbers_format", false},
                                  {"use_disaster_boosts", true},
                                  {"use_separated_free_rewards", true},
                                  {"use_black_hole", true},
                                  {"use_new_profit_boost", true},
                                  {"sessions_for_speed_boost", 1}});
    phone.play([](driver& player) {
        game::world().energy = 1.234e6;
        game::common().free_rewards.resize(3);
        hire_the_first_manager();
        player.tap("disaster_item_controller[1]/m_notactive_buy_button");
        player.wait(1.5);
        for (const char* shown : {"m_old_numbers_format_holder", "m_black_hole_button", "m_new_profit_boost_button",
                                  "m_free_reward_buttons", "m_boost_holder", "m_production", "m_upgrade_price"})
            EXPECT_TRUE(player.shows(shown)) << shown;
        for (const char* hidden : {"m_new_numbers_format_holder", "m_profit_boost_button", "m_free_reward_button"})
            EXPECT_FALSE(player.shows(hidden)) << hidden;
        EXPECT_NE(player.text("m_production"), "");
        support::shot(player, "main_screen_all_switches");
    });
}

TEST(main_screen, its_safe_area_follows_the_window_as_it_is_resized)
{
    support::play([](driver& player) {
        // The sizes mix a wide 3:4, a narrow 6:13 and two of 9:16, growing and shrinking. Each
        // time the area has to fill the window to within a pixel, with no margin left from the
        // size before.
        for (const auto& [width, height] : {std::pair{720, 960}, {540, 1170}, {1080, 1920}, {540, 960}}) {
            player.resize(width, height);
            player.wait(0.1);
            const engine::rect area = player.find("adaptive_rect").screen_rect();
            EXPECT_NEAR(area.x, 0, 1) << width << "x" << height;
            EXPECT_NEAR(area.y, 0, 1) << width << "x" << height;
            EXPECT_NEAR(area.width, width, 1) << width << "x" << height;
            EXPECT_NEAR(area.height, height, 1) << width << "x" << height;
        }
    });
}

TEST(boot, without_a_network_offers_only_to_quit)
{
    support::device().launch([](driver& player) {
        player.network(false);
        player.until("m_no_internet");
        support::shot(player, "no_internet");
        player.tap("m_no_internet_ok");
        EXPECT_TRUE(player.has_ended());
        // Quitting at this point must leave no record behind, since no game was ever started.
        EXPECT_FALSE(player.stored());
    });
}

TEST(boot, keeps_its_spare_tools_in_working_order)
{
    support::device phone;
    phone.play([](driver&) {});
    // Once the first launch's dialogs are answered, nothing covers the boot screen.
    phone.launch([](driver& player) {
        player.until("m_loading_message");
        EXPECT_FALSE(player.shows("m_progress_bar_holder"));
        for (const float progress : {0.0F, 0.6F, 1.0F}) {
            startup_screen::instance->set_progress_bar(progress);
            // The fill is compared as a double, so it has to come back as the very float that was
            // set; 0.6F is not equal to the double 0.6.
            EXPECT_DOUBLE_EQ(player.find("m_progress_bar").number("fill"), progress);
        }
        startup_screen::instance->set_progress_bar(0.6F);
        EXPECT_TRUE(player.shows("m_progress_bar_holder"));
        support::shot(player, "boot_progress_bar");

        player.start();
        main::delay();
        // Each wait is reported under the step it falls in, and the edges matter: 5 still belongs
        // to wait_5 while 5.5 moves on to wait_10, and 61 is still wait_60 while 61.5 becomes
        // wait_g60.
        const struct {
            double waited;
            const char* event;
        } waits[] = {{0, "wait_5"},     {5, "wait_5"},   {5.5, "wait_10"},   {44, "wait_45"},
                     {45.5, "wait_60"}, {61, "wait_60"}, {61.5, "wait_g60"}, {600, "wait_g60"}};
        for (const auto& [waited, event] : waits) {
            const auto ticks = std::chrono::duration_cast<engine::ticks>(std::chrono::duration<double>(waited));
            // The beginning of the wait is put into the past, so nobody has to sit through 600
            // seconds. The suffix tells apart two waits of the same step, as in wait_5_0 and
            // wait_5_5.
            startup_screen::log_waiting(engine::clock::device_time() - ticks, fmt::format("_{}", waited));
        }
        // Events may arrive later than the calls, so the test waits for the last name before it
        // looks for the others.
        player.until_true(
            [&] { return player.events().size() >= std::size(waits) && player.events().back() == "wait_g60_600"; });
        for (const auto& [waited, event] : waits)
            EXPECT_THAT(player.events(), testing::Contains(fmt::format("{}_{}", event, waited)));

        player.network(false);
        const auto waiting = engine::start_routine(startup_screen::wait_internet());
        player.wait(1);
        EXPECT_TRUE(waiting.is_running());
        player.network(true);
        player.frames(2);
        EXPECT_FALSE(waiting.is_running());
    });
}

TEST(boot, the_wait_for_the_remote_settings_ends_once_they_are_in_or_at_its_time_out)
{
    support::device().launch([](driver& player) {
        // With the network gone the settings cannot come in, so the time-out of 2 seconds has to
        // end the wait: it still runs at 1.9 and is over at 2.1.
        player.network(false);
        player.until("m_no_internet");
        const auto waiting = engine::start_routine(wait_for_remote_config(2));
        player.wait(1.9);
        EXPECT_TRUE(waiting.is_running());
        player.wait(0.2);
        EXPECT_FALSE(waiting.is_running());
    });
    // In a started game the settings are already in, so the routine finishes at once, without a
    // frame, however long its time-out.
    support::play([](driver&) { EXPECT_FALSE(engine::start_routine(wait_for_remote_config(100)).is_running()); });
}

TEST(boot, tells_of_a_damaged_record_once_and_goes_on_from_the_last_good_copy)
{
    support::device phone;
    phone.play([](driver&) {
        game::common().crystals = 77;
        game::save();
    });

    // The text breaks off inside a key, so it cannot be parsed, and the 77 crystals have to come
    // from another copy.
    phone.options.settings[save_data::key_name] = "{\"version\": 0, \"sys";
    phone.play([](driver& player) {
        player.wait(0.5);
        EXPECT_THAT(player.text("common_congrats/m_message"), testing::HasSubstr("damaged"));
        EXPECT_EQ(game::common().crystals, 77);
    });

    phone.options.settings.clear();
    phone.play([](driver& player) {
        player.wait(0.5);
        EXPECT_FALSE(player.shows("common_congrats"));
        // Even with the settings emptied, this launch counts as the third. A fresh record would
        // start counting anew, so the copy must have kept the second launch too.
        EXPECT_EQ(game::common().sessions_count, 3);
    });
}

} // namespace
