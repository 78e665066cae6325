#pragma once

#include "playtest/driver.h"
#include "support/paths.h"

#include <nlohmann/json.hpp>

namespace support {

using scenario = std::function<void(playtest::driver& game)>;

// A player's device, on which the real game can be launched again and again. Each launch is a process of its own,
// so it can hand nothing back but failures and what it stored. Any logged problem fails the test.
class device {
public:
    device();

    // The scenario begins before the first frame; the player quits when it ends.
    void launch(const scenario& steps);

    // Begins on the main screen of a player who is past the tutorial.
    void play(const scenario& steps);

    // The same for a launch that a signal is to end, as the scenario arranges. The clock does not move on with it.
    void play_until_killed(const scenario& steps, int signal);

    // Time goes by with the game closed.
    void pass(double seconds) { *options.time += seconds; }

    // Within a scenario: the process dies on the spot, saving nothing.
    [[noreturn]] static void kill();

    // The clock goes on from where the last launch ended.
    playtest::options options;

    // What the embedded backend serves. The start-up offer is off, so that it does not cover the scenario's taps.
    nlohmann::json remote_settings{{"show_offer_on_start", false}};

private:
    void run(const scenario& steps, int expected_signal);

    temporary_folder m_folder;
};

inline void play(const scenario& steps)
{
    device().play(steps);
}

// Writes <name>.png into the folder that MOLLARKS_SHOTS names, if it is set.
void shot(playtest::driver& game, std::string_view name);

} // namespace support
