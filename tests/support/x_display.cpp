/*
 * Lets a test use the game's window on a virtual X server as a player would. The display starts
 * Xvfb and learns its name; the window player finds the program's window by its process id, then
 * measures and taps it through `xdotool`. Where to tap comes from playtest, run on a copy of the
 * data at the same size, whose item trees `centre_of` searches.
 */
#include "support/x_display.h"

#include "support/buses.h"
#include "support/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace support {
namespace {

// For playtest to boot and run the commands on its virtual clock.
constexpr double longest_playtest_seconds = 45;

} // namespace

virtual_display::virtual_display()
    : m_server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1200x24"})
{
    // With `-displayfd 1` the server picks a free display and prints its number on standard
    // output: a line `99` gives the name `:99`. The wait also ends when the server does, and the
    // name then stays empty.
    pump_until(
        [this] {
            std::smatch number;
            const std::string output = m_server.output();
            if (std::regex_search(output, number, std::regex("^(\\d+)$", std::regex::multiline)))
                m_name = ":" + number[1].str();
            return !m_name.empty() || !m_server.is_running();
        },
        longest_start_seconds);
}

bool window_player::finds_window(double seconds)
{
    pump_until(
        [this] {
            // Of several window ids only the first is kept. While there is none, the output is
            // empty and the wait goes on.
            std::istringstream(xdotool({"search", "--onlyvisible", "--pid", std::to_string(m_program)})) >> m_window;
            return !m_window.empty();
        },
        seconds);
    return !m_window.empty();
}

std::pair<int, int> window_player::size()
{
    // The matches point into `shape`, so it has to be a named string that outlives them. The lines
    // `WIDTH=540` and `HEIGHT=960` give {540, 960}; output without them, as for a window that has
    // gone, gives {0, 0}.
    std::smatch words;
    const std::string shape = xdotool({"getwindowgeometry", "--shell", m_window});
    std::regex_search(shape, words, std::regex("WIDTH=(\\d+)\\s+HEIGHT=(\\d+)"));
    return words.empty() ? std::pair{0, 0} : std::pair{std::stoi(words[1]), std::stoi(words[2])};
}

void window_player::tap(point at)
{
    xdotool({"mousemove", "--window", m_window, std::to_string(at.x), std::to_string(at.y), "click", "1"});
}

std::string window_player::xdotool(const std::vector<std::string>& words) const
{
    std::vector<std::string> command{"env", "DISPLAY=" + m_display, "xdotool"};
    command.insert(command.end(), words.begin(), words.end());
    child_process tool(command);
    tool.wait();
    return tool.output();
}

std::vector<nlohmann::json> playtest_trees(const std::filesystem::path& data, int width, int height,
                                           const std::string& commands)
{
    const temporary_folder scratch;
    // Playing changes the data, so the caller's folder is left as it is for the window that opens
    // on it.
    std::filesystem::copy(data, scratch.path() / "data", std::filesystem::copy_options::recursive);
    const std::filesystem::path command_file = scratch.path() / "commands";
    std::ofstream(command_file) << commands;
    child_process playtest({program_path("playtest").string(), "--data-dir", (scratch.path() / "data").string(),
                            "--size", std::to_string(width) + "x" + std::to_string(height)},
                           [&] {
                               // Its answers alone, one a line.
                               dup2(open(command_file.c_str(), O_RDONLY), STDIN_FILENO);
                               dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
                           });
    std::vector<nlohmann::json> trees;
    if (!pump_until([&] { return !playtest.is_running(); }, longest_playtest_seconds))
        return trees;
    std::istringstream answers(playtest.output());
    for (std::string line; std::getline(answers, line);) {
        // Parsing without exceptions turns a line that is not JSON into a discarded value, which
        // contains nothing and is passed over.
        const auto answer = nlohmann::json::parse(line, nullptr, false);
        if (answer.contains("items"))
            trees.push_back(answer["items"]);
    }
    return trees;
}

std::optional<point> centre_of(const std::vector<nlohmann::json>& trees, std::size_t tree, const std::string& name)
{
    // A tree that was never answered counts as an empty one, so the caller gets no point instead
    // of a read past the end.
    for (const auto& item : trees.size() > tree ? trees[tree] : nlohmann::json::array()) {
        const std::string path = item["path"];
        if (path.ends_with(name)) {
            const auto& rect = item["rect"];
            // The rectangle is left, top, width, height: [10, 20, 101, 40] has its centre at 60,
            // 40.
            return point{rect[0].get<int>() + rect[2].get<int>() / 2, rect[1].get<int>() + rect[3].get<int>() / 2};
        }
    }
    return std::nullopt;
}

} // namespace support
