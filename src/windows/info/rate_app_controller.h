#pragma once

#include "framework/popups/dismissible_window.h"

namespace mollarks {

// Asks for a review in the store. A player who goes there is not asked again.
class rate_app_controller : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

private:
    void prepare() override;
    bool background_dismisses() const override { return false; }

    const engine::button m_rate_button = child("m_rate_button");
};

} // namespace mollarks
