/*
 * Runs the playtest program, and once the game itself, as child processes and judges them by exit
 * code, JSON answers, log and the files they leave. The fixture holds a temporary folder; `run`
 * writes the commands to a file there, starts the program from inside it through a shell, waits
 * for its end and parses one answer from each line of output. Names in the options and commands
 * are therefore relative to that folder, and `path_of` finds the same files from the test's side.
 */
#include "support/child_process.h"
#include "support/files.h"

#include <QImage>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

namespace {

using nlohmann::json;

// The program, run from a folder that holds its data and the files that its options name.
class playtest_program : public testing::Test {
protected:
    struct outcome {
        int exit_code = 0;
        std::vector<json> answers;
    };

    void write(const std::filesystem::path& name, const std::string& text) const
    {
        // Parent folders are made first, so a nested name such as
        // `other/prefabs/boot/startup_screen.qml` works.
        std::filesystem::create_directories((m_folder.path() / name).parent_path());
        support::write_file(m_folder.path() / name, text);
    }

    // Always without a display, which neither program may need for this. `environment` is shell words for `env`.
    outcome run(const std::string& options, const std::string& commands, const std::string& program_name = "playtest",
                const std::string& environment = "") const
    {
        write("commands", commands);
        // The words after the script become its `$0`, the program, and `$1`, the folder, so their
        // paths need no escaping. `environment` and `options` are pasted into the script itself
        // and the shell expands them, which is how a test can pass `''` or `$(printf ...)`.
        // Standard error goes to `log`, which the next run overwrites, so a test has to read it
        // before running again.
        support::child_process program({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", "sh",
                                        "-c",
                                        R"(cd "$1" && env )" + environment + R"( "$0" )" + options + " <commands 2>log",
                                        support::program_path(program_name), m_folder.path()});
        outcome result{.exit_code = program.wait()};
        std::istringstream lines(program.output());
        // A line that is not JSON makes `parse` throw and fails the test: standard output may hold
        // answers and nothing else.
        for (std::string line; std::getline(lines, line);)
            result.answers.push_back(json::parse(line));
        return result;
    }

