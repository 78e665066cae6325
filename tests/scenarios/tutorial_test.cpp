/*
 * Plays the tutorial by tapping where its hand points, and checks that it leads to the end, covers
 * nothing that the player needs and leaves the screen free afterwards. follow_the_hand is the
 * engine of nearly all the tests: it waits for the hand, taps, tops up the energy while the player
 * is saving up, and repeats until a condition holds. The sessions use launch() and start the game
 * themselves, and several launches on one device stand for a player who comes back. Progress is
 * read from the saved tutorial step, whose values must keep their order.
 */
#include "common/reactive/wait_button.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "engine/input.h"
#include "engine/scroll_list.h"
#include "support/device.h"
#include "windows/tutorial/tutorial.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;
using step = tutorial::step;
using testing::Contains;

constexpr const char* run_button = "disaster_item_controller[0]/m_run_button";
constexpr const char* upgrade_button = "disaster_item_controller[0]/m_upgrade_button_new";

step current_step()
{
    return static_cast<step>(game::common().tutorial_step);
}

engine::vector2 centre_of(const driver& player, std::string_view path)
{
    return player.find(path).screen_rect().center();
}

// Taps where the hand points until the condition holds. Runs pay more than they should, to shorten the saving up.
void follow_the_hand(driver& player, const std::function<bool()>& arrived, int taps_at_once = 1)
{
    // Bounds the loop, so a tutorial that stops making progress ends in the exception below and
    // not in an endless run.
    constexpr int most_taps = 40;
    constexpr double bonus_per_run = 70;

    for (int taps = 0; taps < most_taps; ++taps) {
        // The hand is hidden between steps, so wait for it or for the goal, whichever comes first.
        // Waiting for the hand alone would hang once the tutorial is over.
        player.until_true([&] { return arrived() || player.shows("hand"); });
        if (arrived())
            return;

        // No filter on the screen means that the step lets the player tap freely to earn energy.
        // This is read before the tap, because the tap may already move the tutorial to another
        // step.
        const bool saving_up = !player.shows("m_filter");
        // Taken once per round, so the second tap of a double tap hits the same spot even if the
        // hand has moved on or the button has changed.
        const engine::vector2 fingertip = centre_of(player, "hand");
        for (int tap = 0; tap < taps_at_once; ++tap) {
            player.tap_at(fingertip);
            player.wait(0.1);
        }
        if (saving_up)
            game::world().energy += bonus_per_run;
        player.wait(1);
    }
    throw std::runtime_error("the hand leads nowhere");
}

void follow_the_hand_to(driver& player, step goal)
{
    // Uses >= because one round of tapping may carry the tutorial past the goal, and a test for
    // equality would then miss it.
    follow_the_hand(player, [goal] { return current_step() >= goal; });
}

void expect_a_free_player(driver& player)
{
    EXPECT_FALSE(game::common().tutorial);
    for (const char* leftover : {"hand", "m_filter", "m_blocked", "tutorial_message_controller", "m_coach"})
        EXPECT_FALSE(player.shows(leftover)) << leftover;
}

// The hand points at the lesson's button beside its answer, so that the ring around the fingertip hides none of it.
void expect_the_answer_in_sight(const driver& player, std::string_view lesson)
{
    const engine::node button = player.find(fmt::format("{}/m_ok_button", lesson));
    const engine::node answer = player.find(fmt::format("{}/m_answer", lesson));
    const engine::rect area = button.screen_rect();
    // Converts layout units to screen pixels. A button 300 units wide that covers 150 pixels gives
    // 0.5, and the widths of the answer and the ring are scaled by the same factor.
    const float pixels_per_unit = area.width / static_cast<float>(button.number("width"));
    // The right end of the centred text, from its measured width and not from the width of its
    // box. With the centre at 200, a contentWidth of 80 and 0.5 pixels per unit it lies at 220.
    const float answer_end = answer.screen_rect().center().x + answer.number("contentWidth") * pixels_per_unit / 2;
    const float ring_radius = player.find("hand/m_ring").number("width") * pixels_per_unit / 2;
    const engine::vector2 fingertip = centre_of(player, "hand");

    EXPECT_GE(fingertip.x - ring_radius, answer_end)
        << lesson << ": the ring covers \"" << player.text(fmt::format("{}/m_answer", lesson)) << '"';
    EXPECT_LT(fingertip.x, area.x + area.width) << lesson << ": the hand points off the button";
    EXPECT_NEAR(fingertip.y, area.center().y, 1) << lesson;
}

