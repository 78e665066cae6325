#pragma once

#include "playtest/driver.h"

#include <string>
#include <vector>

namespace support {

// Long enough for any popup to open or close.
constexpr double popup_seconds = 0.8;

// Taps through the reward popups until none is left, and gives what each of them named.
inline std::vector<std::string> take_rewards(playtest::driver& player)
{
    std::vector<std::string> names;
    player.until("reward_receive_controller");
    for (player.wait(popup_seconds); player.shows("reward_receive_controller"); player.wait(2 * popup_seconds)) {
        names.push_back(player.text("reward_receive_controller/m_name"));
        player.tap("reward_receive_controller/m_ok");
    }
    return names;
}

// The same, after tapping away the thanks for a purchase.
inline std::vector<std::string> take_purchase(playtest::driver& player)
{
    player.until("thanks_for_purchasing");
    player.wait(popup_seconds);
    player.tap("thanks_for_purchasing/m_window");
    return take_rewards(player);
}

} // namespace support