    std::filesystem::path path_of(const std::filesystem::path& name) const { return m_folder.path() / name; }

private:
    support::temporary_folder m_folder;
};

TEST_F(playtest_program, answers_every_command_before_the_start)
{
    const auto [exit_code, answers] =
        run("", "record\nnetwork off\ntext startup_screen/m_version\ntap m_no_internet_ok\n"
                "text m_user_id\nuntil yes_no_dialog 0.1\ndance\nwait soon\nquit\nrecord\n");
    // Ten commands but nine answers: `quit` is answered, and the `record` after it is not.
    ASSERT_EQ(answers.size(), 9);
    EXPECT_EQ(answers[0], json({{"ok", true}, {"record", nullptr}}));
    EXPECT_THAT(answers[2].value("text", ""), testing::StartsWith("Version "));
    EXPECT_EQ(answers[3], json({{"ok", true}}));
    EXPECT_EQ(answers[4], json({{"ok", true}, {"text", ""}}));
    // In turn an `until` that runs out of time, an unknown command and a wait that is no number.
    // The later commands are still answered after them.
    for (const int refused : {5, 6, 7})
        EXPECT_TRUE(answers[refused].at("ok") == false && answers[refused].contains("error")) << answers[refused];
    EXPECT_EQ(exit_code, 0) << "a refused command is no fault of the game";
}

TEST_F(playtest_program, repeats_a_seeded_run_and_relaunches_on_its_data)
{
    const std::string commands = "start\nwait 3\nrecord\nevents\ntree\n";
    // The two runs share the seed and the start time but not the folder, and their answers are
    // compared whole, so whatever differs between runs, a folder's name included, must stay out of
    // them.
    const outcome first = run("--seed 7 --time 1900000000 --data-dir one", commands);
    const outcome second = run("--seed 7 --time 1900000000 --data-dir two", commands);
    ASSERT_EQ(first.answers.size(), 5);
    EXPECT_EQ(first.answers, second.answers);

    // The first folder again, a hundred seconds later. A count of two sessions shows that the
    // first run's record was stored and then loaded.
    const outcome relaunch = run("--time 1900000100 --data-dir one", "start\nstored\n");
    EXPECT_EQ(relaunch.answers.at(1).at("/record/common/sessions_count"_json_pointer), 2);
    EXPECT_EQ(relaunch.exit_code, 0);
}

TEST_F(playtest_program, starts_its_clocks_only_at_a_whole_second_from_year_1_to_9999)
{
    // Some of these are shell words: `''` arrives as an empty argument, and the quoted one keeps
    // its leading space. The last two lie one second outside the range at either end; the seconds
    // just inside are taken below.
    for (const std::string_view refused :
         {"nan", "inf", "-inf", "9.2e18", "1e9", "abc", "1.5", "''", "' 1900000000'", "1900000000x", "+1900000000",
          "0x71", "99999999999999999999", "-62135596801", "253402300800"}) {
        SCOPED_TRACE(refused);
        const auto [exit_code, answers] = run(fmt::format("--time {}", refused), "quit\n");
        EXPECT_EQ(exit_code, 2);
        EXPECT_TRUE(answers.empty());
        std::ifstream log(path_of("log"));
        EXPECT_THAT(std::string(std::istreambuf_iterator<char>(log), {}), testing::HasSubstr("--time takes a whole"));
    }
    // The game believes no clock outside this century: it names it in the log and waits at its boot.
    const std::pair<std::int64_t, bool> taken_times[] = {
        {-62'135'596'800, false}, {0, false}, {1'900'000'000, true}, {253'402'300'799, false}};
    // A time can be taken as an option and still not be believed by the game. `start` is then
    // refused, but the exit code stays 0.
    for (const auto& [taken, believed] : taken_times) {
        SCOPED_TRACE(taken);
        const auto [exit_code, answers] = run(fmt::format("--time {}", taken), "start\nrecord\n");
        ASSERT_EQ(answers.size(), 2);
        EXPECT_EQ(answers[0].at("ok"), believed);
        if (believed) {
            EXPECT_NEAR(answers[1].at("/record/common/first_open_time"_json_pointer), taken, 10);
        } else {
            std::ifstream log(path_of("log"));
            std::smatch named;
            const std::string text(std::istreambuf_iterator<char>(log), {});
            // ASSERT, because the next line reads the captured number, which is empty without a
            // match.
            ASSERT_TRUE(std::regex_search(text, named, std::regex("the device's clock is wrong: (-?[0-9]+) s")));
            EXPECT_NEAR(std::stod(named[1]), taken, 10);
        }
        EXPECT_EQ(exit_code, 0);
    }
}

TEST_F(playtest_program, says_what_a_seed_takes_and_keeps_the_bytes_of_its_folder)
{
    for (const std::string_view refused : {"abc", "-1", "4294967296", "1.5", "''", "7x"}) {
        SCOPED_TRACE(refused);
        const auto [exit_code, answers] = run(fmt::format("--seed {}", refused), "quit\n");
        EXPECT_EQ(exit_code, 2);
        std::ifstream log(path_of("log"));
        EXPECT_THAT(std::string(std::istreambuf_iterator<char>(log), {}),
                    testing::HasSubstr("--seed takes a whole number from 0 to 4294967295"));
    }
    // The shell's `printf` turns `\351` into the single byte 0xE9, which is not valid UTF-8. The
    // folder must get exactly that name, so a path that passed through a Unicode string on its way
    // would fail here.
    const auto [exit_code, answers] = run(R"x(--seed 4294967295 --data-dir "$(printf 'jos\351')")x", "start\nquit\n");
    EXPECT_EQ(exit_code, 0);
    EXPECT_TRUE(std::filesystem::exists(path_of("jos\xe9") / "settings.dat"));

    // Without --data-dir, a folder of its own in TMPDIR, gone at the end. Qt would put its runtime folder, which it
    // also takes from there, in the root.
    std::filesystem::create_directory(path_of("tmp\xe9"));
    std::filesystem::create_directory(path_of("run"));
    // A runtime folder has to be open to its owner alone, or Qt complains about its permissions.
    std::filesystem::permissions(path_of("run"), std::filesystem::perms::owner_all);
    const outcome scratch =
        run("", "start\nquit\n", "playtest", R"x(TMPDIR="$PWD/$(printf 'tmp\351')" XDG_RUNTIME_DIR="$PWD/run")x");
    EXPECT_EQ(scratch.exit_code, 0);
    std::ifstream log(path_of("log"));
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(log), {}),
                testing::HasSubstr("persistentDataPath:" + path_of("tmp\xe9/playtest-").string()));
    EXPECT_TRUE(std::filesystem::is_empty(path_of("tmp\xe9")));
    // These three bytes are U+FFFD in UTF-8, the character that replaces an undecodable byte: a
    // folder of this name would mean that the path had been decoded and encoded again.
    EXPECT_FALSE(std::filesystem::exists(path_of("tmp\xef\xbf\xbd")));
}

TEST_F(playtest_program, prefers_a_components_own_item_and_reports_a_problem_once)
{
    write("other/prefabs/boot/startup_screen.qml", R"(
        import QtQuick
        import Mollarks
        Item {
            Item {
                objectName: "window"
                NumberWithName {}
                Label { objectName: "m_number"; text: "own" }
            }
            Item { objectName: "blank"; Label {} }
            Item { property string component: "unheard_of" }
        })");
    // The first answer carries the problem of the unknown component. The second is compared whole,
    // so the same problem reported again would fail it. The exit code is 1 because of the problem,
    // though the texts were read.
    const auto [exit_code, answers] = run("--resources other", "text window/m_number\ntext blank\n");
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0].value("text", ""), "own");
    EXPECT_THAT(answers[0].at("problems").dump(), testing::HasSubstr("unheard_of"));
    EXPECT_EQ(answers[1], json({{"ok", true}, {"text", ""}}));
    EXPECT_EQ(exit_code, 1);
}

