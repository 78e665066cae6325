#include "support/child_process.h"
#include "support/files.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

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
        std::filesystem::create_directories((m_folder.path() / name).parent_path());
        support::write_file(m_folder.path() / name, text);
    }

    outcome run(const std::string& options, const std::string& commands) const
    {
        write("commands", commands);
        support::child_process program({"sh", "-c", R"(cd "$1" && "$0" )" + options + " <commands 2>log",
                                        support::program_path("playtest"), m_folder.path()});
        outcome result{.exit_code = program.wait()};
        std::istringstream lines(program.output());
        for (std::string line; std::getline(lines, line);)
            result.answers.push_back(json::parse(line));
        return result;
    }

private:
    support::temporary_folder m_folder;
};

TEST_F(playtest_program, answers_every_command_before_the_start)
{
    const auto [exit_code, answers] =
        run("", "record\nnetwork off\ntext startup_screen/m_version\ntap m_no_internet_ok\n"
                "text m_user_id\nuntil yes_no_dialog 0.1\ndance\nwait soon\nquit\nrecord\n");
    ASSERT_EQ(answers.size(), 9);
    EXPECT_EQ(answers[0], json({{"ok", true}, {"record", nullptr}}));
    EXPECT_THAT(answers[2].value("text", ""), testing::StartsWith("Version "));
    EXPECT_EQ(answers[3], json({{"ok", true}}));
    EXPECT_EQ(answers[4], json({{"ok", true}, {"text", ""}}));
    for (const int refused : {5, 6, 7})
        EXPECT_TRUE(answers[refused].at("ok") == false && answers[refused].contains("error")) << answers[refused];
    EXPECT_EQ(exit_code, 0) << "a refused command is no fault of the game";
}

TEST_F(playtest_program, repeats_a_seeded_run_and_relaunches_on_its_data)
{
    const std::string commands = "start\nwait 3\nrecord\nevents\ntree\n";
    const outcome first = run("--seed 7 --time 1900000000 --data-dir one", commands);
    const outcome second = run("--seed 7 --time 1900000000 --data-dir two", commands);
    ASSERT_EQ(first.answers.size(), 5);
    EXPECT_EQ(first.answers, second.answers);

    const outcome relaunch = run("--time 1900000100 --data-dir one", "start\nstored\n");
    EXPECT_EQ(relaunch.answers.at(1).at("/record/common/sessions_count"_json_pointer), 2);
    EXPECT_EQ(relaunch.exit_code, 0);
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
    const auto [exit_code, answers] = run("--resources other", "text window/m_number\ntext blank\n");
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0].value("text", ""), "own");
    EXPECT_THAT(answers[0].at("problems").dump(), testing::HasSubstr("unheard_of"));
    EXPECT_EQ(answers[1], json({{"ok", true}, {"text", ""}}));
    EXPECT_EQ(exit_code, 1);
}

} // namespace
