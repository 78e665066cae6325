#include "core/game.h"
#include "core/save/store_schedule.h"
#include "support/buses.h"
#include "support/clicking_player.h"
#include "support/device.h"
#include "support/session_manager_stand_in.h"
#include "support/test_application.h"
#include "support/window_game.h"
#include "support/x_display.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <optional>

namespace {

using mollarks::store_schedule;
using save_kind = support::session_manager_stand_in::save_kind;
using support::levels_of;
using support::pump_for;
using support::pump_until;
using support::stored_world;

constexpr double longest_boot_seconds = 45;
constexpr double longest_answer_seconds = 5;
constexpr double longest_exit_seconds = 15;
constexpr int clicks = 3;
constexpr double seconds_between_clicks = 0.2;
// Between a store and the session manager's answer, so that the periodic store, which comes no sooner than its
// shortest gap after the last store, cannot have taken the clicks: a second for the store to be seen.
constexpr double longest_clicks_and_save_seconds = store_schedule::shortest_gap_seconds - 1;

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A player who clicks the first level button in the game's real window on an X display, in a desktop session whose
// manager asks its programs to save as the player logs out.
class logout : public support::clicking_player {
protected:
    void SetUp() override
    {
        clicking_player::SetUp();
        if (!IsSkipped())
            copy_played_folder(data);
    }

    // Waits for the next store, which a villain's earnings make on their own now and then.
    bool sees_a_store() const
    {
        const double energy = stored_world(data).energy;
        return pump_until([&] { return stored_world(data).energy != energy; }, store_schedule::longest_gap_seconds + 2);
    }

    const support::temporary_folder folder;
    const std::filesystem::path data = folder.path() / "data";
};

TEST_F(logout, stores_what_was_live_when_the_session_manager_asks_and_plays_on_until_the_session_ends)
{
    support::session_manager_stand_in desktop;
    ASSERT_FALSE(desktop.address().empty()) << "the session manager did not listen";
    support::virtual_display display;
    ASSERT_FALSE(display.name().empty()) << "the display did not start";
    support::window_game game(
        data, "unix:path=/nonexistent",
        {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.name(), "SESSION_MANAGER=" + desktop.address()});
    ASSERT_TRUE(game.becomes_playable(longest_boot_seconds)) << "no game came\n" << game.log();
    ASSERT_EQ(desktop.clients(), 1) << "the game did not register with the session manager";
    support::window_player player(display.name(), game.program().id());
    ASSERT_TRUE(player.finds_window(support::virtual_display::longest_start_seconds)) << "no window showed";
    const auto button = level_button(player.size());
    ASSERT_TRUE(button) << "playtest did not show the level button";

    // Each logout but the last is called off, as when another program of the session refuses to end.
    const struct {
        const char* name;
        save_kind kind;
    } logouts[] = {{"the files", save_kind::global},
                   {"what the next session restores", save_kind::local},
                   {"both", save_kind::both}};
    std::optional<int> levels_stored;
    for (const auto& asked : logouts) {
        SCOPED_TRACE(asked.name);
        ASSERT_TRUE(sees_a_store()) << "nothing was stored while the game played\n" << game.log();
        const auto stored = std::chrono::steady_clock::now();
        const int levels_before = levels_of(stored_world(data));
        if (levels_stored)
            EXPECT_EQ(levels_before, *levels_stored) << "the last logout did not store every level that was live";
        for (int click = 0; click < clicks; ++click) {
            player.tap(*button);
            pump_for(seconds_between_clicks);
        }
        ASSERT_EQ(levels_of(stored_world(data)), levels_before) << "the clicks were stored before the logout";

        const int saves = desktop.saves_done();
        desktop.ask_to_save_for_logout(asked.kind);
        ASSERT_TRUE(pump_until([&] { return desktop.saves_done() > saves; }, longest_answer_seconds))
            << "the game did not answer the session manager\n"
            << game.log();
        ASSERT_LT(seconds_since(stored), longest_clicks_and_save_seconds) << "too slow to tell the stores apart";
        EXPECT_EQ(desktop.saves_failed(), 0);
        EXPECT_TRUE(game.program().is_running()) << "the game ended before the session manager ended the session";
        levels_stored = levels_of(stored_world(data));
        EXPECT_GT(*levels_stored, levels_before) << "the clicks were not stored when the session manager asked";
        if (&asked != std::end(logouts) - 1)
            desktop.call_off_logout();
    }

    desktop.end_session();
    ASSERT_TRUE(pump_until([&] { return !game.program().is_running(); }, longest_exit_seconds))
        << "the game did not end with the session\n"
        << game.log();
    EXPECT_EQ(game.program().wait(), 0);
    EXPECT_EQ(levels_of(stored_world(data)), levels_stored);
}

} // namespace