TEST(tutorial, is_finished_by_tapping_only_where_the_hand_points)
{
    support::device().launch([](driver& player) {
        player.start();
        const auto photograph = [&](std::string_view shown, std::string_view name) {
            follow_the_hand(player, [&] { return player.shows(shown); });
            player.wait(1);
            support::shot(player, name);
        };
        photograph("hand", "tutorial_run");
        for (const std::string_view lesson : {"m_disasters_message", "m_upgrade_message", "m_levelup_hint"}) {
            // substr(2) drops the "m_" prefix, so the picture of "m_levelup_hint" is named
            // "tutorial_levelup_hint".
            photograph(lesson, fmt::format("tutorial_{}", lesson.substr(2)));
            // Tall, wide, and back to where the scenario began.
            for (const auto& [width, height] : {std::pair{540, 1170}, {720, 960}, {540, 960}}) {
                player.resize(width, height);
                // Gives the layout and the hand time to follow the new size before they are
                // measured.
                player.wait(0.2);
                expect_the_answer_in_sight(player, lesson);
            }
        }
        photograph("managers_controller", "tutorial_hire");
        follow_the_hand_to(player, step::done);
        support::shot(player, "tutorial_done");

        expect_a_free_player(player);
        EXPECT_TRUE(game::world().disasters[0].has_manager);
        EXPECT_EQ(nlohmann::json::parse(*player.stored())["common"]["tutorial"], false);
        EXPECT_THAT(player.events(), testing::IsSupersetOf({"tutorial_begin", "tutorial_complete"}));
    });
}

TEST(tutorial, hides_nothing_that_the_player_may_tap_while_saving_up)
{
    // What each step of saving up asks for, and the locked rows below, which a 540x960 screen shows too.
    const struct {
        step saving_up;
        std::vector<std::string> asked_for;
    } steps[]{
        {step::buy,
         {run_button, upgrade_button, "disaster_item_controller[1]/m_notactive_buy_button", "m_upgrade_type_button"}},
        {step::manager,
         {run_button, upgrade_button, "disaster_item_controller[1]/m_run_button",
          "disaster_item_controller[1]/m_upgrade_button_new", "m_upgrade_type_button", "m_villains_button/m_button"}},
    };
    support::device().launch([&](driver& player) {
        player.start();
        for (const auto& [saving_up, asked_for] : steps) {
            SCOPED_TRACE(static_cast<int>(saving_up));
            // Both conditions are needed: the step number alone may change while the filter of a
            // message still covers the screen.
            follow_the_hand(player, [&] { return !player.shows("m_filter") && current_step() == saving_up; });
            player.wait(1);
            ASSERT_TRUE(player.shows("m_coach"));
            support::shot(player, fmt::format("tutorial_saving_up_{}", static_cast<int>(saving_up)));

            for (const std::string& path : asked_for) {
                const engine::node control = player.find(path);
                // Asks what lies under the centre of the control without tapping it, so no energy
                // is spent and the step does not change. The topmost node must be the control
                // itself, as anything laid over it would come first.
                const auto under = engine::input::nodes_under(control.screen_rect().center());
                EXPECT_TRUE(!under.empty() && under.front() == control) << path << " is covered";
            }
            for (const int row : {3, 4}) {
                const std::string path = fmt::format("disaster_item_controller[{}]/m_notactive_buy_button", row);
                // Starts to listen before the tap and stops waiting once the button has been
                // clicked. The rows are locked, so a real tap can be used here.
                wait_button tapped(engine::button(player.find(path)));
                player.tap(path);
                EXPECT_FALSE(tapped.keep_waiting()) << path << " is covered";
            }
        }
    });
}

TEST(tutorial, leaves_the_villains_list_free_to_scroll_the_moment_it_ends)
{
    support::device().launch([](driver& player) {
        player.start();
        // The drags must come right after the last step, with the villains window still open,
        // because a leftover of the tutorial would swallow them.
        follow_the_hand_to(player, step::done);
        ASSERT_TRUE(player.shows("managers_controller"));

        const auto list = engine::scroll_list::around(player.find("managers_controller/upgrade_item_controller[0]"));
        const engine::rect area = list.screen_rect();
        constexpr float drag_length = 200;
        // Starts the drag at three heights, since something left on the screen might block only
        // part of the list. Going back to the top each time makes every drag move the list on its
        // own: 1 is the top, and less means that it has scrolled.
        for (const float from : {0.45F, 0.7F, 0.95F}) {
            list.scroll_to_top();
            const engine::vector2 start{area.x + area.width / 2, area.y + area.height * from};
            player.drag(start, start - engine::vector2{0, drag_length});
            EXPECT_LT(list.vertical_normalized_position(), 1) << "a drag from " << start.y;
        }
    });
}

TEST(tutorial, is_finished_while_double_tapping_everything)
{
    support::device().launch([](driver& player) {
        player.start();
        // Two taps per round. The level of 2 checked below shows that the second tap did not buy
        // another upgrade.
        follow_the_hand(player, [] { return current_step() == step::done; }, 2);

        expect_a_free_player(player);
        EXPECT_TRUE(game::world().disasters[0].has_manager);
        EXPECT_EQ(game::world().disasters[0].level, 2);
    });
}

