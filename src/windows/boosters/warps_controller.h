#pragma once

#include "framework/popups/dismissible_window.h"

namespace mollarks {

// Sells a pack of quick warps for coins.
class warps_controller : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

    // How long each warp of the pack lasts, such as "3 hours". Any length but one is plural, "0 hours" too.
    static std::string warp_length_text(std::int64_t hours);

private:
    void prepare() override;
    // A price beyond the purse shows as not yet; the button still takes the tap, which leads to more coins.
    void on_update() override;
    static routine deliver_pack(engine::ref<warps_controller> popup);

    const engine::button m_buy_button = child("m_buy_button");
    const engine::label m_price = child("m_price");
    const engine::label m_message = child("m_message");

    // {0} is the number of warps and {1} the length of each.
    const std::string m_message_format = m_message.text();
};

} // namespace mollarks
