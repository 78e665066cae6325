#pragma once

#include "support/child_process.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace support {

// An X display that nobody sees, as a desktop's own, for a window on the real window system.
class virtual_display {
public:
    static constexpr double longest_start_seconds = 10;

    virtual_display();

    // Empty when the server did not start.
    const std::string& name() const { return m_name; }
    // The server itself, as a test that takes the display away needs it.
    child_process& server() { return m_server; }

private:
    child_process m_server;
    std::string m_name;
};

// A place in the window, in its pixels.
struct point {
    int x;
    int y;
};

// A player at the game's window on an X display, with the pointer.
class window_player {
public:
    window_player(std::string display, int program) : m_display(std::move(display)), m_program(program) {}

    // Waits for the window to show.
    bool finds_window(double seconds);
    std::pair<int, int> size();
    void tap(point at);

private:
    std::string xdotool(const std::vector<std::string>& words) const;

    std::string m_display;
    int m_program;
    std::string m_window;
};

// The answers to `tree` of playtest, on a copy of the folder at that window size, after the commands: the same scenes,
// so the same places as in a window of that size.
std::vector<nlohmann::json> playtest_trees(const std::filesystem::path& data, int width, int height,
                                           const std::string& commands);

// The centre of the first item in the tree whose path ends with the name.
std::optional<point> centre_of(const std::vector<nlohmann::json>& trees, std::size_t tree, const std::string& name);

} // namespace support