TEST(tutorial, takes_no_other_taps_and_keeps_its_hand_on_the_target)
{
    support::device().launch([](driver& player) {
        player.start();
        player.until("hand");
        // Real buttons away from the hand. If one of the taps got through, the upgrade type would
        // no longer read "x1" or a window would be open.
        for (const char* other : {"m_upgrade_type_button", "m_villains_button", "m_main_character_button"})
            player.tap(other);
        player.wait(1);
        EXPECT_EQ(player.text("m_upgrade_type_text"), "x1");
        EXPECT_FALSE(player.shows("m_window"));

        // Changes the proportions of the screen, which moves the button. The hand has to follow it
        // to within a pixel.
        player.resize(900, 1200);
        player.wait(0.2);
        EXPECT_NEAR(centre_of(player, "hand").x, centre_of(player, run_button).x, 1);
        EXPECT_NEAR(centre_of(player, "hand").y, centre_of(player, run_button).y, 1);
        support::shot(player, "tutorial_wide");
    });
}

TEST(tutorial, a_relaunch_resumes_every_step)
{
    support::device phone;
    // The steps share one device, so each goes on from the record that the previous launches left.
    // The first launch reaches the step, the second must show the hand again at exactly that step.
    for (const step reached : {step::run, step::upgrade, step::buy, step::level_hint, step::manager}) {
        phone.launch([&](driver& player) {
            player.start();
            follow_the_hand_to(player, reached);
        });
        phone.launch([&](driver& player) {
            player.start();
            player.until("hand");
            EXPECT_EQ(current_step(), reached);
            EXPECT_TRUE(game::common().tutorial);
        });
    }
    phone.launch([](driver& player) {
        player.start();
        follow_the_hand_to(player, step::done);
        EXPECT_TRUE(game::logic().has_any_villain());
    });
}

TEST(tutorial, is_dropped_for_a_player_who_returns_late_or_is_far_ahead)
{
    for (const bool late : {true, false}) {
        support::device phone;
        phone.launch([&](driver& player) {
            player.start();
            // For the player who is far ahead, two more disasters are made active. For the late
            // one they stay inactive, so that the time away is the only reason to drop the
            // tutorial.
            game::world().disasters[1].active = game::world().disasters[2].active = !late;
        });
        phone.pass(late ? 301 : 0);
        phone.launch([](driver& player) {
            player.start();
            player.wait(1);
            expect_a_free_player(player);
            EXPECT_EQ(current_step(), step::done);
            // Dropping sets the step to done as finishing does, but must not be reported as a
            // completed tutorial.
            EXPECT_THAT(player.events(), testing::Not(Contains("tutorial_complete")));
        });
    }
}

TEST(tutorial, does_not_point_at_an_upgrade_that_costs_too_much)
{
    support::device().launch([](driver& player) {
        player.start();
        // A hundred levels at once cost more than the player has. The tutorial must give up
        // instead of pointing at a button that cannot be used, so the loop ends when the tutorial
        // flag clears and the level is still 1.
        game::world().upgrade_type = world_save_data::upgrade_type_t::x100;
        follow_the_hand(player, [] { return !game::common().tutorial; });

        expect_a_free_player(player);
        EXPECT_EQ(game::world().disasters[0].level, 1);
    });
}

TEST(tutorial, waits_for_a_window_to_close_and_accepts_a_villain_hired_early)
{
    support::device().launch([](driver& player) {
        player.start();
        follow_the_hand(player, [&] { return !player.shows("m_filter") && current_step() == step::buy; });
        // Opens the window ahead of its step. With 5000 energy the tutorial could go on at once,
        // but it must not put its filter over an open window.
        player.tap("m_villains_button");
        game::world().energy = 5000;
        player.wait(1);
        EXPECT_FALSE(player.shows("m_filter"));

        // Hires the villain before the tutorial asks for it. The later step must count this as
        // done, and therefore not open the window again.
        player.tap("managers_controller/upgrade_item_controller[0]/m_buy_button");
        player.tap("managers_controller/m_close_button");
        follow_the_hand_to(player, step::done);
        expect_a_free_player(player);
        EXPECT_FALSE(player.shows("managers_controller"));
    });
}

TEST(tutorial, goes_on_after_the_network_was_lost)
{
    support::device().launch([](driver& player) {
        player.start();
        // Loses the network in three situations: while the hand waits, during a message and with
        // the villains window open.
        for (const char* interrupted : {"hand", "m_upgrade_message", "managers_controller"}) {
            follow_the_hand(player, [&] { return player.shows(interrupted); });
            player.network(false);
            player.until("wait_internet_connection");
            // A tap made behind the connection notice must not upset the order of the steps.
            player.tap(upgrade_button);
            player.network(true);
            player.until_gone("wait_internet_connection");
        }
        follow_the_hand_to(player, step::done);
        EXPECT_TRUE(game::logic().has_any_villain());
    });
}

TEST(tutorial, stop_frees_the_player_in_the_middle_of_a_message)
{
    support::device().launch([](driver& player) {
        player.start();
        follow_the_hand(player, [&] { return player.shows("m_disasters_message"); });
        // Stops while a message and its filter are on the screen, so stop() has to clear them as
        // well as end the tutorial.
        tutorial::instance->stop();
        player.wait(1);

        expect_a_free_player(player);
        EXPECT_EQ(current_step(), step::done);
    });
}

} // namespace
