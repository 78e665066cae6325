#include "core/game.h"
#include "core/save/store_schedule.h"
#include "support/buses.h"
#include "support/clicking_player.h"
#include "support/device.h"
#include "support/test_application.h"
#include "support/window_game.h"
#include "support/x_display.h"

#include <gmock/gmock.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <functional>

namespace {

using mollarks::store_schedule;
using support::levels_of;
using support::pump_for;
using support::window_game;

constexpr int clicks = 12;
constexpr double seconds_between_clicks = 0.3;
// Long enough for the periodic store to have taken the last click.
constexpr double seconds_for_the_store = store_schedule::settle_seconds + store_schedule::shortest_gap_seconds + 1.5;

// What the folder held once the program had ended, and how it ended.
struct outcome {
    mollarks::world_save_data stored;
    int exit_code = 0;
    std::int64_t ended = 0;
};

// A player who clicks the first level button in the game's real window on an X display, the end of which the desktop
// or the machine brings about in each way that the program can see, or cannot.
class program_ends : public support::clicking_player {
protected:
    // Plays a copy of the played folder on a display of its own and ends it with `end` some seconds after the clicks.
    outcome play_and_end(const std::function<void(window_game&, support::virtual_display&)>& end,
                         double seconds_after_clicks, const std::string& system_bus = "unix:path=/nonexistent")
    {
        const support::temporary_folder folder;
        const std::filesystem::path data = folder.path() / "data";
        copy_played_folder(data);
        support::virtual_display display;
        EXPECT_FALSE(display.name().empty()) << "the display did not start";

        window_game game(data, system_bus, {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.name()});
        EXPECT_TRUE(game.becomes_playable(window_game::longest_boot_seconds)) << "no game came\n" << game.log();
        support::window_player player(display.name(), game.program().id());
        EXPECT_TRUE(player.finds_window(support::virtual_display::longest_start_seconds)) << "no window showed";
        const auto button = level_button(player.size());
        EXPECT_TRUE(button) << "playtest did not show the level button";
        pump_for(1);
        for (int click = 0; click < clicks && button; ++click) {
            player.tap(*button);
            pump_for(seconds_between_clicks);
        }
        pump_for(seconds_after_clicks);

        const std::int64_t ended = std::time(nullptr);
        end(game, display);
        EXPECT_TRUE(
            support::pump_until([&] { return !game.program().is_running(); }, window_game::longest_exit_seconds))
            << "the game did not end\n"
            << game.log();
        return {support::stored_world(data), game.program().wait(), ended};
    }

    static void signal(window_game& game, int number) { game.program().signal(number); }
};

TEST_F(program_ends, keeps_what_was_live_on_every_end_that_it_sees_and_loses_seconds_at_most_on_the_others)
{
    const int levels_before = levels_of(support::stored_world(played));
    const outcome asked = play_and_end([](window_game& game, auto&) { signal(game, SIGTERM); }, 1);
    const int levels_bought = levels_of(asked.stored) - levels_before;
    ASSERT_GT(levels_bought, clicks / 2) << "the clicks did not reach the level button";

    const struct {
        const char* name;
        std::function<void(window_game&, support::virtual_display&)> end;
        double seconds_after_clicks;
        bool is_told;
        int exit_code;
    } cases[] = {
        {"SIGINT", [](window_game& game, auto&) { signal(game, SIGINT); }, 1, true, 0},
        {"SIGHUP", [](window_game& game, auto&) { signal(game, SIGHUP); }, 1, true, 0},
        // As at a logout with the game open: Qt's window system plugin ends the program with exit(1).
        {"the X server killed",
         [](window_game&, support::virtual_display& display) { display.server().signal(SIGKILL); }, 1, false, 1},
        {"kill -9", [](window_game& game, auto&) { signal(game, SIGKILL); }, seconds_for_the_store, false, -SIGKILL},
        {"an abort", [](window_game& game, auto&) { signal(game, SIGABRT); }, seconds_for_the_store, false, -SIGABRT},
    };
    for (const auto& [name, end, seconds_after_clicks, is_told, exit_code] : cases) {
        SCOPED_TRACE(name);
        const outcome seen = play_and_end(end, seconds_after_clicks);
        EXPECT_EQ(seen.exit_code, exit_code);
        EXPECT_EQ(levels_of(seen.stored) - levels_before, levels_bought) << "not every level that was bought is kept";
        if (is_told) {
            EXPECT_GE(seen.stored.lost_focus_time, seen.ended - 2) << "the end was not taken for an absence";
        } else {
            // The relaunch pays the time from the last store, as from a pause.
            EXPECT_EQ(seen.stored.lost_focus_time, 0);
            const double longest_loss = exit_code == 1 ? 2 : store_schedule::longest_gap_seconds + 2;
            EXPECT_GE(static_cast<double>(seen.stored.played_until), static_cast<double>(seen.ended) - longest_loss);
        }
    }
}

// Qt's static destructors, which exit() runs, would wait for a connection that a bus holds inside Qt.
TEST_F(program_ends, keeps_what_was_live_and_ends_when_the_display_goes_while_a_bus_holds_qts_connection)
{
    if (!support::is_on_path("dbus-daemon"))
        GTEST_SKIP() << "needs dbus-daemon";
    const support::private_bus daemon;
    ASSERT_TRUE(daemon.is_up()) << "the test's bus did not start";
    // The game's own probe is its first caller; Qt is the second.
    const support::relay_bus stalls_for_qt(daemon.socket(), 2);
    const int levels_before = levels_of(support::stored_world(played));

    const outcome seen =
        play_and_end([](window_game&, support::virtual_display& display) { display.server().signal(SIGKILL); }, 1,
                     stalls_for_qt.address());
    EXPECT_EQ(seen.exit_code, 1);
    EXPECT_GT(levels_of(seen.stored) - levels_before, clicks / 2) << "the levels that were bought are not kept";
    EXPECT_GE(static_cast<double>(seen.stored.played_until), static_cast<double>(seen.ended) - 2);
}

} // namespace
