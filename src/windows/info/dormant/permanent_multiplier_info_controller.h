#pragma once

#include "framework/popups/dismissible_window.h"

namespace mollarks {

// Explains the permanent multiplier, and may lead to the coin shop.
class permanent_multiplier_info_controller : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

    routine show_and_wait(bool show_shop_button);

private:
    void prepare() override;

    const engine::button m_shop_button = child("m_shop_button");
};

} // namespace mollarks