// Qt's software renderer draws no smaller than one pixel to a unit, so a window shrunk by the factor cut off the scene.
TEST_F(playtest_program, fits_the_scene_in_a_window_that_a_scale_factor_shrinks)
{
    // At 0.5 the picture should measure 270 by 480, at 0.75 it should be 405 by 720; the pixel of
    // tolerance is for rounding.
    for (const double factor : {0.5, 0.75, 1.0}) {
        SCOPED_TRACE(factor);
        const auto [exit_code, answers] = run("--size 540x960", "start\nshot shrunk.png\ntree\n", "playtest",
                                              fmt::format("QT_SCALE_FACTOR={}", factor));
        ASSERT_EQ(answers.size(), 3);
        const QImage shot(QString::fromStdString(path_of("shrunk.png").string()));
        EXPECT_NEAR(shot.width(), 540 * factor, 1);
        EXPECT_NEAR(shot.height(), 960 * factor, 1);
        // Counts the buttons found, since the loop would otherwise pass without checking anything
        // if they were renamed or absent.
        int seen = 0;
        for (const auto& item : answers[2].at("items")) {
            const std::string path = item.at("path");
            if (!path.ends_with("/m_menu_button") && !path.ends_with("/m_time_travel_button"))
                continue;
            ++seen;
            // A pixel of rounding at most.
            const auto& rect = item.at("rect");
            // The rectangle is left, top, width, height, so the sums are the right and bottom
            // edges, measured in the pixels of the shrunken picture.
            EXPECT_LE(rect[0].get<int>() + rect[2].get<int>(), shot.width() + 1) << path;
            EXPECT_LE(rect[1].get<int>() + rect[3].get<int>(), shot.height() + 1) << path;
        }
        EXPECT_EQ(seen, 2) << "the top right and the bottom right";
    }
}

TEST_F(playtest_program, photographs_the_boot_screen_and_the_game_without_a_display)
{
    // The first picture is taken before `start`, while the boot screen still shows.
    const auto [exit_code, answers] =
        run("--size 540x960 --data-dir data", "until startup_screen\nshot boot.png\nstart\nshot main.png\n");
    ASSERT_EQ(answers.size(), 4);
    for (const json& answer : answers)
        EXPECT_EQ(answer.at("ok"), true) << answer;
    EXPECT_EQ(exit_code, 0);

    for (const char* file : {"boot.png", "main.png"}) {
        const QImage picture(QString::fromStdString(path_of(file).string()));
        ASSERT_EQ(picture.size(), QSize(540, 960)) << file;
        std::set<QRgb> colours;
        // Every eighth pixel both ways gives 68 by 120 samples, enough to tell a drawn scene from
        // a plain fill without reading the whole picture.
        for (int y = 0; y < picture.height(); y += 8) {
            for (int x = 0; x < picture.width(); x += 8)
                colours.insert(picture.pixel(x, y));
        }
        EXPECT_GT(colours.size(), 50) << file << " looks blank";
    }
}

TEST_F(playtest_program, the_game_says_plainly_that_it_needs_a_display)
{
    const outcome game = run("--data-dir data", "", "mollarks");
    EXPECT_NE(game.exit_code, 0);
    std::ifstream log(path_of("log"));
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(log), {}), testing::HasSubstr("needs a display"));
    // The folder named by the option must not even be created: the display is missed before the
    // data is touched.
    EXPECT_FALSE(std::filesystem::exists(path_of("data"))) << "it touched no data";
}

} // namespace
